// SPDX-License-Identifier: MIT
#include "tools/render-images/IcoFile.h"

#include <gtest/gtest.h>

#include "tests/drawing/IcoReader.h"

namespace qha::tests {
namespace {

// A test card: every pixel its own colour, some half see-through, and a
// scattering of fully clear pixels that do not line up with mask bytes.
QImage testCard(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int alpha = (x * 7 + y * 3) % 5 == 0 ? 0 : (x + y) % 3 == 0 ? 128 : 255;
            image.setPixel(x, y, qRgba((x * 37) & 255, (y * 53) & 255, (x ^ y) & 255, alpha));
        }
    return image;
}

QImage clearWhereAlphaIsZero(const QImage& image) {
    QImage clear(image.size(), QImage::Format_Mono);
    clear.fill(0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) clear.setPixel(x, y, qAlpha(image.pixel(x, y)) == 0 ? 1 : 0);
    return clear;
}

// 1 and 33 px leave most of a mask row's 32-bit word as padding, 256 px is
// written as 0 in the directory.
TEST(IcoFile, ImagesReadBackWithTheirColoursAndMasks) {
    const QList<QImage> cards = {testCard(1), testCard(16), testCard(33), testCard(256)};
    const IcoContents ico = ReadIco(qha::icofile::IcoFile(cards));
    ASSERT_TRUE(ico.error.isEmpty()) << qPrintable(ico.error);
    ASSERT_EQ(ico.images.size(), std::size_t(cards.size()));
    for (qsizetype i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(testing::Message() << cards[i].width() << " px");
        EXPECT_EQ(ico.images[i].size, cards[i].width());
        EXPECT_EQ(ico.images[i].colours, cards[i]);
        EXPECT_EQ(ico.images[i].clear, clearWhereAlphaIsZero(cards[i]));
    }
}

TEST(IcoFile, TakesOtherPixelFormatsAsTheirStraightAlphaColours) {
    const QImage card = testCard(16);
    const IcoContents ico = ReadIco(qha::icofile::IcoFile({card.convertToFormat(QImage::Format_ARGB32_Premultiplied)}));
    ASSERT_TRUE(ico.error.isEmpty()) << qPrintable(ico.error);
    // Premultiplying loses a little of the colour of the half see-through pixels.
    const QImage back =
        card.convertToFormat(QImage::Format_ARGB32_Premultiplied).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(ico.images.at(0).colours, back);
}

TEST(IcoFile, RefusesWhatAnIconCannotHold) {
    const struct {
        const char* what;
        QImage image;
    } cases[] = {
        {"null", QImage()},
        {"not square", QImage(16, 32, QImage::Format_ARGB32)},
        {"over 256 px", QImage(257, 257, QImage::Format_ARGB32)},
    };
    for (const auto& c : cases) EXPECT_TRUE(qha::icofile::IcoFile({testCard(16), c.image}).isEmpty()) << c.what;
}

}  // namespace
}  // namespace qha::tests

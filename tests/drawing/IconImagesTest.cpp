// SPDX-License-Identifier: MIT
// The icon files in ui/icons, one a size: each must read as the same small
// window with a blue title bar, drawn for its size.
#include <QSet>

#include <gtest/gtest.h>

#include "tests/drawing/CommittedImages.h"
#include "tests/drawing/PixelKinds.h"

namespace qha::tests {
namespace {

// Share of the pixels of `row` between columns `left` and `right` that are of a kind.
template <typename Kind>
double shareOfRow(const QImage& image, int row, int left, int right, Kind kind) {
    int hits = 0;
    for (int x = left; x <= right; ++x) hits += kind(image.pixel(x, row)) ? 1 : 0;
    return double(hits) / (right - left + 1);
}

class WindowIconImageTest : public testing::TestWithParam<int> {
protected:
    const int size = GetParam();
    const QImage image = LoadCommitted(IconFile(size));
};

TEST_P(WindowIconImageTest, IsExactlyItsSizeWithClearCorners) {
    const QImage file(IconFile(size));
    ASSERT_FALSE(file.isNull()) << qPrintable(IconFile(size));
    EXPECT_EQ(file.size(), QSize(size, size));
    EXPECT_TRUE(file.hasAlphaChannel());
    // One byte a pixel: the window unpacks every size at start-up.
    EXPECT_EQ(file.format(), QImage::Format_Indexed8) << "not written with an exact palette";
    // The window is wider than tall: the rows above and below it are clear.
    EXPECT_EQ(qAlpha(image.pixel(size / 2, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size - 1)), 0);
}

// From the top: perhaps a clear row or two, then a blue title bar, then a light
// body taking most of the lower half.
TEST_P(WindowIconImageTest, HasABlueTitleBarAboveALightBody) {
    int top = 0;
    while (top < size && qAlpha(image.pixel(size / 2, top)) == 0) ++top;
    ASSERT_LT(top, size / 4) << "the window starts too low";

    int blueRows = 0;
    for (int y = top; y < top + size / 3; ++y) blueRows += shareOfRow(image, y, 0, size - 1, IsBlue) >= 0.5 ? 1 : 0;
    EXPECT_GE(blueRows, std::max(3, size / 8)) << "title bar rows";

    int lightRows = 0;
    for (int y = size / 2; y < size * 7 / 8; ++y)
        lightRows += shareOfRow(image, y, 0, size - 1, IsLight) >= 0.5 ? 1 : 0;
    EXPECT_GE(lightRows, size / 4) << "body rows";
    for (int y = size / 2; y < size * 7 / 8; ++y)
        EXPECT_LT(shareOfRow(image, y, 0, size - 1, IsBlue), 0.5) << "the body is blue at row " << y;
}

// Hand-set whole pixels: every pixel fully opaque or fully clear, and only a
// handful of colours, where a scaled or antialiased picture has dozens.
TEST_P(WindowIconImageTest, IsCrispWithoutBlendedPixels) {
    QSet<QRgb> colours;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            ASSERT_TRUE(qAlpha(pixel) == 0 || qAlpha(pixel) == 255) << "at " << x << "," << y;
            if (qAlpha(pixel) == 255) colours.insert(pixel);
        }
    EXPECT_LE(colours.size(), 8);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowIconImageTest, testing::ValuesIn(kIconSizes),
                         [](const testing::TestParamInfo<int>& info) { return "px" + std::to_string(info.param); });

}  // namespace
}  // namespace qha::tests

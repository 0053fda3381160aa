// SPDX-License-Identifier: MIT
// The renderer's palette packing: an image of up to 256 colours goes into
// its PNG indexed and comes back out of it pixel for pixel, alpha included;
// one of more colours is written as it is.
#include <QBuffer>
#include <QImage>
#include <QList>

#include <gtest/gtest.h>

#include "tools/render-images/ExactPalette.h"

namespace qha::tests {
namespace {

using exactpalette::WithExactPalette;

// A 16-pixel-wide image whose pixels take the colours in turn.
QImage Painted(const QList<QRgb>& colours) {
    const int width = 16;
    const int height = int((colours.size() + width - 1) / width) + 1;
    QImage image(width, height, QImage::Format_ARGB32);
    for (int i = 0; i < width * height; ++i) image.setPixel(i % width, i / width, colours[i % colours.size()]);
    return image;
}

QList<QRgb> Ramp(int count) {
    QList<QRgb> colours;
    for (int i = 0; i < count; ++i) colours << qRgba(i % 256, (i * 7) % 256, i / 256, 255);
    return colours;
}

QImage ThroughPng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return QImage::fromData(bytes, "PNG");
}

TEST(ExactPaletteTest, FewColoursComeBackFromThePngPixelForPixel) {
    const struct {
        const char* what;
        QList<QRgb> colours;
    } cases[] = {
        {"opaque flat colours", {qRgb(0, 0, 128), qRgb(192, 192, 192), qRgb(255, 255, 255)}},
        // Clear pixels differing only in their hidden colour stay apart.
        {"clear and half-clear", {qRgba(0, 0, 0, 0), qRgba(255, 0, 0, 0), qRgba(0, 0, 128, 128), qRgb(10, 20, 30)}},
        // Greys only, some see-through: the file must keep the alpha.
        {"greys with alpha", {qRgba(0, 0, 0, 0), qRgba(128, 128, 128, 200), qRgb(255, 255, 255)}},
        {"exactly 256", Ramp(256)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage drawn = Painted(c.colours);
        const QImage packed = WithExactPalette(drawn);
        EXPECT_EQ(packed.format(), QImage::Format_Indexed8);
        EXPECT_EQ(packed.colorCount(), c.colours.size());
        EXPECT_EQ(packed.convertToFormat(QImage::Format_ARGB32), drawn);
        const QImage back = ThroughPng(packed);
        ASSERT_FALSE(back.isNull());
        EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32), drawn);
    }
}

TEST(ExactPaletteTest, MoreThan256ColoursStayAsDrawn) {
    const QImage drawn = Painted(Ramp(257));
    const QImage kept = WithExactPalette(drawn);
    EXPECT_EQ(kept.format(), QImage::Format_ARGB32);
    EXPECT_EQ(kept, drawn);
    EXPECT_EQ(ThroughPng(kept).convertToFormat(QImage::Format_ARGB32), drawn);
}

}  // namespace
}  // namespace qha::tests

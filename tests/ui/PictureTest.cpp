// SPDX-License-Identifier: MIT
// The form's images as the run-time loads them: a picture at the device
// pixel ratios it was drawn for, the one shown for a screen's ratio, and the
// icon from a folder of sizes.
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>

#include "runtime/forms/LoadIcon.h"
#include "runtime/forms/Picture.h"
#include "runtime/forms/ReadImage.h"

namespace qha::test {
namespace {

using runtime::forms::LoadIcon;
using runtime::forms::LoadPicture;
using runtime::forms::Picture;

constexpr QSize kLogical(10, 4);

// One flat colour a ratio, so the test sees which image a size came from.
QImage Flat(int scale, QColor colour) {
    QImage image(kLogical * scale, QImage::Format_RGB32);
    image.fill(colour);
    image.setDevicePixelRatio(scale);
    return image;
}

const QColor kAt1(200, 0, 0);
const QColor kAt2(0, 200, 0);
const QColor kAt3(0, 0, 200);

TEST(Picture, ShowsTheImageMadeForTheRatioOrShrinksTheNextLarger) {
    const Picture picture({Flat(3, kAt3), Flat(1, kAt1), Flat(2, kAt2)});  // any order
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    const struct {
        qreal ratio;
        QColor from;
        QSize pixels;
        qreal shownAt;
    } cases[] = {
        {1.0, kAt1, {10, 4}, 1.0},  {2.0, kAt2, {20, 8}, 2.0},   {3.0, kAt3, {30, 12}, 3.0},
        {1.25, kAt2, {13, 5}, 1.25}, {1.5, kAt2, {15, 6}, 1.5}, {2.5, kAt3, {25, 10}, 2.5},
        // Outside what was drawn: the nearest as it is, for Qt to scale as it paints.
        {4.0, kAt3, {30, 12}, 3.0},  {0.5, kAt1, {10, 4}, 1.0}, {0.0, kAt1, {10, 4}, 1.0},
        {-1.0, kAt1, {10, 4}, 1.0},  {nan, kAt1, {10, 4}, 1.0},
    };
    for (const auto& c : cases) {
        const QImage shown = picture.ForRatio(c.ratio);
        EXPECT_EQ(shown.size(), c.pixels) << "ratio " << c.ratio;
        EXPECT_EQ(shown.devicePixelRatio(), c.shownAt) << "ratio " << c.ratio;
        EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), c.from) << "ratio " << c.ratio;
    }
}

// Smoothly: a one-pixel check pattern shrunk by a third blends into greys,
// where dropping pixels would keep it black and white.
TEST(Picture, ShrinksSmoothly) {
    QImage checks(kLogical * 2, QImage::Format_RGB32);
    for (int y = 0; y < checks.height(); ++y)
        for (int x = 0; x < checks.width(); ++x)
            checks.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    checks.setDevicePixelRatio(2);
    const QImage shown = Picture({Flat(1, kAt1), checks}).ForRatio(1.5);
    int blended = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const int grey = qGray(shown.pixel(x, y));
            blended += grey > 40 && grey < 215 ? 1 : 0;
        }
    EXPECT_GT(blended, shown.width() * shown.height() / 2);
}

TEST(Picture, WithoutImagesIsNullAndShowsNothing) {
    EXPECT_TRUE(Picture().IsNull());
    EXPECT_TRUE(Picture().ForRatio(1).isNull());
    EXPECT_TRUE(Picture({QImage()}).IsNull());
}

class PictureFiles : public testing::Test {
protected:
    void Save(const QString& name, int scale, QColor colour) {
        QImage image = Flat(scale, colour);
        ASSERT_TRUE(image.save(folder.filePath(name)));
    }
    QTemporaryDir folder;
};

// The names Qt gives high-resolution images: "name@2x.png" beside "name.png".
TEST_F(PictureFiles, LoadsTheImageAndItsLargerOnesAsFarAsTheyGo) {
    Save("p.png", 1, kAt1);
    Save("p@2x.png", 2, kAt2);
    Save("p@3x.png", 3, kAt3);
    Save("p@5x.png", 5, Qt::black);  // after a gap: not part of it
    Save("q@4x.png", 4, Qt::black);  // another picture's
    const Picture picture = LoadPicture(folder.filePath("p.png"));
    const struct {
        qreal ratio;
        QColor from;
        QSize pixels;
    } cases[] = {{1, kAt1, {10, 4}}, {2, kAt2, {20, 8}}, {3, kAt3, {30, 12}}, {5, kAt3, {30, 12}}};
    for (const auto& c : cases) {
        const QImage shown = picture.ForRatio(c.ratio);
        EXPECT_EQ(shown.size(), c.pixels) << "ratio " << c.ratio;
        EXPECT_EQ(shown.pixelColor(0, 0), c.from) << "ratio " << c.ratio;
    }
}

TEST_F(PictureFiles, AMissingOrBrokenFileIsANullPicture) {
    EXPECT_TRUE(LoadPicture(folder.filePath("none.png")).IsNull());
    QFile broken(folder.filePath("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a png");
    broken.close();
    EXPECT_TRUE(LoadPicture(broken.fileName()).IsNull());
}

TEST_F(PictureFiles, IconHoldsEveryImageOfTheFolderAtItsSize) {
    for (const int size : {16, 24, 64}) {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(QColor(size, 0, 0));
        ASSERT_TRUE(image.save(folder.filePath(QStringLiteral("icon-%1.png").arg(size))));
    }
    QFile notAnImage(folder.filePath("README"));
    ASSERT_TRUE(notAnImage.open(QIODevice::WriteOnly));
    notAnImage.write("the icon at each size");
    notAnImage.close();

    const QIcon icon = LoadIcon(folder.path());
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_EQ(QSet<QSize>(sizes.begin(), sizes.end()), (QSet<QSize>{{16, 16}, {24, 24}, {64, 64}}));
    for (const int size : {16, 24, 64})
        EXPECT_EQ(icon.pixmap(QSize(size, size), 1.0).toImage().pixelColor(0, 0), QColor(size, 0, 0)) << size;
    EXPECT_TRUE(LoadIcon(folder.filePath("nothing-here")).isNull());
}

#ifdef __linux__
// The form reads its images at every start: reading one must not load Qt's
// image format plugins (and the libraries behind them) to probe it. Checked
// in a child process, where nothing has read an image before.
bool AnImagePluginIsLoaded() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("/imageformats/") != std::string::npos)
            return true;
    return false;
}

TEST(ReadImage, ReadsAnImageWithoutLoadingTheImagePlugins) {
    const QString path = QStringLiteral(QHA_PICTURE_DIR "/matching-section.png");
    EXPECT_EXIT(
        {
            const bool before = AnImagePluginIsLoaded();
            const bool read = !runtime::forms::ReadImage(path).isNull();
            std::exit(!before && read && !AnImagePluginIsLoaded() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
#endif

}  // namespace
}  // namespace qha::test

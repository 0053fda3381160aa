// SPDX-License-Identifier: MIT
// The form's images as the run-time loads them: the picture drawn for a
// screen's device pixel ratio, or shrunk from the next larger one, the icon
// from a folder of sizes, and the pixel files the program carries them in.
#include <gtest/gtest.h>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QSet>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

#include "runtime/forms/images/LoadIcon.h"
#include "runtime/forms/images/Picture.h"
#include "runtime/forms/images/PixelFile.h"
#include "runtime/forms/images/ReadImage.h"

namespace qha::test {
namespace {

using runtime::forms::LoadIcon;

constexpr QSize kLogical(10, 4);

const QColor kAt1(200, 0, 0);
const QColor kAt2(0, 200, 0);
const QColor kAt3(0, 0, 200);

// A picture as files: one flat colour a ratio, so a test sees which file an
// image came from.
class PictureFiles : public testing::Test {
protected:
    QString Save(const QString& name, int scale, QColor colour) {
        QImage image(kLogical * scale, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path)) << qPrintable(path);
        return path;
    }
    void Break(const QString& name) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not an image");
    }
    QTemporaryDir folder;
};

TEST_F(PictureFiles, ShowsTheFileMadeForTheRatioOrShrinksTheNextLarger) {
    const QString path = Save("p.png", 1, kAt1);
    Save("p@2x.png", 2, kAt2);
    Save("p@3x.png", 3, kAt3);
    Save("p@5x.png", 5, Qt::black);  // after a gap: not part of it
    Save("q@4x.png", 4, Qt::black);  // another picture's
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    const struct {
        qreal ratio;
        QColor from;
        QSize pixels;
        qreal shownAt;
    } cases[] = {
        {1.0, kAt1, {10, 4}, 1.0},
        {2.0, kAt2, {20, 8}, 2.0},
        {3.0, kAt3, {30, 12}, 3.0},
        {1.25, kAt2, {13, 5}, 1.25},
        {1.5, kAt2, {15, 6}, 1.5},
        {2.5, kAt3, {25, 10}, 2.5},
        // Outside what was drawn: the nearest as it is, for Qt to scale as it paints.
        {4.0, kAt3, {30, 12}, 3.0},
        {5.0, kAt3, {30, 12}, 3.0},
        {0.5, kAt1, {10, 4}, 1.0},
        {0.0, kAt1, {10, 4}, 1.0},
        {-1.0, kAt1, {10, 4}, 1.0},
        {nan, kAt1, {10, 4}, 1.0},
    };
    for (const auto& c : cases) {
        const QImage shown = runtime::forms::LoadPicture(path, c.ratio);
        EXPECT_EQ(shown.size(), c.pixels) << "ratio " << c.ratio;
        EXPECT_EQ(shown.devicePixelRatio(), c.shownAt) << "ratio " << c.ratio;
        EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), c.from) << "ratio " << c.ratio;
    }
}

// Only the file needed is read: the others may as well be broken.
TEST_F(PictureFiles, ReadsOnlyTheFileItNeeds) {
    const QString path = Save("p.png", 1, kAt1);
    Save("p@2x.png", 2, kAt2);
    Break("p@3x.png");
    EXPECT_EQ(runtime::forms::LoadPicture(path, 1).pixelColor(0, 0), kAt1);
    EXPECT_EQ(runtime::forms::LoadPicture(path, 2).pixelColor(0, 0), kAt2);
    EXPECT_TRUE(runtime::forms::LoadPicture(path, 3).isNull()) << "the 3x file is broken";
}

TEST_F(PictureFiles, AMissingOrBrokenFileIsANullImage) {
    Break("broken.png");
    for (const qreal ratio : {1.0, 2.0}) {
        EXPECT_TRUE(runtime::forms::LoadPicture(folder.filePath("none.png"), ratio).isNull()) << ratio;
        EXPECT_TRUE(runtime::forms::LoadPicture(folder.filePath("broken.png"), ratio).isNull()) << ratio;
    }
}

// Smoothly: a one-pixel check pattern shrunk by a quarter blends into greys,
// where dropping pixels would keep it black and white.
TEST_F(PictureFiles, ShrinksSmoothly) {
    const QString path = Save("p.png", 1, kAt1);
    QImage checks(kLogical * 2, QImage::Format_RGB32);
    for (int y = 0; y < checks.height(); ++y)
        for (int x = 0; x < checks.width(); ++x)
            checks.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    ASSERT_TRUE(checks.save(folder.filePath("p@2x.png")));
    const QImage shown = runtime::forms::LoadPicture(path, 1.5);
    int blended = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const int grey = qGray(shown.pixel(x, y));
            blended += grey > 40 && grey < 215 ? 1 : 0;
        }
    EXPECT_GT(blended, shown.width() * shown.height() / 2);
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

// Whether the image a pixel file gives lies in `bytes` themselves.
bool ReadInPlace(const QImage& image, QByteArrayView bytes) {
    const auto* first = reinterpret_cast<const uchar*>(bytes.data());
    return !image.isNull() && image.constBits() >= first &&
           image.constBits() + image.sizeInBytes() <= first + bytes.size();
}

QByteArrayView BytesOf(const QResource& resource) {
    return {reinterpret_cast<const char*>(resource.data()), resource.size()};
}

// The program carries its images as pixel files decoded from the committed
// PNG files at build time: each must be the image Qt's PNG reader gives of
// its file, with the same colour table and pixels, in the reader's format
// for the picture and as straight ARGB32, what the window system is handed,
// for the icon. What every start shows is carried uncompressed and read
// where it lies, with no copy; the 2x and 3x pictures, read only on a
// screen that needs them, compressed.
TEST(PixelFiles, HoldTheCommittedImagesAsQtsReaderGivesThem) {
    enum Carried { InPlace, Compressed };
    const struct {
        const char* carried;
        const char* committed;
        std::optional<QImage::Format> as;  // none: as the reader gives it
        Carried how;
    } images[] = {
        {":/LAMBDORA/matching-section.pixels", QHA_PICTURE_DIR "/matching-section.png", std::nullopt, InPlace},
        {":/LAMBDORA/matching-section@2x.pixels", QHA_PICTURE_DIR "/matching-section@2x.png", std::nullopt, Compressed},
        {":/LAMBDORA/matching-section@3x.pixels", QHA_PICTURE_DIR "/matching-section@3x.png", std::nullopt, Compressed},
        {":/LAMBDORA/icon/qha-balun-16.pixels", QHA_ICON_DIR "/qha-balun-16.png", QImage::Format_ARGB32, InPlace},
        {":/LAMBDORA/icon/qha-balun-32.pixels", QHA_ICON_DIR "/qha-balun-32.png", QImage::Format_ARGB32, InPlace},
        {":/LAMBDORA/icon/qha-balun-48.pixels", QHA_ICON_DIR "/qha-balun-48.png", QImage::Format_ARGB32, InPlace},
        {":/LAMBDORA/icon/qha-balun-64.pixels", QHA_ICON_DIR "/qha-balun-64.png", QImage::Format_ARGB32, InPlace},
    };
    for (const auto& image : images) {
        SCOPED_TRACE(image.carried);
        const QImage carried = runtime::forms::ReadImage(QString::fromLatin1(image.carried));
        const QImage read = runtime::forms::ReadImage(QString::fromLatin1(image.committed));
        ASSERT_FALSE(read.isNull());
        ASSERT_FALSE(carried.isNull());
        const QImage committed = image.as ? read.convertToFormat(*image.as) : read;
        EXPECT_EQ(carried.format(), committed.format());
        EXPECT_EQ(carried.size(), committed.size());
        EXPECT_EQ(carried.colorTable(), committed.colorTable());
        EXPECT_TRUE(carried == committed) << "the pixels differ";

        const QResource resource(QString::fromLatin1(image.carried));
        if (image.how == Compressed) {
            EXPECT_NE(resource.compressionAlgorithm(), QResource::NoCompression);
            EXPECT_LT(resource.size(), carried.sizeInBytes() / 4);
        } else if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
            EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);
            EXPECT_TRUE(ReadInPlace(carried, BytesOf(resource))) << "a copy of the resource's pixels";
        }
    }
}

// As the form shows them, the picture at 1x and the icon at each size are
// still the program's own bytes: neither their pixmaps nor the icon convert
// or copy them.
TEST(PixelFiles, TheFormShowsItsPictureAndIconFromTheProgramsOwnBytes) {
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian) GTEST_SKIP() << "the pixels are copied into the host's order";
    const QString picture = QStringLiteral(":/LAMBDORA/matching-section.pixels");
    const QPixmap shown = QPixmap::fromImage(runtime::forms::LoadPicture(picture, 1));
    EXPECT_TRUE(ReadInPlace(shown.toImage(), BytesOf(QResource(picture))));

    const QIcon icon = LoadIcon(QStringLiteral(":/LAMBDORA/icon"));
    const QList<QSize> sizes = icon.availableSizes();
    ASSERT_FALSE(sizes.isEmpty());
    for (const QSize& size : sizes) {
        const QResource file(QStringLiteral(":/LAMBDORA/icon/qha-balun-%1.pixels").arg(size.width()));
        EXPECT_TRUE(ReadInPlace(icon.pixmap(size, 1.0).toImage(), BytesOf(file))) << size.width();
    }
}

// The window system takes an icon as straight ARGB32 (X11's _NET_WM_ICON):
// the form's icon holds its images so, each at its own size, and Qt hands
// them over without converting them.
TEST(PixelFiles, TheFormsIconHoldsStraightAlphaImages) {
    const QIcon icon = LoadIcon(QStringLiteral(":/LAMBDORA/icon"));
    const QList<QSize> sizes = icon.availableSizes();
    ASSERT_FALSE(sizes.isEmpty());
    for (const QSize& size : sizes) {
        const QImage image = icon.pixmap(size, 1.0).toImage();
        EXPECT_EQ(image.size(), size);
        EXPECT_EQ(image.format(), QImage::Format_ARGB32) << size.width();
    }
}

// A pixel file as bytes: the header, the colour table and the rows.
QByteArray PixelFileOf(quint32 width, quint32 height, quint32 kind, const QList<quint32>& colours,
                       const QByteArray& rows) {
    QByteArray bytes("QHAPIXL1");
    for (const quint32 word : {width, height, kind, quint32(colours.size())}) {
        char le[4];
        qToLittleEndian(word, le);
        bytes.append(le, 4);
    }
    for (const quint32 colour : colours) {
        char le[4];
        qToLittleEndian(colour, le);
        bytes.append(le, 4);
    }
    return bytes + rows;
}

// Two pixels, 0xffRRGGBB in little-endian words.
const QByteArray kTwoRgbPixels("\x30\x20\x10\xff\x03\x02\x01\xff", 8);
// Two pixels, 0xAARRGGBB: half clear, then wholly clear.
const QByteArray kTwoArgbPixels("\x60\x50\x40\x80\x03\x02\x01\x00", 8);
// Three by two indexes, each row padded to a whole word.
const QByteArray kSixIndexes("\x00\x01\x02\x00\x02\x01\x00\x00", 8);
const QList<quint32> kThreeColours{0xff102030, 0x80405060, 0x00000000};

TEST(PixelFiles, ReadTruecolourIndexedAndStraightAlphaPixels) {
    const QImage rgb = runtime::forms::ImageFromPixelFile(PixelFileOf(2, 1, 1, {}, kTwoRgbPixels));
    ASSERT_EQ(rgb.format(), QImage::Format_RGB32);
    EXPECT_EQ(rgb.size(), QSize(2, 1));
    EXPECT_EQ(rgb.pixel(0, 0), 0xff102030u);
    EXPECT_EQ(rgb.pixel(1, 0), 0xff010203u);

    // Alpha kept as it is, not premultiplied: 0x80405060 stays 0x80405060.
    const QImage straight = runtime::forms::ImageFromPixelFile(PixelFileOf(2, 1, 3, {}, kTwoArgbPixels));
    ASSERT_EQ(straight.format(), QImage::Format_ARGB32);
    EXPECT_EQ(straight.size(), QSize(2, 1));
    EXPECT_EQ(straight.pixel(0, 0), 0x80405060u);
    EXPECT_EQ(straight.pixel(1, 0), 0x00010203u);

    const QImage indexed = runtime::forms::ImageFromPixelFile(PixelFileOf(3, 2, 2, kThreeColours, kSixIndexes));
    ASSERT_EQ(indexed.format(), QImage::Format_Indexed8);
    EXPECT_EQ(indexed.size(), QSize(3, 2));
    EXPECT_EQ(indexed.colorTable(), QList<QRgb>(kThreeColours.begin(), kThreeColours.end()));
    const int expected[2][3] = {{0, 1, 2}, {2, 1, 0}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(indexed.pixelIndex(x, y), expected[y][x]) << x << "," << y;
}

void CountRelease(void* count) { ++*static_cast<int*>(count); }

// An RGB32 or ARGB32 file's rows are read where they lie: the same image as
// a copy gives, never written to (a change copies the rows first), and let
// go of once its last copy is gone.
TEST(PixelFiles, ReadRowsInPlaceNeverWriteThemAndLetGoWithTheLastCopy) {
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian) GTEST_SKIP() << "the rows are little-endian words";
    const struct {
        const char* name;
        QByteArray file;
    } cases[] = {
        {"Truecolour", PixelFileOf(2, 1, 1, {}, kTwoRgbPixels)},
        {"StraightAlpha", PixelFileOf(2, 1, 3, {}, kTwoArgbPixels)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes(c.file.constData(), c.file.size());  // its own, on a word boundary
        int released = 0;
        QImage image = runtime::forms::ImageInPixelFile(bytes, CountRelease, &released);
        ASSERT_TRUE(ReadInPlace(image, bytes));
        const QImage copied = runtime::forms::ImageFromPixelFile(bytes);
        EXPECT_EQ(image.format(), copied.format());
        EXPECT_TRUE(image == copied);

        QImage kept = image;
        image = QImage();
        EXPECT_TRUE(ReadInPlace(kept, bytes));
        EXPECT_EQ(released, 0) << "let go while a copy still reads the bytes";
        kept.setPixel(0, 0, 0xff000000);  // by the last image that reads them
        kept.fill(Qt::white);
        EXPECT_FALSE(ReadInPlace(kept, bytes));
        EXPECT_EQ(bytes, c.file) << "the image wrote to the bytes it reads";
        EXPECT_EQ(released, 1);
    }
}

// Where the rows are not Qt's as they lie, nothing is read in place (and
// nothing let go): ImageFromPixelFile copies what can be copied.
TEST(PixelFiles, ReadInPlaceOnlyRowsThatAreQtsAsTheyLie) {
    const QByteArray truecolour = PixelFileOf(2, 1, 1, {}, kTwoRgbPixels);
    const QByteArray offBoundary = '-' + truecolour;
    const QByteArray indexed = PixelFileOf(3, 2, 2, kThreeColours, kSixIndexes);
    const struct {
        const char* name;
        QByteArrayView bytes;
    } cases[] = {
        {"IndexedWhoseIndexesMustBeChecked", indexed},
        {"RowsOffAWordBoundary", QByteArrayView(offBoundary).sliced(1)},
        {"NotAPixelFile", "not an image"},
        {"CutShort", QByteArrayView(truecolour).chopped(1)},
    };
    for (const auto& c : cases) {
        int released = 0;
        EXPECT_TRUE(runtime::forms::ImageInPixelFile(c.bytes, CountRelease, &released).isNull()) << c.name;
        EXPECT_EQ(released, 0) << c.name;
    }
    EXPECT_FALSE(runtime::forms::ImageFromPixelFile(QByteArrayView(offBoundary).sliced(1)).isNull());
}

// Anything that is not such a file gives a null image, never a read past
// its end or an index beyond its colour table.
TEST(PixelFiles, RefuseWhatIsNoPixelFile) {
    const QByteArray good = PixelFileOf(3, 2, 2, kThreeColours, kSixIndexes);
    QByteArray otherStart = good;
    otherStart[7] = '2';
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"NotAnImage", "not an image"},
        {"NothingAtAll", {}},
        {"HeaderOnly", good.left(24)},
        {"AnotherStart", otherStart},
        {"CutShort", good.chopped(1)},
        {"LongerThanItsSizes", good + QByteArray(4, '\0')},
        {"NoWidth", PixelFileOf(0, 2, 2, kThreeColours, {})},
        {"NoHeight", PixelFileOf(2, 0, 1, {}, {})},
        {"SizesThatWouldOverflow", PixelFileOf(0xFFFFFFFF, 0xFFFFFFFF, 1, {}, kTwoRgbPixels)},
        {"UnknownKind", PixelFileOf(2, 1, 4, {}, kTwoRgbPixels)},
        {"TruecolourWithAColourTable", PixelFileOf(2, 1, 1, {0xff000000}, kTwoRgbPixels)},
        {"StraightAlphaWithAColourTable", PixelFileOf(2, 1, 3, {0xff000000}, kTwoArgbPixels)},
        {"StraightAlphaCutShort", PixelFileOf(2, 1, 3, {}, kTwoArgbPixels.chopped(1))},
        {"IndexedWithoutColours", PixelFileOf(3, 2, 2, {}, kSixIndexes)},
        {"IndexBeyondItsTable", PixelFileOf(3, 2, 2, kThreeColours.first(2), kSixIndexes)},
    };
    for (const auto& c : cases) EXPECT_TRUE(runtime::forms::ImageFromPixelFile(c.bytes).isNull()) << c.name;
}

// A resource file registered at run time is let go of when it is
// unregistered, unless something still refers to it: an image read from it
// in place keeps reading it, and so must keep it.
TEST(ReadImage, AnImageReadInPlaceKeepsItsResourceFile) {
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian) GTEST_SKIP() << "the pixels are copied into the host's order";
    const QString file = QStringLiteral(QHA_REGISTERED_RCC);
    const QString path = QStringLiteral(":/registered/icon.pixels");
    ASSERT_TRUE(QResource::registerResource(file));
    const QImage image = runtime::forms::ReadImage(path);
    EXPECT_TRUE(ReadInPlace(image, BytesOf(QResource(path))));
    QResource::unregisterResource(file);  // says false while the file is still referred to
    ASSERT_FALSE(QResource(path).isValid()) << "still registered";
    const QImage committed = QImage(QStringLiteral(QHA_REGISTERED_ICON)).convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(image == committed) << "the pixels differ";
}

#ifdef __linux__
// The form reads its images at every start: reading one must not load Qt's
// image format plugins (and the libraries behind them) to probe it. Checked
// in a child process, where nothing has read an image before.
bool AnImagePluginIsLoaded() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("/imageformats/") != std::string::npos) return true;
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

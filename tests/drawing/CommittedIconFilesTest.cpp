// SPDX-License-Identifier: MIT
// The icon files in app/icons are generated and committed; they must stay
// what WindowIconImage() paints and IcoFile() writes now.
#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

#include "IcoReader.h"
#include "tools/render-icons/IcoFile.h"
#include "ui/drawing/WindowIcon.h"

namespace qha::tests {
namespace {

// Repaints the icon and compares it with the committed files: pixels for the PNGs, whole contents
// for the .ico. The .ico is also decoded by two separate readers, so a layout mistake shows even
// when the stored bytes match what the writer produces. Nothing is written here; the message for a
// stale file names the build target that regenerates it.
const QString kIconDir = QStringLiteral(QHA_ICON_DIR);

QByteArray readAll(const QString& path) {
    // A file that does not open gives an empty array, so the failure surfaces in the calling test.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CommittedPngTest : public testing::TestWithParam<int> {};

TEST_P(CommittedPngTest, EqualsWhatWindowIconImagePaints) {
    const int size = GetParam();
    const QString path = kIconDir + QStringLiteral("/qha-balun-%1.png").arg(size);
    const QImage committed(path);
    ASSERT_FALSE(committed.isNull()) << qPrintable(path);
    // The PNG loader chooses the pixel format, and QImages of different formats compare unequal,
    // hence the conversion.
    EXPECT_EQ(committed.convertToFormat(QImage::Format_ARGB32), ui::WindowIconImage(size))
        << qPrintable(path) << " is stale: cmake --build <build-dir> --target regenerate-icons";
}

INSTANTIATE_TEST_SUITE_P(Sizes, CommittedPngTest, testing::ValuesIn(ui::kWindowIconSizes),
                         [](const testing::TestParamInfo<int>& info) { return "px" + std::to_string(info.param); });

class CommittedIcoTest : public testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so each reads the file afresh.
    const QByteArray ico = readAll(kIconDir + QStringLiteral("/qha-balun.ico"));
};

// Read straight from the bytes, the way a resource compiler does.
TEST_F(CommittedIcoTest, Holds16And32PixelImagesAsPaintedWithTheirMasks) {
    const IcoContents contents = ReadIco(ico);
    ASSERT_TRUE(contents.error.isEmpty()) << qPrintable(contents.error);
    // Has to end the test on a mismatch, since the loop indexes both entries.
    ASSERT_EQ(contents.images.size(), 2u);
    const int sizes[] = {16, 32};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(testing::Message() << "entry " << i);
        const IcoImage& image = contents.images[i];
        ASSERT_EQ(image.size, sizes[i]);
        const QImage painted = ui::WindowIconImage(sizes[i]);
        EXPECT_EQ(image.colours, painted);
        // A mask bit is 1 exactly where the painted alpha is 0: a pixel with alpha 128 needs 0.
        for (int y = 0; y < image.size; ++y)
            for (int x = 0; x < image.size; ++x)
                ASSERT_EQ(image.clear.pixelIndex(x, y) == 1, qAlpha(painted.pixel(x, y)) == 0) << "mask at " << x << "," << y;
    }
}

// A second opinion: Qt's own .ico reader sees the same two images.
TEST_F(CommittedIcoTest, QtsIcoReaderSeesTheIconImages) {
    QImageReader reader(kIconDir + QStringLiteral("/qha-balun.ico"), "ico");
    ASSERT_EQ(reader.imageCount(), 2);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        // A failed read stays null through the conversion, so it is still caught here.
        ASSERT_FALSE(image.isNull()) << qPrintable(reader.errorString());
        EXPECT_EQ(image, ui::WindowIconImage(i == 0 ? 16 : 32)) << "entry " << i;
    }
}

TEST_F(CommittedIcoTest, IsWhatIcoFileWritesNow) {
    EXPECT_EQ(ico, tools::IcoFile({ui::WindowIconImage(16), ui::WindowIconImage(32)}))
        << "stale: cmake --build <build-dir> --target regenerate-icons";
}

}  // namespace
}  // namespace qha::tests

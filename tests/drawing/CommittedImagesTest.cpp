// SPDX-License-Identifier: MIT
// The images in ui/icons and ui/pictures are drawn by tools/render-images
// and committed, since the program carries them rather than painting them
// (and the Windows build host has no Qt to draw them). They must stay what
// the renderer draws now.
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <cstddef>
#include <iterator>

#include <gtest/gtest.h>

#include "tests/drawing/CommittedImages.h"
#include "tests/drawing/IcoReader.h"

namespace qha::tests {
namespace {

const char* const kStale = "stale: cmake --build <build-dir> --target regenerate-images";

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The image files of a folder, by name.
QStringList imageFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.png"), QStringLiteral("*.ico")}, QDir::Files, QDir::Name);
}

// The renderer run once, into folders of its own, for the whole suite.
class RenderedAfresh : public testing::Test {
protected:
    static void SetUpTestSuite() {
        out_ = new QTemporaryDir;
        ASSERT_TRUE(out_->isValid());
        QDir(out_->path()).mkdir(QStringLiteral("icons"));
        QDir(out_->path()).mkdir(QStringLiteral("pictures"));
        QProcess renderer;
        renderer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        renderer.start(QStringLiteral(QHA_RENDER_IMAGES), {icons(), pictures()});
        ASSERT_TRUE(renderer.waitForFinished(60000)) << qPrintable(renderer.errorString());
        ASSERT_EQ(renderer.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(renderer.exitCode(), 0);
    }
    static void TearDownTestSuite() {
        delete out_;
        out_ = nullptr;
    }
    static QString icons() { return out_->path() + QStringLiteral("/icons"); }
    static QString pictures() { return out_->path() + QStringLiteral("/pictures"); }

    static QTemporaryDir* out_;
};
QTemporaryDir* RenderedAfresh::out_ = nullptr;

// Every file the renderer writes is committed as it is written now, and
// nothing else is committed beside them (a size no longer drawn, say).
TEST_F(RenderedAfresh, EqualsTheCommittedFilesOneForOne) {
    const struct {
        QString rendered;
        QString committed;
    } folders[] = {{icons(), kIconDir}, {pictures(), kPictureDir}};
    for (const auto& folder : folders) {
        const QStringList names = imageFiles(folder.rendered);
        ASSERT_FALSE(names.isEmpty()) << "the renderer wrote nothing into " << qPrintable(folder.rendered);
        EXPECT_EQ(imageFiles(folder.committed).join(QLatin1Char(' ')).toStdString(),
                  names.join(QLatin1Char(' ')).toStdString())
            << qPrintable(folder.committed) << ": " << kStale;
        for (const QString& name : names) {
            SCOPED_TRACE(qPrintable(folder.committed + QLatin1Char('/') + name));
            const QString rendered = folder.rendered + QLatin1Char('/') + name;
            const QString committed = folder.committed + QLatin1Char('/') + name;
            if (name.endsWith(QLatin1String(".ico"))) {
                EXPECT_TRUE(readAll(rendered) == readAll(committed)) << kStale;
                continue;
            }
            // Pixels, not bytes: another zlib may pack the same pixels differently.
            const QImage fresh = LoadCommitted(rendered);
            ASSERT_FALSE(fresh.isNull());
            EXPECT_TRUE(LoadCommitted(committed) == fresh) << kStale;
        }
    }
}

class CommittedIcoTest : public testing::Test {
protected:
    const QByteArray ico = readAll(kIconDir + QStringLiteral("/qha-balun.ico"));
};

// Read straight from the bytes, the way a resource compiler does: the icon
// at each of the program file's sizes, as in its PNG file, with the clear
// pixels in the mask.
TEST_F(CommittedIcoTest, HoldsTheProgramFileSizesAsDrawnWithTheirMasks) {
    const IcoContents contents = ReadIco(ico);
    ASSERT_TRUE(contents.error.isEmpty()) << qPrintable(contents.error);
    const auto& sizes = kProgramFileIconSizes;
    ASSERT_EQ(contents.images.size(), std::size(sizes));
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        SCOPED_TRACE(testing::Message() << "entry " << i);
        const IcoImage& image = contents.images[i];
        ASSERT_EQ(image.size, sizes[i]);
        const QImage drawn = LoadCommitted(IconFile(sizes[i]));
        EXPECT_EQ(image.colours, drawn);
        for (int y = 0; y < image.size; ++y)
            for (int x = 0; x < image.size; ++x)
                ASSERT_EQ(image.clear.pixelIndex(x, y) == 1, qAlpha(drawn.pixel(x, y)) == 0)
                    << "mask at " << x << "," << y;
    }
}

// A second opinion: Qt's own .ico reader sees the same images.
TEST_F(CommittedIcoTest, QtsIcoReaderSeesTheIconImages) {
    QImageReader reader(kIconDir + QStringLiteral("/qha-balun.ico"), "ico");
    const auto& sizes = kProgramFileIconSizes;
    ASSERT_EQ(reader.imageCount(), static_cast<int>(std::size(sizes)));
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        ASSERT_TRUE(reader.jumpToImage(static_cast<int>(i)));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull()) << qPrintable(reader.errorString());
        EXPECT_EQ(image, LoadCommitted(IconFile(sizes[i]))) << "entry " << i;
    }
}

}  // namespace
}  // namespace qha::tests

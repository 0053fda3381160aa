// SPDX-License-Identifier: MIT
// Writes the program's committed images: the icon, as WindowIconImage()
// draws it, one PNG a size for the desktop install and the window and an
// .ico for the Windows resource; and the picture in Picture1, as
// MatchingSectionDrawing() paints it, one PNG for each device pixel ratio
// the form carries it at.
#include <QDir>
#include <QGuiApplication>
#include <QList>
#include <QSaveFile>

#include <cstdio>

#include "tools/render-images/ExactPalette.h"
#include "tools/render-images/IcoFile.h"
#include "tools/render-images/MatchingSectionDrawing.h"
#include "tools/render-images/WindowIconImage.h"

namespace {

// The picture at 1x, 2x and 3x: from 3x down every desktop scale has an
// image at least as large as it needs to shrink smoothly from.
constexpr int kPictureScales[] = {1, 2, 3};

bool savePng(const QImage& image, const QString& path) {
    if (qha::exactpalette::WithExactPalette(image).save(path, "PNG")) return true;
    std::fprintf(stderr, "render-images: cannot write %s\n", qPrintable(path));
    return false;
}

bool saveFile(const QByteArray& bytes, const QString& path) {
    QSaveFile file(path);
    if (!bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    std::fprintf(stderr, "render-images: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr,
                     "usage: render-images ICON-DIR PICTURE-DIR   (the committed ones are ui/icons and ui/pictures)\n");
        return 2;
    }
    const QDir icons(arguments[1]);
    const QDir pictures(arguments[2]);
    for (const QDir& folder : {icons, pictures})
        if (!folder.exists()) {
            std::fprintf(stderr, "render-images: no such folder: %s\n", qPrintable(folder.path()));
            return 1;
        }

    using namespace qha::render;
    for (const int size : kWindowIconSizes)
        if (!savePng(WindowIconImage(size), icons.filePath(QStringLiteral("qha-balun-%1.png").arg(size)))) return 1;
    QList<QImage> programFileIcons;
    for (const int size : kProgramFileIconSizes) programFileIcons.append(WindowIconImage(size));
    const QByteArray ico = qha::icofile::IcoFile(programFileIcons);
    if (!saveFile(ico, icons.filePath(QStringLiteral("qha-balun.ico")))) return 1;

    for (const int scale : kPictureScales) {
        const QString name = scale == 1 ? QStringLiteral("matching-section.png")
                                        : QStringLiteral("matching-section@%1x.png").arg(scale);
        if (!savePng(MatchingSectionDrawing(scale), pictures.filePath(name))) return 1;
    }
    return 0;
}

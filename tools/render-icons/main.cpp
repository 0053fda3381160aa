// SPDX-License-Identifier: MIT
// Writes the program's icon, as painted by WindowIconImage(), into a folder:
// one PNG a size for the desktop install and an .ico for the Windows
// resource, whose build host has no Qt to paint them itself.
#include <QDir>
#include <QSaveFile>
#include <QGuiApplication>
#include <QList>

#include <cstdio>

#include "tools/render-icons/IcoFile.h"
#include "ui/drawing/WindowIcon.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: render-icons OUTPUT-DIR   (the committed ones live in app/icons)\n");
        return 2;
    }
    const QDir folder(arguments[1]);
    if (!folder.exists()) {
        std::fprintf(stderr, "render-icons: no such folder: %s\n", qPrintable(arguments[1]));
        return 1;
    }

    for (const int size : qha::ui::kWindowIconSizes) {
        const QString path = folder.filePath(QStringLiteral("qha-balun-%1.png").arg(size));
        if (!qha::ui::WindowIconImage(size).save(path, "PNG")) {
            std::fprintf(stderr, "render-icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }

    // Windows picks 16 px for the title bar and 32 px for Alt+Tab.
    const QByteArray ico = qha::tools::IcoFile({qha::ui::WindowIconImage(16), qha::ui::WindowIconImage(32)});
    const QString icoPath = folder.filePath(QStringLiteral("qha-balun.ico"));
    QSaveFile icoFile(icoPath);
    if (ico.isEmpty() || !icoFile.open(QIODevice::WriteOnly) || icoFile.write(ico) != ico.size() || !icoFile.commit()) {
        std::fprintf(stderr, "render-icons: cannot write %s\n", qPrintable(icoPath));
        return 1;
    }
    return 0;
}

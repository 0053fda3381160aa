// SPDX-License-Identifier: MIT
#include "runtime/forms/images/LoadIcon.h"

#include <QDir>
#include <QPixmap>

#include "runtime/forms/images/ReadImage.h"

namespace qha::runtime::forms {

QIcon LoadIcon(const QString& folder) {
    QIcon icon;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
        const QImage image = ReadImage(file.filePath());
        // In the format it was read in: an image carried as straight ARGB32
        // goes to the window system as it is, where a pixmap of Qt's own
        // choosing would be premultiplied now and converted back at show.
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
    }
    return icon;
}

}  // namespace qha::runtime::forms

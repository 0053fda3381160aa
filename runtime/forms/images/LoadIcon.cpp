// SPDX-License-Identifier: MIT
#include "runtime/forms/images/LoadIcon.h"

#include <QDir>
#include <QPixmap>

#include "runtime/forms/images/ReadImage.h"

namespace qha::runtime::forms {

// Offers each file of the folder to ReadImage in name order and gathers what decodes into one
// icon; a file giving a null image is skipped.
QIcon LoadIcon(const QString& folder) {
    QIcon icon;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
        const QImage image = ReadImage(file.filePath());
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace qha::runtime::forms

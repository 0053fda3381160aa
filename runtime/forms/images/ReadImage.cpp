// SPDX-License-Identifier: MIT
#include "runtime/forms/images/ReadImage.h"

#include <QFileInfo>
#include <QImageReader>

namespace qha::runtime::forms {

QImage ReadImage(const QString& path) {
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format.isEmpty()) return {};
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace qha::runtime::forms

// SPDX-License-Identifier: MIT
#include "runtime/forms/images/ReadImage.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "runtime/forms/images/PixelFile.h"

namespace qha::runtime::forms {

QImage ReadImage(const QString& path) {
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format.isEmpty()) return {};
    if (format == "pixels") {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return {};
        // A resource built in uncompressed maps to the program's own bytes.
        if (const uchar* mapped = file.map(0, file.size()))
            return ImageFromPixelFile(QByteArrayView(mapped, file.size()));
        return ImageFromPixelFile(file.readAll());
    }
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace qha::runtime::forms

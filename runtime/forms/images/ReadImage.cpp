// SPDX-License-Identifier: MIT
#include "runtime/forms/images/ReadImage.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>
#include <memory>

#include "runtime/forms/images/PixelFile.h"

namespace qha::runtime::forms {
namespace {

void ReleaseResource(void* resource) { delete static_cast<QResource*>(resource); }

// A pixel file carried uncompressed in the program is already the image's
// rows: the image reads them where they lie instead of holding a copy. A
// resource's bytes stay as long as a QResource refers to them, even once
// the resource is unregistered, so the image holds one for as long as it
// reads them. A compressed one is inflated and copied.
QImage ReadPixelResource(const QString& path) {
    auto resource = std::make_unique<QResource>(path);
    if (!resource->isValid()) return {};
    if (resource->compressionAlgorithm() != QResource::NoCompression)
        return ImageFromPixelFile(resource->uncompressedData());
    const QByteArrayView bytes(resource->data(), resource->size());
    const QImage image = ImageInPixelFile(bytes, ReleaseResource, resource.get());
    if (image.isNull()) return ImageFromPixelFile(bytes);
    resource.release();  // the image's now
    return image;
}

QImage ReadPixelFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    if (const uchar* mapped = file.map(0, file.size())) return ImageFromPixelFile(QByteArrayView(mapped, file.size()));
    return ImageFromPixelFile(file.readAll());
}

}  // namespace

QImage ReadImage(const QString& path) {
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format.isEmpty()) return {};
    if (format == "pixels") return path.startsWith(QLatin1Char(':')) ? ReadPixelResource(path) : ReadPixelFile(path);
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace qha::runtime::forms

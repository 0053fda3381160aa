// SPDX-License-Identifier: MIT
#include "runtime/forms/images/Picture.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

#include "runtime/forms/images/ReadImage.h"

namespace qha::runtime::forms {
namespace {

// The file that holds the picture at a whole ratio.
QString AtScale(const QFileInfo& file, int scale) {
    if (scale == 1) return file.filePath();
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    return file.path() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral("@%1x").arg(scale) + suffix;
}

}  // namespace

QImage LoadPicture(const QString& path, qreal ratio) {
    const QFileInfo file(path);
    // The smallest whole ratio at or above the screen's that has a file, or
    // the largest there is. Not a number fails the comparison and takes 1x.
    int scale = 1;
    while (scale < ratio && QFile::exists(AtScale(file, scale + 1))) ++scale;
    QImage image = ReadImage(AtScale(file, scale));
    if (image.isNull()) return image;
    image.setDevicePixelRatio(scale);
    if (!(ratio > 1) || scale <= ratio) return image;
    const QSizeF logical = image.deviceIndependentSize();
    QImage scaled = image.scaled(qRound(logical.width() * ratio), qRound(logical.height() * ratio),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

}  // namespace qha::runtime::forms

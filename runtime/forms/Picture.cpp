// SPDX-License-Identifier: MIT
#include "Picture.h"

#include <QFileInfo>

#include <algorithm>

#include "ReadImage.h"

namespace qha::runtime::forms {

// Gathers one drawing at several pixel ratios and gives the image that suits a screen. LoadPicture
// reads the files and sets their ratios, the constructor drops null images and sorts the rest, and
// ForRatio relies on that order when it takes the front, the back or the first match.
Picture::Picture(std::vector<QImage> images) {
    std::erase_if(images, [](const QImage& image) { return image.isNull(); });
    std::sort(images.begin(), images.end(),
              [](const QImage& a, const QImage& b) { return a.devicePixelRatio() < b.devicePixelRatio(); });
    images_ = std::move(images);
}

QImage Picture::ForRatio(qreal ratio) const {
    if (images_.empty())
        return {};
    // Not a number fails every comparison and takes the smallest.
    if (!(ratio > images_.front().devicePixelRatio()))
        return images_.front();
    const auto larger = std::find_if(images_.begin(), images_.end(),
                                     [ratio](const QImage& image) { return image.devicePixelRatio() >= ratio; });
    if (larger == images_.end())
        return images_.back();
    if (larger->devicePixelRatio() == ratio)
        return *larger;
    // The logical size comes from the smallest image whichever one is scaled: 100 by 50 logical at
    // ratio 1.5 gives 150 by 75 pixels, drawn from the 2x image if that is the next larger.
    const QSizeF logical = images_.front().deviceIndependentSize();
    QImage scaled = larger->scaled(qRound(logical.width() * ratio), qRound(logical.height() * ratio),
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

Picture LoadPicture(const QString& path) {
    std::vector<QImage> images;
    const QImage image = ReadImage(path);
    if (image.isNull())
        return {};
    images.push_back(image);
    const QFileInfo file(path);
    const QString stem = file.path() + QLatin1Char('/') + file.completeBaseName();
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    // The first scale that reads as null ends the search, so an @3x file is not reached without an
    // @2x one.
    for (int scale = 2;; ++scale) {
        QImage larger = ReadImage(stem + QStringLiteral("@%1x").arg(scale) + suffix);
        if (larger.isNull())
            break;
        larger.setDevicePixelRatio(scale);
        images.push_back(larger);
    }
    return Picture(std::move(images));
}

}  // namespace qha::runtime::forms

// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace qha::runtime::forms {

// A picture as a form carries it: one drawing at the device pixel ratios it
// was made for (1x, 2x, ...), each image with its ratio set.
class Picture {
public:
    Picture() = default;
    // Any order; null images are left out.
    explicit Picture(std::vector<QImage> images);

    bool IsNull() const { return images_.empty(); }

    // The image for a screen of `ratio`: the one made for it; between two, the
    // larger scaled down smoothly to the ratio's size; above the largest the
    // largest, and below the smallest (or not a number) the smallest, which
    // Qt then scales as it paints.
    QImage ForRatio(qreal ratio) const;

private:
    std::vector<QImage> images_;  // smallest ratio first
};

// The picture in the file `path` (the 1x image) and in the files beside it
// named as Qt names high-resolution images: "name@2x.png", "name@3x.png", ...
// as far as they go. A null picture if `path` does not load.
Picture LoadPicture(const QString& path);

}  // namespace qha::runtime::forms

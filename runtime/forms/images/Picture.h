// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

namespace qha::runtime::forms {

// The picture in the file `path` as a screen of device pixel ratio `ratio`
// shows it. `path` holds the picture at 1x; the files beside it named as Qt
// names high-resolution images, "name@2x.png", "name@3x.png", ... as far as
// they go, hold it at those ratios. Only the file needed is read: the one
// made for the ratio; between two, the larger, scaled down smoothly to the
// ratio's size; above the largest, the largest, and below 1 (or not a
// number) the 1x one, which Qt then scales as it paints. The image comes
// with its ratio set; null if the file needed does not read.
QImage LoadPicture(const QString& path, qreal ratio);

}  // namespace qha::runtime::forms

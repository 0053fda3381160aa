// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace qha::exactpalette {

// The image as an indexed one whose colour table holds each of its colours
// exactly (alpha too), where it has no more than 256 of them; otherwise the
// image as it is. An icon drawn in a few flat colours then goes into its PNG
// as one byte a pixel instead of four, which the program unpacks at start-up
// in a quarter of the time, and reads back pixel for pixel the same.
QImage WithExactPalette(const QImage& image);

}  // namespace qha::exactpalette

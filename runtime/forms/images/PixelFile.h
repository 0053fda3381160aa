// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QImage>

namespace qha::runtime::forms {

// A pixel file, "name.pixels": an image made from a PNG at build time
// (cmake/png-to-pixels.py), held as Qt's PNG reader would give it, so that a
// start copies its pixels instead of inflating and unfiltering them. All
// numbers little-endian 32-bit:
//   "QHAPIXL1", width, height, kind (1: RGB32, 2: Indexed8), colour count,
//   the colour table (0xAARRGGBB each; none for RGB32), then each row:
//   RGB32 words 0xffRRGGBB, or Indexed8 indexes padded to whole words.
// The image, or a null one if `bytes` is not such a file: another start,
// sizes that disagree with its length, an index beyond its colour table.
QImage ImageFromPixelFile(QByteArrayView bytes);

}  // namespace qha::runtime::forms

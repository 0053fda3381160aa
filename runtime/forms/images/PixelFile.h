// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QImage>

namespace qha::runtime::forms {

// A pixel file, "name.pixels": an image made from a PNG at build time
// (cmake/png-to-pixels.py), held as Qt's PNG reader would give it, or for an
// icon as straight ARGB32, the form the window system takes an icon in, so
// that a start takes its pixels as they are instead of inflating,
// unfiltering and converting them. All numbers little-endian 32-bit:
//   "QHAPIXL1", width, height, kind (1: RGB32, 2: Indexed8, 3: ARGB32),
//   colour count, the colour table (0xAARRGGBB each; none for RGB32 and
//   ARGB32), then each row: RGB32 words 0xffRRGGBB, ARGB32 words 0xAARRGGBB
//   (not premultiplied), or Indexed8 indexes padded to whole words.
// The image, or a null one if `bytes` is not such a file: another start,
// sizes that disagree with its length, an index beyond its colour table.
QImage ImageFromPixelFile(QByteArrayView bytes);

// The same image read where its rows lie in `bytes`, with no copy: what a
// pixel file carried uncompressed in the program already is. Only where the
// rows are already Qt's: an RGB32 or ARGB32 file on a little-endian host,
// its rows on word boundaries. The image never writes to `bytes` (a change
// to it, or to a copy of it, copies the rows first), but reads them for as
// long as it or a copy of it lives: `release(owner)` is called once the
// last is gone. A null image, with `release` never called, where the rows
// cannot be read in place or `bytes` is no pixel file; ImageFromPixelFile
// then copies what can be copied.
QImage ImageInPixelFile(QByteArrayView bytes, QImageCleanupFunction release, void* owner);

}  // namespace qha::runtime::forms

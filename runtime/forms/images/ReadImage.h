// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

namespace qha::runtime::forms {

// The image in the file `path`, read in the format its suffix names (a null
// image if it does not read): "pixels" for a pixel file (PixelFile.h), whose
// rows the image reads where they lie when it is a resource carried
// uncompressed; else one of Qt's. Qt's reader, unless told not to guess,
// loads every image format plugin to ask each whether it reads the file,
// even when told the format: a good part of a window's start-up. Told the
// format and not to guess, it goes straight to its own reader for it.
QImage ReadImage(const QString& path);

}  // namespace qha::runtime::forms

// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace qha::icofile {

// A Windows .ico holding the given square images (1 to 256 px), each as a
// 32-bit DIB with its AND mask: the entry kind every resource compiler takes.
// Pixels with alpha 0 are marked transparent in the mask as well.
// Gives an empty array if an image is null, not square or too big.
QByteArray IcoFile(const QList<QImage>& images);

}  // namespace qha::icofile

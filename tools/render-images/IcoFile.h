// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace qha::icofile {

// What Qt lacks: Qt's ICO writer (the "ico" image plugin, Qt 6.4.2 here)
// writes one image a file: a QImageWriter given a 16 px and then a 32 px
// image writes two one-entry files one after the other, and QImageReader
// sees one image in the result. Windows wants the title bar's 16 px and
// Alt+Tab's 32 px in one file. No Qt release documents writing several
// images into one .ico; when one does (QImageWriter writing an image list),
// this writer and its tests (tests/drawing/IcoFileTest.cpp) can go, as long
// as the committed ui/icons/qha-balun.ico stays byte for byte the same or is
// checked again by the Windows resource build.
//
// A Windows .ico holding the given square images (1 to 256 px), each as a
// 32-bit DIB with its AND mask: the entry kind every resource compiler takes.
// Pixels with alpha 0 are marked transparent in the mask as well.
// Gives an empty array if an image is null, not square or too big.
QByteArray IcoFile(const QList<QImage>& images);

}  // namespace qha::icofile

// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace qha::exactpalette {

// The image as an indexed one whose colour table holds each of its colours
// exactly (alpha too), where it has no more than 256 of them; otherwise the
// image as it is. An icon drawn in a few flat colours then goes into its PNG
// as one byte a pixel instead of four, which the program unpacks at start-up
// in a quarter of the time, and reads back pixel for pixel the same.
//
// What Qt lacks: a conversion to Format_Indexed8 that picks the table from
// the image's own colours without quantising. Qt's plain
// convertToFormat(Format_Indexed8) chooses a table of its own and changes
// most pixels (224 of the 256 of the 16 px icon, Qt 6.4.2); given a table,
// convertToFormat(Format_Indexed8, table, ThresholdDither | AvoidDither)
// maps each pixel to its nearest entry, which is the entry itself when the
// table holds every colour. So only the table is made here; Qt does the
// mapping, and the committed PNGs it gives are byte for byte those of the
// pixel-by-pixel mapping this replaced (Qt 6.4.2). Nothing more can go until
// Qt can build an exact table itself.
QImage WithExactPalette(const QImage& image);

}  // namespace qha::exactpalette

// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace qha::render {

// The picture in Picture1: two quarter-wave coax pieces side by side, a
// connector at each end, the wire leads fanned out at both ends and, towards
// the right, the pair wound together into the balun coil.
//
// Logically 308 by 74 pixels on white, 24-bit colour, painted at `scale`
// times that many device pixels for screens of that device pixel ratio.
QImage MatchingSectionDrawing(int scale);

// Where things are, in logical pixels.
namespace drawing {
inline constexpr int kWidth = 308;
inline constexpr int kHeight = 74;
inline constexpr qreal kTopCableY = 30;     // centre line of the upper cable
inline constexpr qreal kBottomCableY = 44;  // centre line of the lower cable
inline constexpr qreal kCoilStartX = 142;   // the first turn starts on top of the mast here
inline constexpr qreal kCoilEndX = 252;     // and the last one ends here
inline constexpr int kCoilTurns = 5;
}  // namespace drawing

}  // namespace qha::render

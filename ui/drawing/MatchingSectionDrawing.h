// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace qha::ui {

// The picture in Picture1: two quarter-wave coax pieces side by side, a
// connector at each end, the wire leads fanned out at both ends and, towards
// the right, the pair wound together into the balun coil.
//
// Logically 308 by 74 pixels on white, 24-bit colour; painted at
// devicePixelRatio times that many device pixels so it stays sharp on a
// scaled screen. Ratios below 1 (or not a number) paint at 1, above 8 at 8.
QImage MatchingSectionDrawing(qreal devicePixelRatio = 1.0);

// Where things are, in logical pixels, for whoever needs to find them again.
namespace drawing {
inline constexpr int kWidth = 308;
inline constexpr int kHeight = 74;
inline constexpr qreal kTopCableY = 30;     // centre line of the upper cable
inline constexpr qreal kBottomCableY = 44;  // centre line of the lower cable
inline constexpr qreal kCoilStartX = 142;   // the first turn starts on top of the mast here
inline constexpr qreal kCoilEndX = 252;     // and the last one ends here
inline constexpr int kCoilTurns = 5;
}  // namespace drawing

}  // namespace qha::ui

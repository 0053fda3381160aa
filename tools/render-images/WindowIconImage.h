// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace qha::render {

// The sizes WindowIconImage() draws: title bars and panels take the small
// ones, menus 48, software centres 64 and up.
inline constexpr int kWindowIconSizes[] = {16, 32, 48, 64, 128, 256};

// The program's icon, a small window with a blue title bar, laid out pixel
// by pixel for each size so that none of them is a blurred scale of another:
// size by size pixels, ARGB32 (straight alpha). A size not in
// kWindowIconSizes gives a null image.
QImage WindowIconImage(int size);

}  // namespace qha::render

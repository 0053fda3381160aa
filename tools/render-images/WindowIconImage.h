// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace qha::render {

// The sizes WindowIconImage() draws: title bars and panels take the small
// ones, menus 48, software centres 64 and up; Windows' task bar at 150 %
// takes 24.
inline constexpr int kWindowIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The sizes in the Windows program file's icon (qha-balun.ico): what
// Explorer's views and the task bar pick from at 100 to 200 %, 256 for its
// largest view.
inline constexpr int kProgramFileIconSizes[] = {16, 24, 32, 48, 64, 256};

// The program's icon, a small window with a blue title bar, laid out pixel
// by pixel for each size so that none of them is a blurred scale of another:
// size by size pixels, ARGB32 (straight alpha). A size not in
// kWindowIconSizes gives a null image.
QImage WindowIconImage(int size);

}  // namespace qha::render

// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QImage>

namespace qha::ui {

// The program's icon: a small window with a blue title bar, drawn pixel by
// pixel for each of the sizes below so none of them is a blurred scale.
QIcon WindowIcon();

// The sizes WindowIconImage() draws.
inline constexpr int kWindowIconSizes[] = {16, 32, 48};

// One size of the icon, size by size pixels, ARGB32 (straight alpha).
// A size not in kWindowIconSizes gives a null image.
QImage WindowIconImage(int size);

}  // namespace qha::ui

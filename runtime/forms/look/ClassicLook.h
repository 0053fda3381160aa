// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>

class QColor;
class QPainter;
class QRect;
class QWidget;

namespace qha::runtime::forms {

// The run-time's own light colours for everything the form calls "default":
// black text, white boxes, grey buttons and faces, a navy selection. They do
// not follow the desktop theme: the form's fixed peach would otherwise get a
// dark theme's light text.
QPalette ClassicPalette();

// The run-time's dotted focus rectangle, one pixel on, one off, just inside
// `rectangle`.
void DrawFocusRectangle(QPainter& painter, const QRect& rectangle, const QColor& colour);

// Fusion style, the classic palette and the run-time's default font for the
// whole application, so the window and its message boxes look the same
// under any desktop theme; no application-wide style sheet (Qt's
// -stylesheet option) either.
// Call once the application exists, before the first widget.
void UseClassicLook();

// Keeps `window` and its message boxes free of an application-wide style
// sheet set later, by a platform theme or anyone: the sheet is dropped as
// soon as Qt has restyled the window with it.
void KeepClassicLook(QWidget& window);

}  // namespace qha::runtime::forms

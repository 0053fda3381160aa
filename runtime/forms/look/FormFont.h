// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <optional>
#include <string>

namespace qha::runtime::forms {

// Which free face stands in where "MS Sans Serif" is missing. The free
// sans-serif is wider; Narrow is for a box whose longest text fits only in
// its narrow cut.
enum class Fallback { Regular, Narrow };

// A font as the forms run-time names it: always "MS Sans Serif", a size in
// points and bold (weight 700) or not.
struct FormFont {
    double points;
    bool bold;
    Fallback fallback = Fallback::Regular;
};

// The run-time's default font: MS Sans Serif 8.25 point, regular.
inline constexpr FormFont kDefaultFont{8.25, false};

// "MS Sans Serif" where it is installed, then Liberation Sans (or Liberation
// Sans Narrow).
// Sized in logical pixels at 96 per inch, as the form's twips are, so 8.25
// and 9.75 points are 11 and 13 pixels whatever the screen's dots per inch.
QFont ToQFont(const FormFont& font);

// `font` with the narrow stand-in for "MS Sans Serif", for a text that
// needs less room than its box's face gives it.
QFont NarrowOf(const QFont& font);

// The form's boxes are measured for Liberation Sans and its narrow cut
// (or MS Sans Serif itself): where the font database gives another face, or
// none, this says which is missing, from which package, and what will look
// wrong. Nothing when the faces are there, and on Windows and macOS. Needs
// the application.
std::optional<std::string> MissingFormFaces();

}  // namespace qha::runtime::forms

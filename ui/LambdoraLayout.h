// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <span>

#include "runtime/forms/ControlProperties.h"
#include "runtime/forms/Form.h"
#include "ui/HelpText.h"

namespace qha::ui {

// The window LAMBDORA: caption "Form1", the peach background, a client area
// of 470 by 353 pixels.
const runtime::forms::FormProperties& LambdoraForm();

// Its twelve controls, one row each, in tab order (lambdora::kControls).
std::span<const runtime::forms::ControlProperties> LambdoraControls();

namespace lambdora {

using runtime::forms::Border;
using runtime::forms::Colour;
using runtime::forms::ControlKind;
using runtime::forms::ControlProperties;
using runtime::forms::Fallback;
using runtime::forms::FormFont;
using runtime::forms::MultiLine;

inline constexpr Colour kPeach = 0x00C0E0FF;
inline constexpr Colour kBlue = 0x00FF0000;
inline constexpr Colour kRed = 0x000000FF;
inline constexpr Colour kOrange = 0x000080FF;
inline constexpr std::optional<Colour> kDefault = runtime::forms::kDefaultColour;

inline constexpr FormFont kBold975{9.75, true};
inline constexpr FormFont kBold825{8.25, true};
// Every inch remainder without an exponent, seven digits and a point, is
// 54 px wide in the free sans-serif, 44 px in its narrow cut; Text6 has 45 px
// for the line and the cursor after it.
inline constexpr FormFont kBold975Narrow{9.75, true, Fallback::Narrow};
inline constexpr FormFont kRegular = runtime::forms::kDefaultFont;
// "meters" is wider than Text7 in the free sans-serif; its narrow cut fits.
inline constexpr FormFont kRegularNarrow{8.25, false, Fallback::Narrow};

// The twelve controls of LAMBDORA, one row each, in tab order: the table the
// form is built from. LAMBDORA's member of each name is bound to its row and
// checked against it (kind and name) when it compiles, so a handler that
// names a control the table lacks, or takes it as another kind, does not.
//
// Positions and sizes in twips. Text1 is the one multi-line box.
// clang-format off
inline constexpr ControlProperties kControls[] = {
/*   Tab Name        Kind                       Left  Top Width Height Text or caption       Back      Fore      Font            Border          Accessible name */
    {0,  "Text1",    ControlKind::TextBox,       120,  120, 6735, 1935, kHelpText,            kPeach,   kBlue,    kBold975,       Border::None,   "Help", MultiLine::Yes},
    {1,  "Text2",    ControlKind::TextBox,      5040, 2280, 1695,  375, "FREQUENCY",          kPeach,   kDefault, kBold975,       Border::None,   "Frequency caption"},
    {2,  "Text3",    ControlKind::TextBox,      5040, 2640, 1335,  285, "137.500",            kDefault, kRed,     kBold975,       Border::Framed, "Frequency (MHz)"},
    {3,  "Command1", ControlKind::CommandButton, 4560, 3600, 1095, 375, "INCH",               kDefault, kDefault, kRegular,       Border::Framed, ""},
    {4,  "Command2", ControlKind::CommandButton, 5880, 3600, 1095, 375, "METRIC",             kDefault, kDefault, kRegular,       Border::Framed, ""},
    {5,  "List1",    ControlKind::ListBox,      2400, 3480, 1935,  780, "",                   kDefault, kOrange,  kBold975,       Border::Framed, "Coax type"},
    {6,  "Text4",    ControlKind::TextBox,       120, 3840, 2055,  375, "SELECT 50 OHM COAX", kPeach,   kRed,     kBold825,       Border::None,   "Coax caption"},
    {7,  "Text5",    ControlKind::TextBox,      2640, 4800,  615,  285, "00",                 kDefault, kRed,     kBold975,       Border::Framed, "Result whole number"},
    {8,  "Text6",    ControlKind::TextBox,      4200, 4800,  735,  285, "00.0",               kDefault, kRed,     kBold975Narrow, Border::None,   "Result remainder"},
    {9,  "Picture1", ControlKind::PictureBox,    120, 2160, 4695, 1215, "",                   kDefault, kDefault, kRegular,       Border::Framed, "Matching section drawing"},
    {10, "Text7",    ControlKind::TextBox,      3480, 4800,  495,  255, "",                   kPeach,   kDefault, kRegularNarrow, Border::None,   "Unit of whole number"},
    {11, "Text8",    ControlKind::TextBox,      5040, 4800,  615,  375, "",                   kPeach,   kDefault, kRegular,       Border::None,   "Unit of remainder"},
};
// clang-format on

}  // namespace lambdora

}  // namespace qha::ui

// SPDX-License-Identifier: MIT
#pragma once

#include <span>

#include "runtime/forms/ControlProperties.h"
#include "runtime/forms/Form.h"

// The twelve controls of LAMBDORA, one row each, in tab order: the one place
// a control is named. Each row expands twice: into the control table the form
// is built from (LambdoraLayout.cpp) and into LAMBDORA's typed member of that
// name and kind (LAMBDORA.h), so a handler that names a control the table
// lacks, or takes it as another kind, does not compile.
//
// Positions and sizes in twips; the colours and fonts are named in
// LambdoraLayout.cpp. Text1 is the one multi-line box.
// clang-format off
#define QHA_LAMBDORA_CONTROLS(ROW) \
/*      Tab Kind           Name      Left  Top Width Height Text or caption       Back      Fore      Font            Border          Accessible name */ \
    ROW(0,  TextBox,       Text1,     120,  120, 6735, 1935, kHelpText,            kPeach,   kBlue,    kBold975,       Border::None,   "Help", MultiLine::Yes) \
    ROW(1,  TextBox,       Text2,    5040, 2280, 1695,  375, "FREQUENCY",          kPeach,   kDefault, kBold975,       Border::None,   "Frequency caption") \
    ROW(2,  TextBox,       Text3,    5040, 2640, 1335,  285, "137.500",            kDefault, kRed,     kBold975,       Border::Framed, "Frequency (MHz)") \
    ROW(3,  CommandButton, Command1, 4560, 3600, 1095,  375, "INCH",               kDefault, kDefault, kRegular,       Border::Framed, "") \
    ROW(4,  CommandButton, Command2, 5880, 3600, 1095,  375, "METRIC",             kDefault, kDefault, kRegular,       Border::Framed, "") \
    ROW(5,  ListBox,       List1,    2400, 3480, 1935,  780, "",                   kDefault, kOrange,  kBold975,       Border::Framed, "Coax type") \
    ROW(6,  TextBox,       Text4,     120, 3840, 2055,  375, "SELECT 50 OHM COAX", kPeach,   kRed,     kBold825,       Border::None,   "Coax caption") \
    ROW(7,  TextBox,       Text5,    2640, 4800,  615,  285, "00",                 kDefault, kRed,     kBold975,       Border::Framed, "Result whole number") \
    ROW(8,  TextBox,       Text6,    4200, 4800,  735,  285, "00.0",               kDefault, kRed,     kBold975Narrow, Border::None,   "Result remainder") \
    ROW(9,  PictureBox,    Picture1,  120, 2160, 4695, 1215, "",                   kDefault, kDefault, kRegular,       Border::Framed, "Matching section drawing") \
    ROW(10, TextBox,       Text7,    3480, 4800,  495,  255, "",                   kPeach,   kDefault, kRegularNarrow, Border::None,   "Unit of whole number") \
    ROW(11, TextBox,       Text8,    5040, 4800,  615,  375, "",                   kPeach,   kDefault, kRegular,       Border::None,   "Unit of remainder")
// clang-format on

namespace qha::ui {

// The window LAMBDORA: caption "Form1", the peach background, a client area
// of 470 by 353 pixels.
const runtime::forms::FormProperties& LambdoraForm();

// Its twelve controls, one row each, in tab order.
std::span<const runtime::forms::ControlProperties> LambdoraControls();

}  // namespace qha::ui

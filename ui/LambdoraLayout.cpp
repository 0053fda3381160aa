// SPDX-License-Identifier: MIT
#include "LambdoraLayout.h"

#include <array>

#include "HelpText.h"

namespace qha::ui {
namespace {

using runtime::forms::Border;
using runtime::forms::Colour;
using runtime::forms::ControlKind;
using runtime::forms::ControlProperties;
using runtime::forms::Fallback;
using runtime::forms::FormFont;
using runtime::forms::FormProperties;
using runtime::forms::MultiLine;

constexpr Colour Peach = 0x00C0E0FF;
constexpr Colour Blue = 0x00FF0000;
constexpr Colour Red = 0x000000FF;
constexpr Colour Orange = 0x000080FF;
constexpr std::optional<Colour> Default = runtime::forms::kDefaultColour;

constexpr FormFont Bold975{9.75, true};
constexpr FormFont Bold825{8.25, true};
// Every inch remainder without an exponent, seven digits and a point, is
// 54 px wide in the free sans-serif, 44 px in its narrow cut; Text6 has 45 px
// for the line and the cursor after it.
constexpr FormFont Bold975Narrow{9.75, true, Fallback::Narrow};
constexpr FormFont Regular = runtime::forms::kDefaultFont;
// "meters" is wider than Text7 in the free sans-serif; its narrow cut fits.
constexpr FormFont RegularNarrow{8.25, false, Fallback::Narrow};

constexpr FormProperties kForm{"LAMBDORA", "Form1", Peach, 7050, 5295};

// Positions and sizes in twips. Text1 is the one multi-line box.
// clang-format off
constexpr std::array<ControlProperties, 12> kControls{{
//   Tab Name        Kind                        Left  Top  Width Height Text or caption        Back     Fore     Font           Border          Accessible name
    {0,  "Text1",    ControlKind::TextBox,        120,  120, 6735, 1935, kHelpText,             Peach,   Blue,    Bold975,       Border::None,   "Help", MultiLine::Yes},
    {1,  "Text2",    ControlKind::TextBox,       5040, 2280, 1695,  375, "FREQUENCY",           Peach,   Default, Bold975,       Border::None,   "Frequency caption"},
    {2,  "Text3",    ControlKind::TextBox,       5040, 2640, 1335,  285, "137.500",             Default, Red,     Bold975,       Border::Framed, "Frequency (MHz)"},
    {3,  "Command1", ControlKind::CommandButton, 4560, 3600, 1095,  375, "INCH",                Default, Default, Regular,       Border::Framed, ""},
    {4,  "Command2", ControlKind::CommandButton, 5880, 3600, 1095,  375, "METRIC",              Default, Default, Regular,       Border::Framed, ""},
    {5,  "List1",    ControlKind::ListBox,       2400, 3480, 1935,  780, "",                    Default, Orange,  Bold975,       Border::Framed, "Coax type"},
    {6,  "Text4",    ControlKind::TextBox,        120, 3840, 2055,  375, "SELECT 50 OHM COAX",  Peach,   Red,     Bold825,       Border::None,   "Coax caption"},
    {7,  "Text5",    ControlKind::TextBox,       2640, 4800,  615,  285, "00",                  Default, Red,     Bold975,       Border::Framed, "Result whole number"},
    {8,  "Text6",    ControlKind::TextBox,       4200, 4800,  735,  285, "00.0",                Default, Red,     Bold975Narrow, Border::None,   "Result remainder"},
    {9,  "Picture1", ControlKind::PictureBox,     120, 2160, 4695, 1215, "",                    Default, Default, Regular,       Border::Framed, "Matching section drawing"},
    {10, "Text7",    ControlKind::TextBox,       3480, 4800,  495,  255, "",                    Peach,   Default, RegularNarrow, Border::None,   "Unit of whole number"},
    {11, "Text8",    ControlKind::TextBox,       5040, 4800,  615,  375, "",                    Peach,   Default, Regular,       Border::None,   "Unit of remainder"},
}};
// clang-format on

}  // namespace

const FormProperties& LambdoraForm() { return kForm; }

std::span<const ControlProperties> LambdoraControls() { return kControls; }

}  // namespace qha::ui

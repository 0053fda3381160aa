// SPDX-License-Identifier: MIT
#include "LambdoraLayout.h"

#include <cstddef>
#include <iterator>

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

constexpr Colour kPeach = 0x00C0E0FF;
constexpr Colour kBlue = 0x00FF0000;
constexpr Colour kRed = 0x000000FF;
constexpr Colour kOrange = 0x000080FF;
constexpr std::optional<Colour> kDefault = runtime::forms::kDefaultColour;

constexpr FormFont kBold975{9.75, true};
constexpr FormFont kBold825{8.25, true};
// Every inch remainder without an exponent, seven digits and a point, is
// 54 px wide in the free sans-serif, 44 px in its narrow cut; Text6 has 45 px
// for the line and the cursor after it.
constexpr FormFont kBold975Narrow{9.75, true, Fallback::Narrow};
constexpr FormFont kRegular = runtime::forms::kDefaultFont;
// "meters" is wider than Text7 in the free sans-serif; its narrow cut fits.
constexpr FormFont kRegularNarrow{8.25, false, Fallback::Narrow};

constexpr FormProperties kForm{"LAMBDORA", "Form1", kPeach, 7050, 5295};

// The table the form is built from, one row of QHA_LAMBDORA_CONTROLS each.
#define QHA_CONTROL_PROPERTIES(tab, kind, name, ...) {tab, #name, ControlKind::kind, __VA_ARGS__},
constexpr ControlProperties kControls[] = {QHA_LAMBDORA_CONTROLS(QHA_CONTROL_PROPERTIES)};
#undef QHA_CONTROL_PROPERTIES

// LAMBDORA binds its members by tab index, which is the row's place.
constexpr bool TabIndexIsRow() {
    for (std::size_t row = 0; row < std::size(kControls); ++row)
        if (kControls[row].tabIndex != static_cast<int>(row)) return false;
    return true;
}
static_assert(TabIndexIsRow(), "the rows of QHA_LAMBDORA_CONTROLS are in tab order");

}  // namespace

const FormProperties& LambdoraForm() { return kForm; }

std::span<const ControlProperties> LambdoraControls() { return kControls; }

}  // namespace qha::ui

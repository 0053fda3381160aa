// SPDX-License-Identifier: MIT
#include "ui/LambdoraLayout.h"

#include <cstddef>
#include <iterator>

namespace qha::ui {
namespace {

using runtime::forms::FormProperties;

constexpr FormProperties kForm{"LAMBDORA", "Form1", lambdora::kPeach, 7050, 5295};

// LAMBDORA binds its members by tab index, which is the row's place.
constexpr bool TabIndexIsRow() {
    for (std::size_t row = 0; row < std::size(lambdora::kControls); ++row)
        if (lambdora::kControls[row].tabIndex != static_cast<int>(row)) return false;
    return true;
}
static_assert(TabIndexIsRow(), "the rows of the control table are in tab order");

}  // namespace

const FormProperties& LambdoraForm() { return kForm; }

std::span<const runtime::forms::ControlProperties> LambdoraControls() { return lambdora::kControls; }

}  // namespace qha::ui

// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "runtime/forms/Form.h"
#include "ui/LambdoraLayout.h"

namespace qha::ui {

// A control's name as a template argument, so that it can be held to the
// control table when the code compiles.
template <std::size_t size>
struct ControlName {
    consteval ControlName(const char (&name)[size]) { std::copy_n(name, size, text); }
    constexpr std::string_view View() const { return {text, size - 1}; }
    char text[size];
};

// The control LAMBDORA made from row `row` of its table, as `Kind`. That the
// row is there and has this kind and this name is checked when the caller
// compiles, so a member declared against the wrong row does not build.
template <class Kind, std::size_t row, ControlName name>
Kind& BoundControl(const runtime::forms::Form& form) {
    static_assert(row < std::size(lambdora::kControls), "the control table has no such row");
    static_assert(lambdora::kControls[row].kind == Kind::kKind, "the control table's row is of another kind");
    static_assert(lambdora::kControls[row].name == name.View(), "the control table's row has another name");
    return form.ControlAt<Kind>(row);
}

}  // namespace qha::ui

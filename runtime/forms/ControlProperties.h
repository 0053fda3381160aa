// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "runtime/forms/Twips.h"
#include "runtime/forms/look/Colour.h"
#include "runtime/forms/look/FormFont.h"

namespace qha::runtime::forms {

enum class ControlKind { TextBox, ListBox, CommandButton, PictureBox };

// Framed is the sunken frame of the control's kind; None leaves it bare.
enum class Border { Framed, None };

enum class MultiLine { No, Yes };

// A colour the row leaves at its kind's default (white box, black text, grey face).
inline constexpr std::optional<Colour> kDefaultColour = std::nullopt;

// The design-time properties of one control: one row of a form's control
// table. Only what differs between our controls is here; everything else is
// the run-time's default for the kind.
struct ControlProperties {
    int tabIndex;
    std::string_view name;  // also the Qt object name
    ControlKind kind;
    Twips left, top, width, height;
    std::string_view text;  // Text of a text box, Caption of a button; nothing for the others
    std::optional<Colour> backColour, foreColour;
    FormFont font;
    Border border;
    std::string_view accessibleName;      // empty: the kind's own (a button is named by its caption)
    MultiLine multiLine = MultiLine::No;  // text boxes only; a multi-line box wraps and has no scroll bars
};

}  // namespace qha::runtime::forms

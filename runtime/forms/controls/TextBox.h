// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "runtime/forms/controls/Control.h"

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace qha::runtime::forms {

// A text box: a line edit, or for a multi-line box a plain-text edit that
// wraps at its width and has no scroll bars. Borderless or not, it takes the
// focus and accepts typing.
class TextBox final : public Control {
public:
    static constexpr ControlKind kKind = ControlKind::TextBox;

    TextBox(Form& form, QWidget& parent, const ControlProperties& properties);

    // The text as typed; a multi-line box gives its line breaks as CR LF,
    // as they were set.
    std::string Text() const;
    // Shows the text from its beginning, as the run-time's box did (a line
    // edit would show its end).
    void SetText(std::string_view text);

    void SelectAll();

    // From now on the box's accessible name ends in what `unit` shows, after
    // a comma ("Result whole number, feet"), and is its own name alone while
    // `unit` is empty: a screen reader hears a number with its unit, which
    // sits two Tab stops away.
    void NameWithUnitOf(const TextBox& unit);

private:
    QLineEdit* lineEdit_ = nullptr;            // a single-line box
    QPlainTextEdit* plainTextEdit_ = nullptr;  // a multi-line box
};

}  // namespace qha::runtime::forms

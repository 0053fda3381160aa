// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/forms/controls/Control.h"

class QWidget;

namespace qha::runtime::forms {

// A push button showing its caption. A click, Space or Enter with the focus
// on it presses it. Never a default button: Enter with the focus elsewhere
// presses nothing.
class CommandButton final : public Control {
public:
    static constexpr ControlKind kKind = ControlKind::CommandButton;

    CommandButton(Form& form, QWidget& parent, const ControlProperties& properties);

    void OnClick(EventHandler handler) { click_ = std::move(handler); }

private:
    EventHandler click_;
    bool pressedWhileHeld_ = false;
};

}  // namespace qha::runtime::forms

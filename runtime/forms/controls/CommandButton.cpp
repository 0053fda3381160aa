// SPDX-License-Identifier: MIT
#include "runtime/forms/controls/CommandButton.h"

#include <QPushButton>
#include <QString>
#include <utility>

#include "runtime/forms/Form.h"
#include "runtime/forms/ToQString.h"

namespace qha::runtime::forms {

CommandButton::CommandButton(Form& form, QWidget& parent, const ControlProperties& properties)
    : Control(form, properties, new QPushButton(&parent), QPalette::Button, QPalette::ButtonText) {
    auto* button = static_cast<QPushButton*>(&Widget());
    button->setText(ToQString(properties.text));
    button->setAutoDefault(false);
    button->setDefault(false);
    // A press through the accessibility interface shows the button down and
    // clicks it a moment later: one that began behind a message box must not
    // click once the box is closed.
    QObject::connect(button, &QPushButton::pressed, button, [this] { pressedWhileHeld_ = form_.EventsHeld(); });
    // The boxes a press writes do not have the focus: a listener hears them
    // through the form's announcement.
    QObject::connect(button, &QPushButton::clicked, button, [this] {
        if (!std::exchange(pressedWhileHeld_, false)) form_.Announce(form_.RaiseEventHeard(click_));
    });
}

}  // namespace qha::runtime::forms

// SPDX-License-Identifier: MIT
#include "CommandButton.h"

#include <QPushButton>
#include <QString>

#include "Form.h"
#include "ToQString.h"

namespace qha::runtime::forms {

// Wraps a QPushButton whose click runs the click_ handler through the form's RaiseEvent, so
// run-time errors are reported there. The button is also the connection's context, so destroying
// it ends the connection.
CommandButton::CommandButton(Form& form, QWidget& parent, const ControlProperties& properties)
    : Control(form, properties, new QPushButton(&parent), QPalette::Button, QPalette::ButtonText) {
    auto* button = static_cast<QPushButton*>(&Widget());
    button->setText(ToQString(properties.text));
    button->setAutoDefault(false);
    button->setDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this] { form_.RaiseEvent(click_); });
}

}  // namespace qha::runtime::forms

// SPDX-License-Identifier: MIT
#include "runtime/forms/controls/CommandButton.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QString>
#include <utility>

#include "runtime/forms/Form.h"
#include "runtime/forms/ToQString.h"

namespace qha::runtime::forms {
namespace {

// Enter, on the main keys or the keypad, presses the button that has the
// focus, as Space does: the focused button's own key, not a default
// button's, so Enter anywhere else still presses nothing. Like Space, a
// held Enter presses once.
class PushButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            QPushButton::keyPressEvent(event);
            return;
        }
        if (!event->isAutoRepeat()) click();
    }
};

}  // namespace

CommandButton::CommandButton(Form& form, QWidget& parent, const ControlProperties& properties)
    : Control(form, properties, new PushButton(&parent), QPalette::Button, QPalette::ButtonText) {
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

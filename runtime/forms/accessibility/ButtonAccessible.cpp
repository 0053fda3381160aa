// SPDX-License-Identifier: MIT
#include "runtime/forms/accessibility/ButtonAccessible.h"

#include <QPushButton>

#include "runtime/forms/MsgBox.h"

namespace qha::runtime::forms {

// Answers a screen reader's questions about a push button straight from the live widget, keeping
// no state of its own. The action list and the press itself apply the same test: the button
// enabled and no message box open.
ButtonAccessible::ButtonAccessible(QPushButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

QPushButton* ButtonAccessible::Button() const { return static_cast<QPushButton*>(widget()); }

QString ButtonAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Name: {
            const QString name = widget()->accessibleName();
            // The caption is copied first because remove() edits in place: "&Save" is told as
            // "Save" and the button keeps its mnemonic.
            return name.isEmpty() ? QString(Button()->text()).remove(QLatin1Char('&')) : name;
        }
        case QAccessible::Description: return widget()->accessibleDescription();
        default: return QAccessibleWidget::text(kind);
    }
}

QAccessible::State ButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = Button()->isDown();
    return state;
}

QStringList ButtonAccessible::actionNames() const {
    QStringList names;
    if (widget()->isEnabled() && !MessageBoxOpen()) names << pressAction();
    return names << QAccessibleWidget::actionNames();
}

void ButtonAccessible::doAction(const QString& actionName) {
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // Tested again because a message box can open after the names were listed. animateClick()
    // returns at once and the click follows after a short delay.
    if (widget()->isEnabled() && !MessageBoxOpen()) Button()->animateClick();
}

QStringList ButtonAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction()) return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

}  // namespace qha::runtime::forms

// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class QPushButton;

namespace qha::runtime::forms {

// What assistive technology sees of a form's push button: named by its
// caption, with a Press action. While a message box of the program is open
// the form holds its events and a press would do nothing: the button then
// offers no Press, so a screen reader that asks for one is told it failed
// instead of being told it pressed.
class ButtonAccessible final : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QPushButton* button);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QPushButton* Button() const;
};

}  // namespace qha::runtime::forms

// SPDX-License-Identifier: MIT
#include "runtime/forms/accessibility/AccessibleFactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QPushButton>

#include "runtime/forms/accessibility/Announcer.h"
#include "runtime/forms/accessibility/ButtonAccessible.h"
#include "runtime/forms/accessibility/LineEditAccessible.h"
#include "runtime/forms/controls/LineEdit.h"
#include "runtime/forms/controls/ListWidget.h"

namespace qha::runtime::forms {
namespace {

// A form's window is a plain QWidget of its own; Qt exposes one as a
// client area ("filler"), where a screen reader looks for a frame.
bool IsFormWindow(const QWidget& widget) {
    return widget.isWindow() && widget.metaObject() == &QWidget::staticMetaObject;
}

QAccessibleInterface* FormsAccessible(const QString& /*className*/, QObject* object) {
    if (auto* lineEdit = dynamic_cast<LineEdit*>(object)) return new LineEditAccessible(lineEdit);
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (IsFormWindow(*widget)) return new QAccessibleWidget(widget, QAccessible::Window);
    if (auto* announcer = dynamic_cast<Announcer*>(widget))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    // The OK of a message box is Qt's own button, pressed while the box is open.
    auto* button = qobject_cast<QPushButton*>(widget);
    if (button && !qobject_cast<QDialog*>(button->window())) return new ButtonAccessible(button);
    return nullptr;
}

void PassOnAccessibilityUpdate(QAccessibleEvent* event);

// Qt hands an event to the platform's bridge only while no handler is installed.
void PassOn(QAccessibleEvent* event) {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(PassOnAccessibilityUpdate);
}

// A box that takes the focus by Tab selects its text before the focus
// event goes out, and one that loses it drops its selection and puts its
// cursor back at the start: a screen reader speaks each such change on its
// own ("2.169601 selected", "Text unselected") besides the focus
// announcement, which says what is selected. Those changes are left unsaid.
// A list that takes the focus makes its picked row current before Qt tells
// the list's own focus: the row's focus is held back and told after the
// list's, so a screen reader ends on the pick and says it ("Coax type. List
// with 5 items. RG 58."). Every other event goes on to Qt's bridge.
void PassOnAccessibilityUpdate(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextSelectionChanged || event->type() == QAccessible::TextCaretMoved) {
        const auto* box = dynamic_cast<const LineEdit*>(event->object());
        if (box && box->ChangingFocus()) return;
    }
    auto* list = event->type() == QAccessible::Focus ? dynamic_cast<ListWidget*>(event->object()) : nullptr;
    if (list && event->child() >= 0 && list->TakingFocus()) return;
    PassOn(event);
    if (list && event->child() < 0 && list->hasFocus()) {
        if (QAccessibleInterface* row = list->CurrentRow()) {
            QAccessibleEvent rowFocus(row, QAccessible::Focus);
            PassOn(&rowFocus);
        }
    }
}

}  // namespace

void InstallAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(FormsAccessible);
        QAccessible::installUpdateHandler(PassOnAccessibilityUpdate);
        return true;
    }();
    (void)installed;
}

}  // namespace qha::runtime::forms

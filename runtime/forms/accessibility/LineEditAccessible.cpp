// SPDX-License-Identifier: MIT
#include "runtime/forms/accessibility/LineEditAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace qha::runtime::forms {

// Presents a line edit as one editable run of text, reading and writing the widget directly so
// that no cached copy can go stale. Qt reaches the text and editing halves of the object through
// interface_cast(). Offsets count UTF-16 units from 0, and the methods that change the text leave
// a read-only box as it is.
LineEditAccessible::LineEditAccessible(QLineEdit* lineEdit) : QAccessibleWidget(lineEdit, QAccessible::EditableText) {}

QLineEdit* LineEditAccessible::Box() const { return static_cast<QLineEdit*>(widget()); }

QString LineEditAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Value: return Box()->text();
        case QAccessible::Description: return widget()->accessibleDescription();
        default: return QAccessibleWidget::text(kind);
    }
}

void LineEditAccessible::setText(QAccessible::Text kind, const QString& text) {
    if (kind != QAccessible::Value) {
        QAccessibleWidget::setText(kind, text);
        return;
    }
    if (!Box()->isReadOnly()) Box()->setText(text);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Box()->isReadOnly();
    state.readOnly = Box()->isReadOnly();
    state.selectableText = true;
    return state;
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Each cast picks out its own base subobject: the result travels as void*, so a plain this
    // could point at the wrong one of the three bases.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, so only index 0 can name one; otherwise both offsets
    // stay 0.
    if (selectionIndex != 0 || !Box()->hasSelectedText()) return;
    *startOffset = Box()->selectionStart();
    *endOffset = Box()->selectionEnd();
}

int LineEditAccessible::selectionCount() const { return Box()->hasSelectedText() ? 1 : 0; }

void LineEditAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) Box()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // Qt takes a start and a length here, so offsets 2 to 5 become start 2, length 3.
    if (selectionIndex == 0) Box()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const { return Box()->cursorPosition(); }

void LineEditAccessible::setCursorPosition(int position) { Box()->setCursorPosition(position); }

QString LineEditAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset) return {};
    return Box()->text().mid(startOffset, endOffset - startOffset);
}

int LineEditAccessible::characterCount() const { return int(Box()->text().size()); }

// On the screen, as the box writes its line from its start; a magnifier
// following the caret is all that asks.
QRect LineEditAccessible::characterRect(int offset) const {
    const QString text = Box()->text();
    // The position after the last character gets an empty rectangle: there is no character there
    // to measure.
    if (offset < 0 || offset >= text.size()) return {};
    QStyleOptionFrame panel;
    panel.initFrom(Box());
    const QRect contents = Box()->style()->subElementRect(QStyle::SE_LineEditContents, &panel, Box());
    const QFontMetrics metrics(Box()->font());
    // Two pixels is the margin the line edit leaves before its text; the advance of the characters
    // before offset gives the rest.
    const int left = contents.left() + 2 + metrics.horizontalAdvance(text.left(offset));
    const QRect local(left, contents.top(), metrics.horizontalAdvance(text.at(offset)), metrics.height());
    return local.translated(Box()->mapToGlobal(QPoint(0, 0)));
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // The start goes last, so the caret ends there and not at endIndex.
    Box()->setCursorPosition(endIndex);
    Box()->setCursorPosition(startIndex);
}

// The box draws its text in one font and one colour: one run, with no
// attributes of its own, from the start to the end.
QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    const int count = characterCount();
    // An offset equal to the count is valid, being where the caret stands after the last
    // character: for "2.169601", 8 gives 0 to 8, while 9 gives -1 for both.
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    return {};
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) {
    // setText() replaces the whole line, which also clears the selection and the undo history and
    // puts the cursor at the end. Deleting 1 to 3 from "2.1696" takes out two characters and
    // leaves "2696".
    if (!Box()->isReadOnly()) Box()->setText(Box()->text().remove(startOffset, endOffset - startOffset));
}

void LineEditAccessible::insertText(int offset, const QString& text) {
    if (!Box()->isReadOnly()) Box()->setText(Box()->text().insert(offset, text));
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    if (!Box()->isReadOnly()) Box()->setText(Box()->text().replace(startOffset, endOffset - startOffset, text));
}

}  // namespace qha::runtime::forms

// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace qha::runtime::forms {

// What a screen reader reads of a single-line text box. Qt's own interface
// gives one empty run of text attributes per character, and a screen reader
// that builds the line from those runs reads it without its last character:
// "2.16960" for 2.169601. Here the whole text is one run. The box's tooltip,
// the whole of a number the box shows cut, is no description: the value
// itself is already read whole, and a second copy of it would be heard as
// another number.
//
// What Qt lacks: Qt's interface for a QLineEdit (QAccessibleLineEdit, not
// public) answers QAccessibleTextInterface::attributes(offset, ...) with the
// empty range [offset, offset) at every offset, and gives the tooltip as the
// description when the box has none of its own: both seen in Qt 6.4.2,
// Debian 12's, by asking a plain QLineEdit. Qt's documentation names no
// version that reports one run over the line. This class can go when the Qt
// the program is built with answers attributes() with the run from 0 to the
// text's length and the tooltip is kept out of the description another way:
// drop its case in AccessibleFactory.cpp, and ResultText in
// tests/ui/DisplayTest.cpp (which checks both) and the screen-reader test
// must still pass.
class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* lineEdit);

    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* Box() const;
};

}  // namespace qha::runtime::forms

// SPDX-License-Identifier: MIT
#include "runtime/forms/controls/MultiLineEdit.h"

#include <QTextCursor>
#include <QTextDocument>
#include <utility>

namespace qha::runtime::forms {

void MultiLineEdit::SetText(const QString& text) {
    if (isVisible()) {
        cursorToStart_ = false;
        setPlainText(text);
        return;
    }
    // The document moves the box's cursor to the end of what it inserts.
    document()->setPlainText(text);
    document()->setModified(false);
    cursorToStart_ = true;
}

void MultiLineEdit::showEvent(QShowEvent* event) {
    // At the box's own width now, before its first paint.
    if (std::exchange(cursorToStart_, false)) moveCursor(QTextCursor::Start);
    QPlainTextEdit::showEvent(event);
}

}  // namespace qha::runtime::forms

// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace qha::runtime::forms {

// The plain-text edit of a multi-line text box. A text set while the box is
// hidden goes straight into its document, where toPlainText(), textChanged
// and assistive technology find it at once; the cursor is put at the text's
// start as the box shows (a hidden box takes no focus). Qt's setPlainText puts
// it there at once, and so lays the text out at the hidden box's default
// width only to lay it out again at its own as it shows.
class MultiLineEdit final : public QPlainTextEdit {
public:
    explicit MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {}

    // As QPlainTextEdit::setPlainText: the text from its start, no undo.
    void SetText(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool cursorToStart_ = false;  // the text came while hidden
};

}  // namespace qha::runtime::forms

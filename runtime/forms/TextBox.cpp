// SPDX-License-Identifier: MIT
#include "TextBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

#include "LineEdit.h"

namespace qha::runtime::forms {
namespace {

// The inner margin of a multi-line box, in pixels: the eight help lines
// need nearly all of the help box's height.
constexpr int kMultiLineMargin = 2;

QWidget* MakeEditor(QWidget& parent, const ControlProperties& properties) {
    if (properties.multiLine == MultiLine::Yes) return new QPlainTextEdit(&parent);
    return new LineEdit(&parent);
}

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

TextBox::TextBox(Form& form, QWidget& parent, const ControlProperties& properties)
    : Control(form, properties, MakeEditor(parent, properties), QPalette::Base, QPalette::Text) {
    const bool framed = properties.border == Border::Default;
    if (properties.multiLine == MultiLine::Yes) {
        lines_ = static_cast<QPlainTextEdit*>(&Widget());
        lines_->setFrameShape(framed ? QFrame::StyledPanel : QFrame::NoFrame);
        lines_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lines_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        lines_->setTabChangesFocus(true);  // Tab walks on, as in the run-time's box
        lines_->document()->setDocumentMargin(kMultiLineMargin);
    } else {
        line_ = static_cast<QLineEdit*>(&Widget());
        line_->setFrame(framed);
        // The run-time's box writes its line at the top, not in the middle:
        // the units in boxes of different heights line up with the numbers.
        line_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    SetText(properties.text);
}

std::string TextBox::Text() const {
    if (lines_) return lines_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
    return line_->text().toStdString();
}

void TextBox::SetText(std::string_view text) {
    if (lines_) {
        lines_->setPlainText(ToQString(text));  // CR LF becomes one line break
        return;
    }
    line_->setText(ToQString(text));
    line_->setCursorPosition(0);
}

void TextBox::SelectAll() {
    if (lines_) {
        lines_->selectAll();
        return;
    }
    line_->selectAll();
}

}  // namespace qha::runtime::forms

// SPDX-License-Identifier: MIT
#include "runtime/forms/controls/TextBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

#include "runtime/forms/Form.h"
#include "runtime/forms/ToQString.h"
#include "runtime/forms/controls/LineEdit.h"
#include "runtime/forms/controls/MultiLineEdit.h"
#include "runtime/forms/look/FormFont.h"

namespace qha::runtime::forms {
namespace {

// The inner margin of a multi-line box, in pixels: the eight help lines
// need nearly all of the help box's height.
constexpr int kMultiLineMargin = 2;

QWidget* MakeEditor(QWidget& parent, const ControlProperties& properties) {
    if (properties.multiLine == MultiLine::Yes) return new MultiLineEdit(&parent);
    return new LineEdit(&parent);
}

// A single-line box that starts empty takes its font once it shows a text
// (LineEdit::HoldFontUntilShown): a line edit given a font lays out its
// empty line in it at once, and so loads the face.
bool StartsEmptyLine(const ControlProperties& properties) {
    return properties.multiLine != MultiLine::Yes && properties.text.empty();
}

}  // namespace

TextBox::TextBox(Form& form, QWidget& parent, const ControlProperties& properties)
    : Control(form, properties, MakeEditor(parent, properties), QPalette::Base, QPalette::Text,
              StartsEmptyLine(properties) ? Font::ByTheKind : Font::Now) {
    const bool framed = properties.border == Border::Framed;
    if (properties.multiLine == MultiLine::Yes) {
        plainTextEdit_ = static_cast<QPlainTextEdit*>(&Widget());
        plainTextEdit_->setFrameShape(framed ? QFrame::StyledPanel : QFrame::NoFrame);
        plainTextEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plainTextEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plainTextEdit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        plainTextEdit_->setTabChangesFocus(true);  // Tab walks on, as in the run-time's box
        plainTextEdit_->document()->setDocumentMargin(kMultiLineMargin);
    } else {
        lineEdit_ = static_cast<QLineEdit*>(&Widget());
        lineEdit_->setFrame(framed);
        // The run-time's box writes its line at the top, not in the middle:
        // the units in boxes of different heights line up with the numbers.
        lineEdit_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    SetText(properties.text);
    if (StartsEmptyLine(properties)) static_cast<LineEdit*>(lineEdit_)->HoldFontUntilShown(ToQFont(properties.font));
}

std::string TextBox::Text() const {
    if (plainTextEdit_)
        return plainTextEdit_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
    return lineEdit_->text().toStdString();
}

void TextBox::SetText(std::string_view text) {
    if (plainTextEdit_) {
        static_cast<MultiLineEdit*>(plainTextEdit_)->SetText(ToQString(text));  // CR LF becomes one line break
        form_.TextWritten(*this, plainTextEdit_->toPlainText());
        return;
    }
    lineEdit_->setText(ToQString(text));
    lineEdit_->setCursorPosition(0);
    form_.TextWritten(*this, lineEdit_->text());
}

// Only Qt's widgets are held, which live and die with the form's window.
void TextBox::NameWithUnitOf(const TextBox& unit) {
    QWidget* box = &Widget();
    const QString ownName = box->accessibleName();
    const auto nameWith = [box, ownName](const QString& shown) {
        const QString unitText = shown.simplified();
        box->setAccessibleName(unitText.isEmpty() ? ownName : ownName + QStringLiteral(", ") + unitText);
    };
    if (QLineEdit* line = unit.lineEdit_) {
        QObject::connect(line, &QLineEdit::textChanged, box, nameWith);
        nameWith(line->text());
    } else {
        QPlainTextEdit* lines = unit.plainTextEdit_;
        QObject::connect(lines, &QPlainTextEdit::textChanged, box,
                         [lines, nameWith] { nameWith(lines->toPlainText()); });
        nameWith(lines->toPlainText());
    }
}

void TextBox::SelectAll() {
    if (plainTextEdit_) {
        plainTextEdit_->selectAll();
        return;
    }
    lineEdit_->selectAll();
}

}  // namespace qha::runtime::forms

// SPDX-License-Identifier: MIT
// The floor under the start-up figures: bare-window's plain Qt widgets with
// the calculator's texts, in its faces and sizes, at its controls' places,
// and nothing else of ours (no colours, picture, icon, frames drawn by us,
// accessible names or run-time layer). It lays out and draws the same glyphs
// qha-balun does, so what it costs over bare-window is what these texts in
// these faces cost Qt, fontconfig and FreeType; what qha-balun costs over it
// is everything else we do.
//
// Each control is given its face before its text, and an empty box keeps the
// application's face, as the form does, so no text is laid out in a face it
// is not drawn in.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <cmath>

#include "calc/CoaxTable.h"
#include "runtime/forms/look/FormFont.h"
#include "ui/HelpText.h"
#include "ui/LambdoraLayout.h"

namespace {

using qha::runtime::forms::Border;
using qha::runtime::forms::ControlKind;
using qha::runtime::forms::ControlProperties;
using qha::runtime::forms::Fallback;
using qha::runtime::forms::FormFont;

// The free faces the form falls back to where its own is not installed.
QFont FaceOf(const FormFont& font) {
    QFont face;
    face.setFamilies({font.fallback == Fallback::Narrow ? QStringLiteral("Liberation Sans Narrow")
                                                        : QStringLiteral("Liberation Sans")});
    face.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
    face.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    return face;
}

QString TextOf(const ControlProperties& control) {
    return QString::fromUtf8(control.text.data(), qsizetype(control.text.size()))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QWidget* Make(const ControlProperties& control) {
    const bool framed = control.border == Border::Framed;
    switch (control.kind) {
        case ControlKind::TextBox:
            if (control.multiLine == qha::runtime::forms::MultiLine::Yes) {
                auto* box = new QPlainTextEdit;
                box->setFrameShape(framed ? QFrame::StyledPanel : QFrame::NoFrame);
                box->document()->setDocumentMargin(2);
                box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // it wraps and has none
                box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                return box;
            } else {
                auto* box = new QLineEdit;
                box->setFrame(framed);
                return box;
            }
        case ControlKind::CommandButton: return new QPushButton;
        case ControlKind::ListBox: {
            auto* list = new QListWidget;
            list->setUniformItemSizes(true);  // one line a row, as the form's list
            return list;
        }
        default: return new QWidget;
    }
}

void Fill(QWidget* widget, const ControlProperties& control) {
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) box->setPlainText(TextOf(control));
    if (auto* box = qobject_cast<QLineEdit*>(widget)) box->setText(TextOf(control));
    if (auto* button = qobject_cast<QPushButton*>(widget)) button->setText(TextOf(control));
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        for (const auto& coax : qha::calc::CoaxTable)
            list->addItem(QString::fromUtf8(coax.listText.data(), qsizetype(coax.listText.size())));
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setFont(FaceOf(qha::runtime::forms::kDefaultFont));
    QWidget window;
    window.resize(470, 353);
    for (const ControlProperties& control : qha::ui::lambdora::kControls) {
        QWidget* widget = Make(control);
        widget->setParent(&window);
        widget->setGeometry(control.left.ToPixels(), control.top.ToPixels(), control.width.ToPixels(),
                            control.height.ToPixels());
        const bool emptyBox = control.kind == ControlKind::TextBox && control.text.empty();
        if (!emptyBox) widget->setFont(FaceOf(control.font));
        Fill(widget, control);
    }
    window.show();
    return application.exec();
}

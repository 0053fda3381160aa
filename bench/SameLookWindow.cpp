// SPDX-License-Identifier: MIT
// The second yardstick for start-up: what the window's look costs in plain
// Qt Widgets. The form's controls from its own table, with their places,
// texts, colours and fonts, the coax list, the picture and the window icon,
// and none of the run-time's controls (no cut-to-fit, accessibility,
// classic look or events); the images are read as the form reads them. Where this is slower than bare-window, the look
// is, not our code.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "calc/CoaxTable.h"
#include "runtime/forms/ToQString.h"
#include "runtime/forms/images/LoadIcon.h"
#include "runtime/forms/images/ReadImage.h"
#include "runtime/forms/look/FormFont.h"
#include "ui/LambdoraLayout.h"

namespace {

using qha::runtime::forms::ControlKind;
using qha::runtime::forms::ControlProperties;
using qha::runtime::forms::ToQString;

QWidget* PlainWidgetFor(const ControlProperties& row) {
    const QString text = ToQString(row.text);
    switch (row.kind) {
        case ControlKind::TextBox: {
            // The help's lines end in CR LF, one after the last.
            if (row.multiLine == qha::runtime::forms::MultiLine::Yes) {
                auto* box = new QPlainTextEdit(text.trimmed().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
                box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                box->setFrameShape(QFrame::NoFrame);
                return box;
            }
            auto* box = new QLineEdit(text);
            box->setFrame(row.border == qha::runtime::forms::Border::Framed);
            return box;
        }
        case ControlKind::CommandButton: return new QPushButton(text);
        case ControlKind::ListBox: {
            auto* list = new QListWidget;
            for (const auto& coax : qha::calc::CoaxTable) list->addItem(ToQString(coax.listText));
            return list;
        }
        case ControlKind::PictureBox: {
            auto* picture = new QLabel;
            picture->setPixmap(
                QPixmap::fromImage(qha::runtime::forms::ReadImage(QStringLiteral(":/LAMBDORA/matching-section.png"))));
            return picture;
        }
    }
    return new QWidget;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    const auto& form = qha::ui::LambdoraForm();
    window.setWindowTitle(ToQString(form.caption));
    window.resize(form.clientWidth.ToPixels(), form.clientHeight.ToPixels());
    QPalette windowPalette = window.palette();
    windowPalette.setColor(QPalette::Window, form.backColour.ToQColor());
    window.setPalette(windowPalette);
    window.setWindowIcon(qha::runtime::forms::LoadIcon(QStringLiteral(":/LAMBDORA/icon")));

    for (const ControlProperties& row : qha::ui::LambdoraControls()) {
        QWidget* widget = PlainWidgetFor(row);
        widget->setParent(&window);
        widget->setGeometry(row.left.ToPixels(), row.top.ToPixels(), row.width.ToPixels(), row.height.ToPixels());
        widget->setFont(qha::runtime::forms::ToQFont(row.font));
        QPalette palette = widget->palette();
        if (row.backColour)
            for (const auto role : {QPalette::Base, QPalette::Window})
                palette.setColor(role, row.backColour->ToQColor());
        if (row.foreColour)
            for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
                palette.setColor(role, row.foreColour->ToQColor());
        widget->setPalette(palette);
    }
    window.show();
    return application.exec();
}

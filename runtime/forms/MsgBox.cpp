// SPDX-License-Identifier: MIT
#include "runtime/forms/MsgBox.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QString>
#include <algorithm>
#include <utility>

#include "runtime/forms/Form.h"

namespace qha::runtime::forms {
namespace {

// A title bar centres the title between the window's icon on one side and
// up to three buttons on the other (Qt's own decorations on Wayland: 14 px
// text, 80 px of buttons and frame from the right edge); a box as narrow as
// a short report cuts "Project1" to "Proje". Room for the title and the
// buttons on both sides keeps it whole under any such title bar.
constexpr int kTitleBarTextPixels = 14;
constexpr int kTitleBarButtonsWidth = 80;

int WidthForTheTitle(const QMessageBox& box) {
    QFont font = box.font();
    font.setPixelSize(std::max(kTitleBarTextPixels, QFontInfo(font).pixelSize()));
    return QFontMetrics(font).horizontalAdvance(box.windowTitle()) + 2 * kTitleBarButtonsWidth;
}

// The message box sizes itself to its layout when shown, so the room goes
// into the layout: an empty item as wide as the title needs, across the top row.
void LeaveRoomForTheTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(WidthForTheTitle(box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum), 0, 0, 1,
                  grid->columnCount());
}

void ShowModalDialog(const MsgBoxCall& call) {
    const QMessageBox::Icon icon = call.style == MsgBoxStyle::Critical ? QMessageBox::Critical
                                                                       : QMessageBox::Information;
    QMessageBox box(icon, QString::fromStdString(call.title), QString::fromStdString(call.prompt), QMessageBox::Ok,
                    call.owner);
    box.setLayoutDirection(Qt::LeftToRight);  // English, as the form is, whatever the application's direction
    LeaveRoomForTheTitle(box);
    box.exec();
}

MsgBoxPresenter& Presenter() {
    static MsgBoxPresenter presenter = ShowModalDialog;
    return presenter;
}

int& OpenBoxes() {
    static int open = 0;
    return open;
}

int& BoxesShown() {
    static int shown = 0;
    return shown;
}

}  // namespace

void MsgBox(const Form& owner, std::string_view prompt, MsgBoxStyle style) {
    struct Open {
        Open() {
            ++OpenBoxes();
            ++BoxesShown();
        }
        ~Open() { --OpenBoxes(); }
    } open;
    Presenter()(MsgBoxCall{&owner.Widget(), owner.ProjectName(), std::string(prompt), style});
}

bool MessageBoxOpen() { return OpenBoxes() > 0; }

int MessageBoxesShown() { return BoxesShown(); }

MsgBoxPresenter SetMsgBoxPresenter(MsgBoxPresenter presenter) {
    if (!presenter) presenter = ShowModalDialog;
    return std::exchange(Presenter(), std::move(presenter));
}

}  // namespace qha::runtime::forms

// SPDX-License-Identifier: MIT
#include "MsgBox.h"

#include <QMessageBox>
#include <QString>
#include <utility>

#include "Form.h"

namespace qha::runtime::forms {
namespace {

void ShowModalDialog(const MsgBoxCall& call) {
    const QMessageBox::Icon icon =
        call.style == MsgBoxStyle::Critical ? QMessageBox::Critical : QMessageBox::Information;
    QMessageBox box(icon, QString::fromStdString(call.title), QString::fromStdString(call.prompt), QMessageBox::Ok,
                    call.owner);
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

}  // namespace

void MsgBox(const Form& owner, std::string_view prompt, MsgBoxStyle style) {
    struct Open {
        Open() { ++OpenBoxes(); }
        ~Open() { --OpenBoxes(); }
    } open;
    Presenter()(MsgBoxCall{&owner.Widget(), owner.ProjectName(), std::string(prompt), style});
}

bool MessageBoxOpen() { return OpenBoxes() > 0; }

MsgBoxPresenter SetMsgBoxPresenter(MsgBoxPresenter presenter) {
    if (!presenter) presenter = ShowModalDialog;
    return std::exchange(Presenter(), std::move(presenter));
}

}  // namespace qha::runtime::forms

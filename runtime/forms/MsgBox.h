// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace qha::runtime::forms {

class Form;

// The icon of a message box, with the run-time's style values.
enum class MsgBoxStyle { Critical = 16, Information = 64 };

// One message box as the program asks for it: always one OK button.
struct MsgBoxCall {
    QWidget* owner;      // the window it is modal to
    std::string title;   // the name of the owner form's project
    std::string prompt;  // lines joined by '\n'
    MsgBoxStyle style;
};

using MsgBoxPresenter = std::function<void(const MsgBoxCall&)>;

// Every message box of the program comes through here: the run-time's error
// report and the program's own messages. Modal to the owner form's window and
// titled with the name of its project; returns once the user has pressed OK.
void MsgBox(const Form& owner, std::string_view prompt, MsgBoxStyle style);

// Whether a message box of the program is open: from the moment MsgBox is
// called until it returns, through the dialog or the presenter put in its place.
bool MessageBoxOpen();

// How many message boxes the program has opened so far, closed ones too.
int MessageBoxesShown();

// Puts `presenter` in place of the real modal dialog (tests and the monkey
// use this to catch message boxes without one); an empty one restores the
// dialog. Returns the presenter it replaced.
MsgBoxPresenter SetMsgBoxPresenter(MsgBoxPresenter presenter);

}  // namespace qha::runtime::forms

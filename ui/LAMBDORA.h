// SPDX-License-Identifier: MIT
#pragma once

#include "calc/Module1.h"
#include "calc/ResultRow.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/controls/CommandButton.h"
#include "runtime/forms/controls/ListBox.h"
#include "runtime/forms/controls/PictureBox.h"
#include "runtime/forms/controls/TextBox.h"
#include "ui/BoundControl.h"
#include "ui/LambdoraLayout.h"

namespace qha::ui {

// The program's one form: type a frequency, pick a coax, press INCH or
// METRIC, read the length of one quarter-wave piece in the result row.
// Its four handlers are the program's own code; the calculator state is
// the process's one Module1, lent to the form.
class LAMBDORA final : public runtime::forms::Form {
public:
    explicit LAMBDORA(calc::Module1& module1);

    using TextBox = runtime::forms::TextBox;
    using CommandButton = runtime::forms::CommandButton;
    using ListBox = runtime::forms::ListBox;
    using PictureBox = runtime::forms::PictureBox;

    // The controls, one for each row of the control table (lambdora::kControls
    // in LambdoraLayout.h), each bound to its row by tab index and held to the
    // row's kind and name when this compiles (BoundControl).
    TextBox& Text1 = BoundControl<TextBox, 0, "Text1">(*this);                    // the help text
    TextBox& Text2 = BoundControl<TextBox, 1, "Text2">(*this);                    // FREQUENCY
    TextBox& Text3 = BoundControl<TextBox, 2, "Text3">(*this);                    // the frequency in MHz, the one input
    CommandButton& Command1 = BoundControl<CommandButton, 3, "Command1">(*this);  // INCH
    CommandButton& Command2 = BoundControl<CommandButton, 4, "Command2">(*this);  // METRIC
    ListBox& List1 = BoundControl<ListBox, 5, "List1">(*this);                    // the coax types
    TextBox& Text4 = BoundControl<TextBox, 6, "Text4">(*this);                    // SELECT 50 OHM COAX
    // The result row: the whole number, the remainder and their units.
    TextBox& Text5 = BoundControl<TextBox, 7, "Text5">(*this);
    TextBox& Text6 = BoundControl<TextBox, 8, "Text6">(*this);
    PictureBox& Picture1 = BoundControl<PictureBox, 9, "Picture1">(*this);  // the matching section
    TextBox& Text7 = BoundControl<TextBox, 10, "Text7">(*this);
    TextBox& Text8 = BoundControl<TextBox, 11, "Text8">(*this);

private:
    void Form_Load();
    void List1_Click();
    void Command1_Click();
    void Command2_Click();

    bool CoaxPicked();
    void ShowResultRow(const calc::ResultRow& row);
    void ReadyForFrequency();

    calc::Module1& module1_;
};

}  // namespace qha::ui

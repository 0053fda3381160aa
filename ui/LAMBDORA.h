// SPDX-License-Identifier: MIT
#pragma once

#include "calc/Module1.h"
#include "calc/ResultRow.h"
#include "runtime/forms/CommandButton.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/ListBox.h"
#include "runtime/forms/PictureBox.h"
#include "runtime/forms/TextBox.h"

namespace qha::ui {

// The program's one form: type a frequency, pick a coax, press INCH or
// METRIC, read the length of one quarter-wave piece in the result row.
// Its four handlers are the program's own code; the calculator state is
// the process's one Module1, lent to the form.
class LAMBDORA final : public runtime::forms::Form {
public:
    explicit LAMBDORA(calc::Module1& module1);

private:
    void Form_Load();
    void List1_Click();
    void Command1_Click();
    void Command2_Click();

    bool CoaxPicked();
    void ShowResultRow(const calc::ResultRow& row);
    void ReadyForFrequency();

    calc::Module1& module1_;

    runtime::forms::TextBox& Text3;  // the frequency in MHz, the one input
    runtime::forms::CommandButton& Command1;
    runtime::forms::CommandButton& Command2;
    runtime::forms::ListBox& List1;
    runtime::forms::TextBox& Text5;  // the result row: number, unit, number, unit
    runtime::forms::TextBox& Text7;
    runtime::forms::TextBox& Text6;
    runtime::forms::TextBox& Text8;
    runtime::forms::PictureBox& Picture1;
};

}  // namespace qha::ui

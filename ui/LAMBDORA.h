// SPDX-License-Identifier: MIT
#pragma once

#include "calc/Module1.h"
#include "calc/ResultRow.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/controls/CommandButton.h"
#include "runtime/forms/controls/ListBox.h"
#include "runtime/forms/controls/PictureBox.h"
#include "runtime/forms/controls/TextBox.h"
#include "ui/LambdoraLayout.h"

namespace qha::ui {

// The program's one form: type a frequency, pick a coax, press INCH or
// METRIC, read the length of one quarter-wave piece in the result row.
// Its four handlers are the program's own code; the calculator state is
// the process's one Module1, lent to the form.
class LAMBDORA final : public runtime::forms::Form {
public:
    explicit LAMBDORA(calc::Module1& module1);

    // The controls, typed and named as their rows of the table say: Text3 is
    // the frequency in MHz, the one input; Text5 to Text8 the result row.
#define QHA_CONTROL_MEMBER(tab, kind, name, ...) runtime::forms::kind& name = ControlAt<runtime::forms::kind>(tab);
    QHA_LAMBDORA_CONTROLS(QHA_CONTROL_MEMBER)
#undef QHA_CONTROL_MEMBER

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

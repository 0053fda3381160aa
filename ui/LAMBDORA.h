// SPDX-License-Identifier: MIT
#pragma once

#include "calc/Module1.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/ListBox.h"
#include "runtime/forms/PictureBox.h"

namespace qha::ui {

// The program's one form: type a frequency, pick a coax, press INCH or
// METRIC, read the length of one quarter-wave piece in the result row.
// The calculator state is the process's one Module1, lent to the form.
class LAMBDORA final : public runtime::forms::Form {
public:
    explicit LAMBDORA(calc::Module1& module1);

private:
    void Form_Load();

    calc::Module1& module1_;

    runtime::forms::ListBox& List1;
    runtime::forms::PictureBox& Picture1;
};

}  // namespace qha::ui

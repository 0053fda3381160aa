// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/Module1.h"
#include "runtime/forms/MsgBox.h"
#include "tests/monkey/Action.h"
#include "tests/monkey/ProgramModel.h"
#include "ui/LAMBDORA.h"

class QLineEdit;
class QListWidget;
class QWidget;

namespace qha::monkey {

// The real form LAMBDORA, freshly loaded and shown with its own calculator
// state, beside the model of what it should do. Each action is done to
// both: to the form through QTest's mouse and keys, to the model by its
// rules. Needs a QApplication with the project started.
class FormUnderTest {
public:
    FormUnderTest(bool decimalComma, ProgramModel::PlantedFault fault);
    ~FormUnderTest();
    FormUnderTest(const FormUnderTest&) = delete;
    FormUnderTest& operator=(const FormUnderTest&) = delete;

    bool Shown() const;  // false when the window never became active
    void Do(const Action& action);
    // How the form differs from the model now; empty when it does not.
    std::vector<std::string> Differences();
    const ProgramModel::Tally& tally() const;

private:
    QWidget& Widget(Control control) const;
    QLineEdit* LineEdit(Control control) const;
    QListWidget& List() const;
    QWidget& Focused() const;

    void ClickInto(Control box);
    void EnsureFocus(Control box);
    void TabTo(Control control);
    void SendKey(Key key);
    void TypeCharacter(QChar c);
    void ClickBelowRows(bool ctrl);

    calc::Module1 module1_;
    ProgramModel model_;
    std::vector<runtime::forms::MsgBoxCall> shown_;
    runtime::forms::MsgBoxPresenter previousPresenter_;
    std::unique_ptr<ui::LAMBDORA> form_;
    bool windowActive_ = false;
};

}  // namespace qha::monkey

// SPDX-License-Identifier: MIT
#include "ui/LAMBDORA.h"

#include <QWidget>

#include "calc/CoaxList.h"
#include "calc/QuarterWave.h"
#include "runtime/forms/MsgBox.h"
#include "runtime/forms/UserLocale.h"
#include "runtime/forms/images/LoadIcon.h"
#include "ui/LambdoraLayout.h"
#include "ui/Project1.h"

namespace qha::ui {

LAMBDORA::LAMBDORA(calc::Module1& module1) : Form(Project1(), LambdoraForm(), LambdoraControls()), module1_(module1) {
    // The form's images, from the resources built into the program.
    SetIcon(runtime::forms::LoadIcon(QStringLiteral(":/LAMBDORA/icon")));
    Picture1.SetPicture(QStringLiteral(":/LAMBDORA/matching-section.pixels"));

    OnLoad([this] { Form_Load(); });
    List1.OnClick([this] { List1_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    OnResumeAfterError([this] { ReadyForFrequency(); });

    // Tabbing through the result row, a number and its unit are two stops
    // apart, with the picture between: each number says its unit.
    Text5.NameWithUnitOf(Text7);
    Text6.NameWithUnitOf(Text8);

    // The run-time would start in the help text, first in the tab order;
    // a new user wants to type a frequency at once.
    ReadyForFrequency();
}

void LAMBDORA::Form_Load() { calc::FillCoaxList(List1); }

void LAMBDORA::List1_Click() { calc::SelectCoax(module1_, List1.ListIndex()); }

void LAMBDORA::Command1_Click() {
    if (!CoaxPicked()) return;
    ShowResultRow(calc::CalcInch(module1_, Text3.Text(), runtime::forms::UserNumerals()));
}

void LAMBDORA::Command2_Click() {
    if (!CoaxPicked()) return;
    ShowResultRow(calc::CalcMetric(module1_, Text3.Text(), runtime::forms::UserNumerals()));
}

// Until a coax is picked VF is 0 and every length would come out as 0, shown
// as if it were a result. Say so instead, before anything is read or stored.
bool LAMBDORA::CoaxPicked() {
    if (module1_.VF != 0.0f) return true;
    runtime::forms::MsgBox(*this, "Select a 50 ohm coax from the list first.",
                           runtime::forms::MsgBoxStyle::Information);
    List1.SetFocus();
    return false;
}

void LAMBDORA::ShowResultRow(const calc::ResultRow& row) {
    Text5.SetText(row.whole);
    Text6.SetText(row.remainder);
    Text7.SetText(row.wholeUnit);
    Text8.SetText(row.remainderUnit);
}

void LAMBDORA::ReadyForFrequency() {
    Text3.SetFocus();
    Text3.SelectAll();
}

}  // namespace qha::ui

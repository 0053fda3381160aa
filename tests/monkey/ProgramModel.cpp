// SPDX-License-Identifier: MIT
#include "tests/monkey/ProgramModel.h"

#include "tests/model/ReferenceModel.h"

namespace qha::monkey {
namespace {

std::string Description(int number) {
    switch (number) {
        case model::kOverflow: return "Overflow";
        case model::kDivisionByZero: return "Division by zero";
        case model::kTypeMismatch: return "Type mismatch";
    }
    return "error " + std::to_string(number) + " is not one this program raises";
}

// The result row is written by the program, which shows each text from its start.
void Show(LineEditModel& box, const std::string& text) {
    box.Set(QString::fromStdString(text));
    box.MoveTo(0);
}

}  // namespace

ProgramModel::ProgramModel(bool decimalComma, PlantedFault fault) : decimalComma_(decimalComma), fault_(fault) {
    // At start: the frequency box has the focus and its text is selected.
    text3_.Set(QStringLiteral("137.500"));
    text3_.SelectAll();
    Show(text5_, "00");
    Show(text6_, "00.0");
}

LineEditModel* ProgramModel::editable(Control box) {
    switch (box) {
        case Control::Text3: return &text3_;
        case Control::Text5: return &text5_;
        case Control::Text6: return &text6_;
        case Control::Text7: return &text7_;
        case Control::Text8: return &text8_;
        default: return nullptr;
    }
}

const LineEditModel* ProgramModel::lineEdit(Control box) const {
    return const_cast<ProgramModel*>(this)->editable(box);
}

// Leaving a line edit drops its selection and puts the cursor back at the
// start, which the box shows without the focus; tabbing into one selects
// all of it, the cursor at the start. The list has a current row only while
// it has the focus: the picked one, or none, so that the first arrow key
// picks the first row.
void ProgramModel::FocusTo(Control control, FocusReason reason) {
    if (control == focus_) return;
    if (LineEditModel* left = editable(focus_)) left->MoveTo(0);
    if (focus_ == Control::List1) currentRow_ = -1;
    focus_ = control;
    if (LineEditModel* entered = editable(control); entered && reason == FocusReason::Tab && !entered->HasSelection())
        entered->SelectAllFromTheStart();
    if (control == Control::List1) currentRow_ = selectedRow_;
}

void ProgramModel::Tab(bool forward) {
    const int next = (static_cast<int>(focus_) + (forward ? 1 : kControlCount - 1)) % kControlCount;
    FocusTo(static_cast<Control>(next), FocusReason::Tab);
}

void ProgramModel::ClickedInto(Control box, std::optional<int> cursorWhereClicked) {
    FocusTo(box, FocusReason::Mouse);
    if (LineEditModel* edit = editable(box); edit && cursorWhereClicked) edit->MoveTo(*cursorWhereClicked);
}

void ProgramModel::Typed(QChar c) {
    if (LineEditModel* edit = editable(focus_)) edit->Insert(QString(c));
}

void ProgramModel::KeyInFocus(Key key) {
    switch (key) {
        case Key::Tab: Tab(true); return;
        case Key::Backtab: Tab(false); return;
        case Key::Escape: return;  // no cancel button, no dialog
        case Key::Enter:           // the focused button's own key; no default button
            if (focus_ == Control::Command1 || focus_ == Control::Command2) Press(focus_);
            return;
        default: break;
    }
    if (focus_ == Control::List1) {
        if (key == Key::Up || key == Key::Down || key == Key::Home || key == Key::End) ListKey(key);
        if (key == Key::Space && currentRow_ >= 0 && selectedRow_ != currentRow_) SelectRow(currentRow_);
        return;
    }
    if (focus_ == Control::Command1 || focus_ == Control::Command2) {
        if (key == Key::Space) Press(focus_);
        return;
    }
    LineEditModel* edit = editable(focus_);
    if (!edit) return;
    switch (key) {
        case Key::Home: edit->MoveTo(0); break;
        case Key::End: edit->MoveTo(int(edit->text.size())); break;
        case Key::SelectAll: edit->SelectAll(); break;
        case Key::Backspace: edit->Backspace(); break;
        case Key::Space: edit->Insert(QStringLiteral(" ")); break;
        default: break;  // Up and Down move nothing in one line
    }
}

void ProgramModel::SetText(Control box, const QString& text) {
    if (LineEditModel* edit = editable(box)) edit->Set(text);
}

// A click on a row selects it; Ctrl+click on the selected row clears the
// selection (a Click with no row), on another row selects that one.
void ProgramModel::ClickRow(int row, bool ctrl) {
    FocusTo(Control::List1, FocusReason::Mouse);
    currentRow_ = row;
    if (ctrl && selectedRow_ == row) {
        SelectRow(-1);
    } else if (selectedRow_ != row) {
        SelectRow(row);
    }
}

void ProgramModel::ClickBelowRows() { FocusTo(Control::List1, FocusReason::Mouse); }

void ProgramModel::ListKey(Key key) {
    int next = 0;  // from no current row every key goes to the first
    if (currentRow_ >= 0) {
        switch (key) {
            case Key::Up: next = std::max(0, currentRow_ - 1); break;
            case Key::Down: next = std::min(kRows - 1, currentRow_ + 1); break;
            case Key::End: next = kRows - 1; break;
            default: next = 0; break;
        }
    }
    if (next == currentRow_) return;
    currentRow_ = next;
    if (selectedRow_ != next) SelectRow(next);
}

// List1's Click: the position is kept as a single; only a row of the table
// changes the velocity factor, so clearing the selection keeps the last one.
void ProgramModel::SelectRow(int row) {
    ++tally_.picks;
    selectedRow_ = row;
    variables_.CoaxIndex = static_cast<float>(row);
    if (row >= 0 && row < kRows) variables_.VF = calc::CoaxTable[static_cast<std::size_t>(row)].velocityFactor;
    if (row < 0 && fault_ == PlantedFault::CtrlClickForgetsTheCoax) variables_.VF = 0.0f;
}

void ProgramModel::Press(Control button) { Calculate(button == Control::Command1); }

void ProgramModel::Calculate(bool inch) {
    tally_.longestFrequency = std::max(tally_.longestFrequency, int(text3_.text.size()));
    if (variables_.VF == 0.0f) {
        ++tally_.noCoax;
        messages_.push_back({false, "Select a 50 ohm coax from the list first."});
        FocusTo(Control::List1, FocusReason::Program);
        return;
    }
    const model::Parsed parsed = model::ParseFrequency(text3_.text.toStdString(), decimalComma_);
    if (!parsed.ok) {
        ReportError(parsed.error);
        return;
    }
    std::array<std::string, 4> texts;
    if (inch) {
        const model::InchOutcome outcome = model::InchFromFrequency(parsed.value, variables_.VF);
        variables_.Freq = outcome.freq;
        variables_.Length = outcome.length;
        if (outcome.failedCheck != model::Check::length) {
            variables_.Feet = outcome.feet;
            variables_.Inches = outcome.inches;
        }
        if (outcome.error != model::kNoError) {
            ReportError(outcome.error);
            return;
        }
        texts = outcome.texts;
    } else {
        const model::MetricOutcome outcome = model::MetricFromFrequency(parsed.value, variables_.VF);
        variables_.Freq = outcome.freq;
        variables_.Length = outcome.length;
        if (outcome.error != model::kNoError) {
            ReportError(outcome.error);
            return;
        }
        texts = outcome.texts;
    }
    ++tally_.results;
    // Whole number, remainder, then their units.
    Show(text5_, texts[0]);
    Show(text6_, texts[1]);
    Show(text7_, texts[2]);
    Show(text8_, texts[3]);
}

void ProgramModel::ReportError(int number) {
    ++(number == model::kOverflow         ? tally_.errors6
       : number == model::kDivisionByZero ? tally_.errors11
                                          : tally_.errors13);
    messages_.push_back({true, "Run-time error '" + std::to_string(number) + "':\n\n" + Description(number)});
    ReadyForFrequency();
}

void ProgramModel::ReadyForFrequency() {
    FocusTo(Control::Text3, FocusReason::Program);
    text3_.SelectAll();
}

std::vector<Message> ProgramModel::TakeMessages() { return std::exchange(messages_, {}); }

}  // namespace qha::monkey

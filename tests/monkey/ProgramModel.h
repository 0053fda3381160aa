// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/CoaxTable.h"
#include "tests/monkey/Action.h"
#include "tests/monkey/LineEditModel.h"

namespace qha::monkey {

// The calculator's six singles, as the model keeps them.
struct Variables {
    float Freq = 0.0f, Length = 0.0f, Feet = 0.0f, Inches = 0.0f, VF = 0.0f, CoaxIndex = 0.0f;
};

// A message box as the program should show it.
struct Message {
    bool critical;  // the run-time's error report; otherwise information
    std::string prompt;
    bool operator==(const Message&) const = default;
};

enum class FocusReason { Mouse, Tab, Program };

// A small model of the program's rules, written from what the program is
// for and sharing no code with it: the numbers come from the MPFR model,
// the event rules are written out here.
//  - A pick in the list (a change of its selection) stores the position in
//    CoaxIndex and, for a row of the table, its velocity factor in VF.
//  - INCH or METRIC while VF is 0 says "Select a 50 ohm coax from the list
//    first." and puts the focus in the list; nothing else changes.
//  - Otherwise the frequency box is read and calculated; what a failed step
//    stored before it stays stored; a run-time error is reported as
//    "Run-time error 'N':", an empty line and its description, no result
//    box changes, and the focus goes back to the frequency box with its
//    text selected. Without an error the four texts fill the result row.
//  - Space or Enter with the focus on INCH or METRIC presses it.
//  - Nothing else runs code of the program's: typing, Enter elsewhere,
//    Escape, Tab, other boxes and resizing change no calculation.
// Besides these, the model keeps what it must know of the controls to tell
// where a key goes and what the frequency box holds.
class ProgramModel {
public:
    // A wrong rule planted in the model, so a test can see the monkey catch
    // and shrink a difference.
    enum class PlantedFault { None, CtrlClickForgetsTheCoax };

    explicit ProgramModel(bool decimalComma, PlantedFault fault = PlantedFault::None);

    void FocusTo(Control control, FocusReason reason);
    void Tab(bool forward);
    // A click into a text box puts the cursor where the mouse was; the model
    // takes that place from the box, being no judge of fonts.
    void ClickedInto(Control box, std::optional<int> cursorWhereClicked);
    void Typed(QChar c);  // a character typed where the focus is
    void KeyInFocus(Key key);
    void SetText(Control box, const QString& text);
    void ClickRow(int row, bool ctrl);
    void ClickBelowRows();
    void Press(Control button);

    // How often each rule came into play, to tell a run that tried them all.
    struct Tally {
        int picks = 0, noCoax = 0, results = 0;
        int errors6 = 0, errors11 = 0, errors13 = 0;
        int longestFrequency = 0;  // UTF-16 units the frequency box held at a press
    };
    const Tally& tally() const { return tally_; }

    // The messages shown since the last call, taken.
    std::vector<Message> TakeMessages();

    const Variables& variables() const { return variables_; }
    Control focus() const { return focus_; }
    // Text3 and the result boxes Text5 to Text8; nullptr for the others,
    // whose text the model does not follow.
    const LineEditModel* lineEdit(Control box) const;
    int selectedRow() const { return selectedRow_; }
    int currentRow() const { return currentRow_; }

    // The coax list's rows: the coax table's.
    static constexpr int kRows = static_cast<int>(calc::CoaxTable.size());

private:
    LineEditModel* editable(Control box);
    void SelectRow(int row);  // the list's selection changes: its Click
    void ListKey(Key key);
    void Calculate(bool inch);
    void ReportError(int number);
    void ReadyForFrequency();

    bool decimalComma_;
    PlantedFault fault_;
    Variables variables_;
    Control focus_ = Control::Text3;
    LineEditModel text3_, text5_, text6_, text7_, text8_;
    int selectedRow_ = -1;  // none
    int currentRow_ = -1;   // where the arrow keys start from; none until a pick
    std::vector<Message> messages_;
    Tally tally_;
};

}  // namespace qha::monkey

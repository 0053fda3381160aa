// SPDX-License-Identifier: MIT
// LAMBDORA's events, driven as a user would with QTest's mouse and keys, or
// as a screen reader would through the accessibility interface: one row per
// sequence of actions, with what the window and the calculator state must
// show afterwards.
#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calc/CoaxList.h"
#include "calc/CoaxTable.h"
#include "tests/known/KnownResults.h"
#include "tests/ui/LambdoraFixture.h"

namespace qha::test {
namespace {

using runtime::forms::MsgBoxStyle;

// Drives the LAMBDORA form through scripted user steps and checks the result boxes, the message
// boxes, the focus and the values in module1. Small factory functions build steps without touching
// the window; a step acts only when its run is called with the fixture of the current test. The
// sequence table chains such steps, and one parametrised test runs a row's steps in order and
// compares the end state; a second does the same for the known results, and single tests run steps
// by hand. The fixture carries what outlives a step: the recorded message boxes and the remembered
// pictures. Steps depend on the focus, selection and pending clicks left by those before them, so
// their order matters.
class Driver;
// Building an Action does nothing to the window, so one object can be copied into several
// sequences and run repeatedly. The label goes into SCOPED_TRACE, which makes a failure name the
// step it came from.
struct Action {
    std::string what;
    std::function<void(Driver&)> run;
};

// The part of a message box that differs between sequences. Title and owner are the same for each
// box and are checked apart, in EndsAsExpected.
struct Box {
    MsgBoxStyle style;
    std::string prompt;
    bool operator==(const Box&) const = default;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the
// type it prints. A style other than Critical prints as "information".
void PrintTo(const Box& box, std::ostream* out) {
    *out << (box.style == MsgBoxStyle::Critical ? "critical " : "information ") << '"' << box.prompt << '"';
}

// Members follow the box numbers, not the order in which a result reads: numbers are in text5 and
// text6, their units in text7 and text8. Shown, InchRow and MetricRow fill it by position and rely
// on this order.
struct Row {
    std::string text5, text6, text7, text8;
    bool operator==(const Row&) const = default;
};

// Prints each number beside its unit, hence 5, 7, 6, 8: the inch row for 28.5 and list row 3 comes
// out as [6 | feet | 10.86316 | inches].
void PrintTo(const Row& row, std::ostream* out) {
    *out << '[' << row.text5 << " | " << row.text7 << " | " << row.text6 << " | " << row.text8 << ']';
}

// The result boxes before the first successful calculation. Sequences that end in an error without
// an earlier result expect it too, because a failed press leaves the boxes alone.
const Row kStartRow{"00", "00.0", "", ""};
const Box kNoCoax{MsgBoxStyle::Information, "Select a 50 ohm coax from the list first."};
// Prompts are compared as whole strings, so the blank line between error number and description is
// part of what is expected.
const Box kTypeMismatch{MsgBoxStyle::Critical, "Run-time error '13':\n\nType mismatch"};
const Box kDivisionByZero{MsgBoxStyle::Critical, "Run-time error '11':\n\nDivision by zero"};
const Box kOverflow{MsgBoxStyle::Critical, "Run-time error '6':\n\nOverflow"};

// One table row: the steps and the state expected after the last of them. The row, the boxes and
// the focus are compared in each sequence; an optional member left unset is not checked.
struct Sequence {
    const char* name;
    std::vector<Action> actions;
    Row row;                 // Text5, Text6, Text7, Text8 afterwards
    std::vector<Box> boxes;  // every message box, in order
    const char* focus;       // where the focus is afterwards
    // Unset means "not checked", which differs from 0.0f: that demands that no factor has been
    // stored yet.
    std::optional<float> vf = std::nullopt;
    // Zero is ambiguous here: module1.CoaxIndex holds 0 before the first pick and also after
    // picking the first row. Use picked to tell the two apart. After a Ctrl+click that clears the
    // selection it is -1.
    std::optional<float> coaxIndex = std::nullopt;
    std::optional<float> freq = std::nullopt;
    std::optional<int> picked = std::nullopt;  // the row the list shows picked, -1 for none
    // Boxes drawn afterwards exactly as RememberTheRow saw them.
    std::vector<const char*> looksAsRemembered = {};
};

// Keeps failure output to the sequence's name; the callables inside have no useful printed form.
void PrintTo(const Sequence& sequence, std::ostream* out) { *out << sequence.name; }

// GoogleTest makes a new fixture object for each test, so recorded boxes and remembered pictures
// never leak from one sequence into the next. The members are public because the steps are lambdas
// outside the class.
class Driver : public LambdoraFixture {
public:
    QListWidget& List() { return As<QListWidget>("List1"); }
    std::vector<std::string> ListTexts() {
        std::vector<std::string> texts;
        for (int row = 0; row < List().count(); ++row) texts.push_back(List().item(row)->text().toStdString());
        return texts;
    }
    // Null when no widget of the application has the keyboard focus. The key steps pass the result
    // straight to QTest, so they need an active window with a focused control.
    QWidget* Focus() { return QApplication::focusWidget(); }
    Row Shown() {
        return {As<QLineEdit>("Text5").text().toStdString(), As<QLineEdit>("Text6").text().toStdString(),
                As<QLineEdit>("Text7").text().toStdString(), As<QLineEdit>("Text8").text().toStdString()};
    }
    // Collects over the whole test, so a sequence's expected boxes must list those from all its
    // steps, not just the last.
    MsgBoxRecorder boxes;
    // Keyed by control name. Remembering again overwrites the earlier picture, so a comparison is
    // against the latest one.
    std::map<std::string, QImage> remembered;  // what a box was drawn as
};

// Expected texts come from the table itself, so a new or reordered coax needs no change here. What
// is tested is that the list shows the table, in its order.
std::vector<std::string> CoaxTableTexts() {
    std::vector<std::string> texts;
    for (const calc::CoaxType& coax : calc::CoaxTable) texts.emplace_back(coax.listText);
    return texts;
}

// The list is looked up when the step runs, not when it is built, since the table of sequences
// exists before any form does.
Action Pick(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return {(modifiers ? "ctrl+click row " : "click row ") + std::to_string(row), [=](Driver& d) {
                QListWidget& list = d.List();
                // visualItemRect gives the place relative to the visible part of the list; for a
                // row scrolled out of view the click would miss.
                list.scrollToItem(list.item(row));
                // Item views take mouse events on their viewport, and the row's rectangle is in
                // the viewport's coordinates, so the click must go there and not to the list
                // widget.
                QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers,
                                  list.visualItemRect(list.item(row)).center());
            }};
}
// On the row already picked this clears the selection: Pick(1) then CtrlPick(1) leaves CoaxIndex
// at -1 while VF keeps the factor of row 1.
Action CtrlPick(int row) { return Pick(row, Qt::ControlModifier); }

// A click in the list's empty space under its last row, scrolled to the end.
Action ClickBelowRows() {
    return {"click below the rows", [](Driver& d) {
                QListWidget& list = d.List();
                list.scrollToBottom();
                const QRect last = list.visualItemRect(list.item(list.count() - 1));
                // Three pixels under the last row's bottom edge: near enough to fit in a small
                // gap, yet on no row.
                const QPoint below(last.center().x(), last.bottom() + 3);
                // Without free space the click would fall outside the viewport and the test would
                // prove nothing. ASSERT leaves only this lambda, with the failure recorded.
                ASSERT_LT(below.y(), list.viewport()->height()) << "no room below the rows";
                QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, below);
            }};
}

// The lambda keeps the pointer, not a copy of the name, so pass a string literal or something else
// that outlives the step. The same holds for the other factories that take a const char*.
Action Press(const char* button) {
    return {std::string("press ") + button, [=](Driver& d) { QTest::mouseClick(&d.W(button), Qt::LeftButton); }};
}
// Must be defined above kSequences: objects at namespace scope in one source file are initialised
// from top to bottom, and the table copies these steps.
const Action Inch = Press("Command1");
const Action Metric = Press("Command2");

// The accessibility interface is how screen readers and test robots act on
// the window: a modal message box keeps mouse and keys from the form, not it.
QAccessibleInterface* Accessible(QWidget& widget) {
    // Null if Qt has no interface for the widget. The failure is recorded here, but the null is
    // still returned, so callers must test it before use. Qt keeps ownership of the interface; do
    // not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    if (!accessible) ADD_FAILURE() << "no accessible interface for " << widget.objectName().toStdString();
    return accessible;
}

// The button's press action: it shows the button down and clicks it 100 ms later.
Action AccessiblePress(const char* button) {
    return {std::string("accessible press of ") + button, [=](Driver& d) {
                QAccessibleInterface* accessible = Accessible(d.W(button));
                ASSERT_TRUE(accessible && accessible->actionInterface());
                // Returns before the click has happened. The click needs a running event loop, so
                // follow this step with LetPressesLand when its effect, or the lack of one, has to
                // be seen.
                accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            }};
}
const Action AccessibleInch = AccessiblePress("Command1");
const Action AccessibleMetric = AccessiblePress("Command2");

// A list row's toggle action: picks the row, or lets it go.
Action AccessibleToggle(int row) {
    return {"accessible toggle of row " + std::to_string(row), [=](Driver& d) {
                QAccessibleInterface* list = Accessible(d.List());
                ASSERT_TRUE(list && list->tableInterface());
                // A list is a table of one column to the accessibility interface, so the list row
                // is the table row and the column is 0.
                QAccessibleInterface* cell = list->tableInterface()->cellAt(row, 0);
                ASSERT_TRUE(cell && cell->actionInterface());
                cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            }};
}

// A new frequency through the box's editable text, with no key pressed.
Action AccessibleFrequency(const char* text) {
    return {std::string("accessible text \"") + text + "\" into Text3", [=](Driver& d) {
                QAccessibleInterface* box = Accessible(d.W("Text3"));
                ASSERT_TRUE(box && box->editableTextInterface() && box->textInterface());
                // Replaces from 0 to the current length, so nothing of the old text remains,
                // whatever its length was.
                box->editableTextInterface()->replaceText(0, box->textInterface()->characterCount(),
                                                          QString::fromUtf8(text));
            }};
}

// Every press action still pending has clicked by then.
Action LetPressesLand() {
    // 300 ms against the 100 ms a press takes to click leaves room for a slow machine. qWait keeps
    // the event loop running; a plain sleep would hold the click back as well.
    return {"wait for pending presses", [](Driver&) { QTest::qWait(300); }};
}

// Runs `opens`, which opens a message box, and `behind` while that first box is open.
Action BehindTheMessage(Action opens, std::vector<Action> behind) {
    // `opens` has to show its message before its run returns, as a mouse click on a button does.
    // An accessibility press would not do, since its click comes later, after the hook has been
    // removed.
    std::string what = opens.what + ", and behind its message:";
    // Gives labels such as "press Command1, and behind its message: accessible press of
    // Command1;".
    for (const Action& action : behind) what += " " + action.what + ";";
    return {what, [=](Driver& d) {
                bool ran = false;
                d.boxes.WhileOpen([&] {
                    // exchange returns the old value: false for the first box, which goes on, and
                    // true for a later one, which returns at once. Should a step behind the
                    // message open a second box, the steps are not started again inside it.
                    if (std::exchange(ran, true)) return;
                    for (const Action& action : behind) {
                        SCOPED_TRACE(action.what);
                        action.run(d);
                    }
                });
                opens.run(d);
                // The hook refers to the local `ran`, so it must be taken off before this lambda
                // returns; a box opened by a later step would otherwise use a dead variable.
                d.boxes.WhileOpen(nullptr);
                // If no message opened, the steps behind it never ran, and the sequence could pass
                // without testing them.
                EXPECT_TRUE(ran) << "no message box opened";
            }};
}

// Clicks into a box, selects what is there and types over it.
Action Type(const char* box, std::string text) {
    return {"type \"" + text + "\" into " + box, [=](Driver& d) {
                QWidget& widget = d.W(box);
                QTest::mouseClick(&widget, Qt::LeftButton);
                // Selecting the old text first makes the typing replace it; otherwise the new
                // characters would be inserted into it.
                QTest::keyClick(&widget, Qt::Key_A, Qt::ControlModifier);
                if (!text.empty()) {
                    QTest::keyClicks(&widget, QString::fromStdString(text));
                } else {
                    // Typing an empty string sends no keys and would leave the old text standing,
                    // so the selection is deleted instead.
                    QTest::keyClick(&widget, Qt::Key_Delete);
                }
            }};
}
Action Frequency(std::string text) { return Type("Text3", std::move(text)); }

// Types where the focus is, over whatever is selected there.
Action TypeHere(const char* text) {
    // Tests that an earlier step left the right text selected. After the report on "abc", typing
    // "137.5" gives 137.5 only if "abc" is selected; if it were not, the digits would be added to
    // it.
    return {std::string("type \"") + text + "\" where the focus is",
            [=](Driver& d) { QTest::keyClicks(d.Focus(), QString::fromUtf8(text)); }};
}

// A click in the middle of a box.
Action ClickInto(const char* box) {
    return {std::string("click into ") + box, [=](Driver& d) { QTest::mouseClick(&d.W(box), Qt::LeftButton); }};
}

Action SelectAllHere() {
    return {"Ctrl+A", [](Driver& d) { QTest::keyClick(d.Focus(), Qt::Key_A, Qt::ControlModifier); }};
}

// Grabs the four result boxes as they are drawn now.
Action RememberTheRow() {
    // A picture also catches what text() cannot: which part of a long text is scrolled into view,
    // and any highlight left behind. Run it after a press, while the focus is on a button and none
    // of the four boxes is being edited.
    return {"remember how the result row looks", [](Driver& d) {
                for (const char* box : {"Text5", "Text6", "Text7", "Text8"})
                    d.remembered[box] = d.W(box).grab().toImage();
            }};
}

Action Key(Qt::Key key, int times = 1, const char* what = "key") {
    return {std::string(what) + " x" + std::to_string(times), [=](Driver& d) {
                // The focus is read anew for each key because Tab moves it; with the widget
                // fetched once, the second Tab would go to a control that no longer has the focus.
                for (int i = 0; i < times; ++i) QTest::keyClick(d.Focus(), key);
            }};
}
// Starting in Text3, one Tab reaches Command1, two Command2 and three List1. Twelve go once round
// the window and end where they began, so adding a control to the tab order changes the sequences
// that use Tab(12).
Action Tab(int times) { return Key(Qt::Key_Tab, times, "Tab"); }
// After a pick the focus is in List1, so one step back is Command2 and two are Command1.
Action Backtab(int times) { return Key(Qt::Key_Backtab, times, "Shift+Tab"); }
// The list starts with nothing picked, so the first Down picks row 0 and Down(2) ends on row 1.
Action Down(int times = 1) { return Key(Qt::Key_Down, times, "Down"); }
Action Enter() { return Key(Qt::Key_Return, 1, "Enter"); }
Action Escape() { return Key(Qt::Key_Escape, 1, "Escape"); }
// Qt reports the keypad's Enter as Key_Enter and the main one as Key_Return. A button that handled
// only one of them would pass with Enter() and fail here.
Action KeypadEnter() {
    return {"keypad Enter", [](Driver& d) { QTest::keyClick(d.Focus(), Qt::Key_Enter, Qt::KeypadModifier); }};
}
Action End() { return Key(Qt::Key_End, 1, "End"); }

// Index 0 is the whole feet for Text5 and index 1 the remaining inches for Text6; the units go to
// Text7 and Text8.
Row InchRow(const known::KnownResult& known) {
    return {std::string(known.inch[0]), std::string(known.inch[1]), "feet", "inches"};
}
// The same layout with whole meters and the remaining centimetres.
Row MetricRow(const known::KnownResult& known) {
    return {std::string(known.metric[0]), std::string(known.metric[1]), "meters", "cm"};
}

const Row kRg58Inch = InchRow(known::kWeatherSatelliteRg58);
const Row kRg58Metric = MetricRow(known::kWeatherSatelliteRg58);
const std::vector<const char*> kResultRow{"Text5", "Text6", "Text7", "Text8"};
constexpr float kRg58 = known::kWeatherSatelliteRg58.velocityFactor;
// The table index is the list row, so this is the factor that Pick(1) must store; the one below
// belongs to Pick(3).
constexpr float kRg58Foam = calc::CoaxTable[1].velocityFactor;
constexpr float kRg8Foam = calc::CoaxTable[3].velocityFactor;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// clang-format off
const Sequence kSequences[] = {
    // What a new user does first.
    {.name = "InchAtOnceAsksForACoax", .actions = {Inch},
     .row = kStartRow, .boxes = {kNoCoax}, .focus = "List1", .vf = 0.0f, .coaxIndex = 0.0f, .freq = 0.0f},
    {.name = "MetricAtOnceAsksForACoax", .actions = {Metric},
     .row = kStartRow, .boxes = {kNoCoax}, .focus = "List1", .vf = 0.0f, .coaxIndex = 0.0f, .freq = 0.0f},
    {.name = "NoCoaxComesBeforeReadingAZero", .actions = {Frequency("0"), Inch},
     .row = kStartRow, .boxes = {kNoCoax}, .focus = "List1", .vf = 0.0f, .coaxIndex = 0.0f, .freq = 0.0f},
    {.name = "Rg58Inch", .actions = {Pick(0), Inch},
     .row = kRg58Inch, .boxes = {}, .focus = "Command1", .vf = kRg58, .coaxIndex = 0.0f, .freq = 137.5f},
    {.name = "Rg58InchThenMetricReplacesAllFour", .actions = {Pick(0), Inch, Metric},
     .row = kRg58Metric, .boxes = {}, .focus = "Command2", .vf = kRg58, .coaxIndex = 0.0f, .freq = 137.5f},

    // The list: a Click on every change of selection, and only then.
    {.name = "FirstDownAfterTabbingInPicksTheFirstRow", .actions = {Tab(3), Down(), Inch},
     .row = kRg58Inch, .boxes = {}, .focus = "Command1", .vf = kRg58, .coaxIndex = 0.0f},
    {.name = "SecondDownPicksTheSecondRow", .actions = {Tab(3), Down(2)},
     .row = kStartRow, .boxes = {}, .focus = "List1", .vf = kRg58Foam, .coaxIndex = 1.0f},
    {.name = "TabbingRoundTheWindowPicksNothing", .actions = {Tab(12), Inch},
     .row = kStartRow, .boxes = {kNoCoax}, .focus = "List1", .vf = 0.0f, .coaxIndex = 0.0f},
    {.name = "CtrlClickClearsTheSelectionNotTheFactor", .actions = {Pick(1), CtrlPick(1)},
     .row = kStartRow, .boxes = {}, .focus = "List1", .vf = kRg58Foam, .coaxIndex = -1.0f},
    {.name = "AfterCtrlClickTheLastFactorStillCounts", .actions = {Pick(0), CtrlPick(0), Inch},
     .row = kRg58Inch, .boxes = {}, .focus = "Command1", .vf = kRg58, .coaxIndex = -1.0f},
    {.name = "APickShowsNothingUntilAPress", .actions = {Pick(0), Inch, Pick(3)},
     .row = kRg58Inch, .boxes = {}, .focus = "List1", .vf = kRg8Foam, .coaxIndex = 3.0f},
    {.name = "AClickBelowTheRowsKeepsThePick", .actions = {Pick(1), ClickBelowRows()},
     .row = kStartRow, .boxes = {}, .focus = "List1", .vf = kRg58Foam, .coaxIndex = 1.0f},

    // Bad input: reported, nothing shown changes, the program goes on.
    {.name = "LettersAreATypeMismatch", .actions = {Pick(0), Frequency("abc"), Inch},
     .row = kStartRow, .boxes = {kTypeMismatch}, .focus = "Text3", .vf = kRg58, .coaxIndex = 0.0f, .freq = 0.0f},
    {.name = "EmptyIsATypeMismatch", .actions = {Pick(0), Frequency(""), Metric},
     .row = kStartRow, .boxes = {kTypeMismatch}, .focus = "Text3", .vf = kRg58, .coaxIndex = 0.0f, .freq = 0.0f},
    {.name = "ZeroDividesByZero", .actions = {Pick(0), Frequency("0"), Inch},
     .row = kStartRow, .boxes = {kDivisionByZero}, .focus = "Text3", .vf = kRg58, .coaxIndex = 0.0f, .freq = 0.0f},
    {.name = "BeyondTheSingleRangeOverflows", .actions = {Pick(0), Frequency("1e39"), Metric},
     .row = kStartRow, .boxes = {kOverflow}, .focus = "Text3", .vf = kRg58},
    {.name = "AnErrorLeavesTheLastResultShown", .actions = {Pick(0), Inch, Frequency("abc"), Metric},
     .row = kRg58Inch, .boxes = {kTypeMismatch}, .focus = "Text3", .vf = kRg58, .coaxIndex = 0.0f, .freq = 137.5f},
    {.name = "AfterAnErrorTheFrequencyIsReadyToRetype",
     .actions = {Pick(0), Frequency("abc"), Inch, TypeHere("137.5"), Inch},
     .row = kRg58Inch, .boxes = {kTypeMismatch}, .focus = "Command1", .vf = kRg58, .coaxIndex = 0.0f, .freq = 137.5f},
    {.name = "ACommaIsNoDecimalMarkInTheCLocale", .actions = {Pick(0), Frequency("145,5"), Inch},
     .row = kStartRow, .boxes = {kTypeMismatch}, .focus = "Text3"},

    // While a message box is open nothing of the form runs, by any route,
    // then or once it is closed: the modal box stops mouse and keys, the form
    // stops presses and picks through the accessibility interface.
    {.name = "PressesBehindTheNoCoaxMessageOpenNoOther",
     .actions = {BehindTheMessage(Inch, {AccessibleInch, LetPressesLand(), AccessibleInch, LetPressesLand(),
                                         AccessibleMetric, LetPressesLand()})},
     .row = kStartRow, .boxes = {kNoCoax}, .focus = "List1", .vf = 0.0f, .freq = 0.0f, .picked = -1},
    {.name = "APressBehindTheMessageDoesNotRunOnceItIsClosed",
     .actions = {BehindTheMessage(Inch, {AccessibleInch}), LetPressesLand()},
     .row = kStartRow, .boxes = {kNoCoax}, .focus = "List1", .vf = 0.0f, .freq = 0.0f, .picked = -1},
    {.name = "AFrequencyChangedBehindTheReportChangesNoResult",
     .actions = {Pick(0), Inch, Frequency("abc"),
                 BehindTheMessage(Metric, {AccessibleFrequency("145"), AccessibleMetric, LetPressesLand()})},
     .row = kRg58Inch, .boxes = {kTypeMismatch}, .focus = "Text3", .vf = kRg58, .freq = 137.5f, .picked = 0},
    {.name = "AFrequencyChangedBehindTheReportCalculatesNothingAfterwards",
     .actions = {Pick(0), Frequency("abc"), BehindTheMessage(Inch, {AccessibleFrequency("137.5"), AccessibleInch}),
                 LetPressesLand()},
     .row = kStartRow, .boxes = {kTypeMismatch}, .focus = "Text3", .vf = kRg58, .freq = 0.0f, .picked = 0},
    {.name = "APickBehindTheNoCoaxMessageIsTakenBack",
     .actions = {BehindTheMessage(Inch, {AccessibleToggle(0), AccessibleInch, LetPressesLand()}), LetPressesLand()},
     .row = kStartRow, .boxes = {kNoCoax}, .focus = "List1", .vf = 0.0f, .coaxIndex = 0.0f, .picked = -1},
    {.name = "AnotherPickBehindTheReportIsTakenBack",
     .actions = {Pick(1), Frequency("abc"), BehindTheMessage(Inch, {AccessibleToggle(3)}), LetPressesLand()},
     .row = kStartRow, .boxes = {kTypeMismatch}, .focus = "Text3", .vf = kRg58Foam, .coaxIndex = 1.0f, .picked = 1},
    {.name = "OnceTheMessageIsClosedTheSameRouteWorks",
     .actions = {BehindTheMessage(Inch, {AccessibleInch}), LetPressesLand(), AccessibleToggle(0), AccessibleInch,
                 LetPressesLand()},
     .row = kRg58Inch, .boxes = {kNoCoax}, .focus = "List1", .vf = kRg58, .freq = 137.5f, .picked = 0},
    {.name = "OnceTheReportIsClosedAMouseClickWorks",
     .actions = {Pick(0), Frequency("abc"), BehindTheMessage(Inch, {AccessibleInch}), LetPressesLand(),
                 TypeHere("137.5"), Inch},
     .row = kRg58Inch, .boxes = {kTypeMismatch}, .focus = "Command1", .vf = kRg58, .freq = 137.5f, .picked = 0},

    // Only the buttons calculate.
    {.name = "TypingAndEnterCalculateNothing", .actions = {Pick(0), Frequency("145"), Enter(), Escape()},
     .row = kStartRow, .boxes = {}, .focus = "Text3", .vf = kRg58, .coaxIndex = 0.0f, .freq = 0.0f},
    {.name = "EnterOnAButtonPressesIt", .actions = {Pick(0), Backtab(2), Enter()},
     .row = kRg58Inch, .boxes = {}, .focus = "Command1", .vf = kRg58, .coaxIndex = 0.0f, .freq = 137.5f},
    {.name = "KeypadEnterOnMetricPressesIt", .actions = {Pick(0), Backtab(1), KeypadEnter()},
     .row = kRg58Metric, .boxes = {}, .focus = "Command2", .vf = kRg58, .coaxIndex = 0.0f, .freq = 137.5f},
    {.name = "EnterOnAButtonAsksForACoaxFirst", .actions = {Tab(1), Enter()},
     .row = kStartRow, .boxes = {kNoCoax}, .focus = "List1", .vf = 0.0f, .freq = 0.0f},
    {.name = "EscapeOnAButtonPressesNothing", .actions = {Pick(0), Backtab(2), Escape()},
     .row = kStartRow, .boxes = {}, .focus = "Command1", .vf = kRg58, .coaxIndex = 0.0f, .freq = 0.0f},
    {.name = "EditingOtherBoxesChangesNoCalculation",
     .actions = {Pick(0), Type("Text1", "x"), Type("Text2", "9"), Type("Text5", "77"), Type("Text8", "yards"), Inch},
     .row = kRg58Inch, .boxes = {}, .focus = "Command1", .vf = kRg58, .coaxIndex = 0.0f, .freq = 137.5f},

    // A box that had the focus shows the start of its result again once the
    // focus leaves, however it was scrolled meanwhile.
    {.name = "ATabRoundLeavesTheInchRowAsShown", .actions = {Frequency("28.5"), Pick(3), Inch, RememberTheRow(), Tab(12)},
     .row = {"6", "10.86316", "feet", "inches"}, .boxes = {}, .focus = "Command1", .looksAsRemembered = kResultRow},
    {.name = "ATabRoundLeavesTheMetricRowAsShown", .actions = {Pick(0), Metric, RememberTheRow(), Tab(12)},
     .row = kRg58Metric, .boxes = {}, .focus = "Command2", .looksAsRemembered = kResultRow},
    {.name = "EndInTheRemainderThenAClickElsewhere",
     .actions = {Pick(0), Metric, RememberTheRow(), ClickInto("Text6"), End(), ClickInto("Text3")},
     .row = kRg58Metric, .boxes = {}, .focus = "Text3", .looksAsRemembered = {"Text6"}},
    {.name = "SelectAllInTheRemainderThenAClickElsewhere",
     .actions = {Pick(0), Metric, RememberTheRow(), ClickInto("Text6"), SelectAllHere(), ClickInto("Text3")},
     .row = kRg58Metric, .boxes = {}, .focus = "Text3", .looksAsRemembered = {"Text6"}},
    {.name = "EndInAnExponentRemainderThenAClickElsewhere",
     .actions = {Frequency("137500000"), Pick(4), Inch, RememberTheRow(), ClickInto("Text6"), End(), ClickInto("Text3")},
     .row = {"0", "1.610182E-05", "feet", "inches"}, .boxes = {}, .focus = "Text3", .looksAsRemembered = {"Text6"}},
    {.name = "EndInTheInchRemainderThenAClickElsewhere",
     .actions = {Pick(0), Inch, RememberTheRow(), ClickInto("Text6"), End(), ClickInto("Text3")},
     .row = kRg58Inch, .boxes = {}, .focus = "Text3", .looksAsRemembered = {"Text6"}},
};
// clang-format on

class EventSequence : public Driver, public ::testing::WithParamInterface<Sequence> {};

// Checks are made only after the last step, so a sequence tests its end state; what happened
// between shows in the recorded boxes. Mostly EXPECT is used, so one run reports several
// differences.
TEST_P(EventSequence, EndsAsExpected) {
    const Sequence& sequence = GetParam();
    for (const Action& action : sequence.actions) {
        // The label lasts for one turn of the loop, so the checks after the loop are not blamed on
        // the last step.
        SCOPED_TRACE(action.what);
        action.run(*this);
    }

    EXPECT_EQ(Shown(), sequence.row);

    std::vector<Box> seen;
    for (const auto& call : boxes.calls()) {
        seen.push_back({call.style, call.prompt});
        EXPECT_EQ(call.title, "Project1");
        EXPECT_EQ(call.owner, &form->Widget());
    }
    // Compares count, order and content together; an empty expected list therefore demands that no
    // message box was opened.
    EXPECT_EQ(seen, sequence.boxes);

    EXPECT_EQ(FocusName(), sequence.focus);
    // After a reported error the frequency must be selected whole, ready to be typed over.
    // Sequences that end in Text3 without a box, such as TypingAndEnterCalculateNothing, got there
    // by a click or by typing, where no selection is promised.
    if (std::string_view(sequence.focus) == "Text3" && !sequence.boxes.empty()) {
        auto& frequency = As<QLineEdit>("Text3");
        EXPECT_EQ(frequency.selectedText(), frequency.text()) << "the frequency is not selected to retype";
    }
    // Tests whether a value was given, not whether it is zero: an expected 0.0f is still compared.
    if (sequence.vf) {
        EXPECT_EQ(module1.VF, *sequence.vf);
    }
    if (sequence.coaxIndex) {
        EXPECT_EQ(module1.CoaxIndex, *sequence.coaxIndex);
    }
    if (sequence.freq) {
        // Exact comparison is sound because the expected frequencies, 0 and 137.5, have exact
        // binary float values.
        EXPECT_EQ(module1.Freq, *sequence.freq);
    }
    if (sequence.picked) {
        // Asks Qt's selection model, not module1.CoaxIndex, so a list that shows one row while the
        // program has stored another is noticed.
        const QModelIndexList picked = List().selectionModel()->selectedIndexes();
        EXPECT_EQ(picked.isEmpty() ? -1 : picked.front().row(), *sequence.picked);
        // The line above looks at the first selected row only, so a second one would otherwise go
        // unseen.
        EXPECT_LE(picked.size(), 1);
    }
    // A reported error must not close the form: the program goes on.
    EXPECT_TRUE(form->Widget().isVisible());
    for (const char* box : sequence.looksAsRemembered) {
        // operator[] below would insert an empty image for an unknown name and report a drawing
        // difference; this stops first and names the forgotten RememberTheRow step.
        ASSERT_TRUE(remembered.contains(box)) << box << " was never remembered";
        EXPECT_TRUE(W(box).grab().toImage() == remembered[box]) << box << " is drawn otherwise than after the press";
    }
}

// The row's name becomes the end of the test's name, as in
// Lambdora/EventSequence.EndsAsExpected/Rg58Inch. GoogleTest wants these unique and made of
// letters and digits, so a new row's name must be too.
INSTANTIATE_TEST_SUITE_P(Lambdora, EventSequence, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

// Each known result as a user gets it: type the frequency, pick the coax,
// press INCH, then METRIC.
class KnownResultShown : public Driver, public ::testing::WithParamInterface<known::KnownResult> {};

TEST_P(KnownResultShown, AfterInchAndAfterMetric) {
    const known::KnownResult& known = GetParam();
    for (const Action& action : {Frequency(std::string(known.frequency)), Pick(known.coax), Inch}) {
        SCOPED_TRACE(action.what);
        action.run(*this);
    }
    EXPECT_EQ(Shown(), InchRow(known));
    EXPECT_EQ(FocusName(), "Command1");
    // Pressed with the INCH result still shown and nothing retyped, so numbers and units must all
    // be replaced from the same input.
    Metric.run(*this);
    EXPECT_EQ(Shown(), MetricRow(known));
    EXPECT_EQ(FocusName(), "Command2");
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(module1.VF, known.velocityFactor);
    // CoaxIndex is a float in module1; small whole row numbers convert to it exactly.
    EXPECT_EQ(module1.CoaxIndex, static_cast<float>(known.coax));
}

INSTANTIATE_TEST_SUITE_P(Lambdora, KnownResultShown, ::testing::ValuesIn(known::kKnownResults),
                         [](const auto& info) { return std::string(info.param.name); });

using LambdoraEvents = Driver;

TEST_F(LambdoraEvents, StartsReadyForAFrequency) {
    EXPECT_EQ(FocusName(), "Text3");
    // The preset frequency is selected whole, so a user's first digits replace it.
    EXPECT_EQ(As<QLineEdit>("Text3").selectedText(), "137.500");
    EXPECT_EQ(ListTexts(), CoaxTableTexts());
    EXPECT_TRUE(List().selectedItems().isEmpty());
    // Still zero although the box already shows 137.500: the text is read at a press, not when the
    // form opens or the text changes.
    EXPECT_EQ(module1.Freq, 0.0f);
    EXPECT_EQ(module1.Length, 0.0f);
    EXPECT_EQ(module1.Feet, 0.0f);
    EXPECT_EQ(module1.Inches, 0.0f);
    EXPECT_EQ(module1.VF, 0.0f);
    EXPECT_EQ(module1.CoaxIndex, 0.0f);
    EXPECT_TRUE(boxes.calls().empty());
}

// Filling the real list again empties it first, and picks nothing.
TEST_F(LambdoraEvents, FillCoaxListEmptiesTheListThenAppendsTheTableInOrder) {
    // Gives the refill a selection to drop; without a pick first, the checks for "nothing
    // selected" would hold anyway.
    Pick(3).run(*this);
    calc::FillCoaxList(form->List1);
    EXPECT_EQ(ListTexts(), CoaxTableTexts());
    // The program's view of the list and Qt's own selection are checked separately, since both
    // have to be cleared.
    EXPECT_EQ(form->List1.ListIndex(), -1);
    EXPECT_TRUE(List().selectedItems().isEmpty());
}

// A failed step keeps what the steps before it stored: a failed conversion
// changes nothing, a division by zero has stored Freq and Length already.
TEST_F(LambdoraEvents, AFailedStepKeepsWhatWasStoredBeforeIt) {
    Pick(0).run(*this);
    Inch.run(*this);
    // A copy of the whole state, not a reference: the presses that follow change module1, and the
    // old values are needed for comparison.
    const calc::Module1 afterInch = module1;
    Frequency("abc").run(*this);
    Metric.run(*this);
    // "abc" fails in the conversion, before the first store, so the four values are still those of
    // the INCH press.
    EXPECT_EQ(module1.Freq, afterInch.Freq);
    EXPECT_EQ(module1.Length, afterInch.Length);
    EXPECT_EQ(module1.Feet, afterInch.Feet);
    EXPECT_EQ(module1.Inches, afterInch.Inches);

    Frequency("0").run(*this);
    Inch.run(*this);
    EXPECT_EQ(module1.Freq, 0.0f);
    // Dividing by the zero frequency gives infinity, which is stored before the error is raised;
    // that is why Length changes while Feet and Inches keep their old values.
    EXPECT_EQ(module1.Length, kInfinity);
    EXPECT_EQ(module1.Feet, afterInch.Feet);  // the split never ran
    EXPECT_EQ(module1.Inches, afterInch.Inches);
}

TEST_F(LambdoraEvents, InchThenMetricKeepsTheInchSplit) {
    Pick(0).run(*this);
    Inch.run(*this);
    const float feet = module1.Feet;
    const float inches = module1.Inches;
    Metric.run(*this);
    EXPECT_EQ(module1.Feet, feet);
    EXPECT_EQ(module1.Inches, inches);
    // Shows that METRIC did run; otherwise the unchanged feet and inches could come from a press
    // that did nothing.
    EXPECT_EQ(As<QLineEdit>("Text7").text(), "meters");
}

// The real modal dialog behind the seam, as a user sees it.
TEST_F(LambdoraEvents, TheReportIsAModalCriticalBoxWithOneOk) {
    Pick(0).run(*this);
    Frequency("abc").run(*this);

    // The second callable gets the dialog while it is open, and the result tells whether there was
    // one. Without checking it, the expectations inside might never have run.
    const bool opened = WithTheRealMessageBox([&] { Inch.run(*this); },
                                              [](QMessageBox& box) {
                                                  EXPECT_EQ(box.windowTitle(), "Project1");
                                                  EXPECT_EQ(box.text(), "Run-time error '13':\n\nType mismatch");
                                                  EXPECT_EQ(box.icon(), QMessageBox::Critical);
                                                  // ASSERT, because front() in the next check needs a
                                                  // button to exist.
                                                  ASSERT_EQ(box.buttons().size(), 1);
                                                  EXPECT_EQ(box.standardButton(box.buttons().front()), QMessageBox::Ok);
                                              });

    EXPECT_TRUE(opened) << "no modal message box";
    // The offscreen platform has no window manager to give the form back
    // its activation once the dialog is gone; on a desktop it comes back.
    EXPECT_EQ(form->Widget().focusWidget(), &W("Text3"));
    // A window remembers its focus widget while inactive, but the application as a whole has one
    // only in an active window, so the window is activated before the application's focus is
    // checked.
    QApplication::setActiveWindow(&form->Widget());
    EXPECT_EQ(FocusName(), "Text3");
    // The refused text stays in the box, selected, so that it can be typed over.
    EXPECT_EQ(As<QLineEdit>("Text3").selectedText(), "abc");
    EXPECT_EQ(As<QLineEdit>("Text5").text(), "00");
}

// Counts visible boxes only: a dialog that has been closed can still exist as a hidden top-level
// widget.
int OpenMessageBoxes() {
    int open = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        open += qobject_cast<QMessageBox*>(window) && window->isVisible();
    return open;
}

// The real modal dialog runs an event loop of its own: presses through the
// accessibility interface click while it is open, and one pending as it
// closes clicks after. Neither runs a handler.
TEST_F(LambdoraEvents, PressesBehindTheRealDialogRunNothing) {
    // Should a press open a dialog after all, close it, so that the test ends.
    int closedByWatchdog = 0;
    // Declared after the counter its callback writes to, so the timer is destroyed first and
    // cannot fire into a dead variable.
    QTimer watchdog;
    watchdog.callOnTimeout([&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                // Ends the dialog's own event loop, so the call that opened it returns and the
                // test can fail instead of hanging.
                box->done(QMessageBox::Ok);
                ++closedByWatchdog;
            }
        }
    });
    // The waits below add up to 3 x 200 + 300 = 900 ms, so in a good run the watchdog never fires.
    // Raise this value if the waits grow.
    watchdog.start(3000);

    // A count that cannot occur, so the check for 1 also fails if the code inside the dialog never
    // ran.
    int openBehind = -1;
    const bool opened = WithTheRealMessageBox(
        [&] { Inch.run(*this); },
        [&](QMessageBox&) {
            for (const Action& press : {AccessibleInch, AccessibleMetric, AccessibleInch}) {
                press.run(*this);
                // Longer than the 100 ms a press needs, so each click lands while the dialog is
                // open and before the next press starts.
                QTest::qWait(200);
            }
            openBehind = OpenMessageBoxes();
            AccessibleMetric.run(*this);  // still pending when the box closes
        });
    // Gives the press left pending at closing time its chance to click, now that no modal dialog
    // stands in front of the form.
    QTest::qWait(300);
    watchdog.stop();

    EXPECT_TRUE(opened) << "no modal message box";
    // The one is the dialog that INCH opened itself; a handler run by a press behind it would have
    // added another.
    EXPECT_EQ(openBehind, 1);
    EXPECT_EQ(OpenMessageBoxes(), 0);
    EXPECT_EQ(closedByWatchdog, 0);
    EXPECT_EQ(As<QLineEdit>("Text5").text(), "00");
    EXPECT_EQ(module1.VF, 0.0f);
}

}  // namespace
}  // namespace qha::test

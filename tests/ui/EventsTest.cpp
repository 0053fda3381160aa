// SPDX-License-Identifier: MIT
// LAMBDORA's events, driven as a user would with QTest's mouse and keys:
// one row per sequence of actions, with what the window and the calculator
// state must show afterwards.
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>

#include "LambdoraFixture.h"

namespace qha::test {
namespace {

using runtime::forms::MsgBoxStyle;

class Driver;
struct Action {
    std::string what;
    std::function<void(Driver&)> run;
};

struct Box {
    MsgBoxStyle style;
    std::string prompt;
    bool operator==(const Box&) const = default;
};

void PrintTo(const Box& box, std::ostream* out) {
    *out << (box.style == MsgBoxStyle::Critical ? "critical " : "information ") << '"' << box.prompt << '"';
}

struct Row {
    std::string text5, text6, text7, text8;
    bool operator==(const Row&) const = default;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << '[' << row.text5 << " | " << row.text7 << " | " << row.text6 << " | " << row.text8 << ']';
}

const Row kStartRow{"00", "00.0", "", ""};
const Box kNoCoax{MsgBoxStyle::Information, "Select a 50 ohm coax from the list first."};
const Box kTypeMismatch{MsgBoxStyle::Critical, "Run-time error '13':\n\nType mismatch"};
const Box kDivisionByZero{MsgBoxStyle::Critical, "Run-time error '11':\n\nDivision by zero"};
const Box kOverflow{MsgBoxStyle::Critical, "Run-time error '6':\n\nOverflow"};

struct Sequence {
    const char* name;
    std::vector<Action> actions;
    Row row;                 // Text5, Text6, Text7, Text8 afterwards
    std::vector<Box> boxes;  // every message box, in order
    const char* focus;       // where the focus is afterwards
    std::optional<float> vf = std::nullopt;
    std::optional<float> coaxIndex = std::nullopt;
    std::optional<float> freq = std::nullopt;
};

void PrintTo(const Sequence& sequence, std::ostream* out) { *out << sequence.name; }

class Driver : public LambdoraFixture {
public:
    QListWidget& List() { return As<QListWidget>("List1"); }
    QWidget* Focus() { return QApplication::focusWidget(); }
    MsgBoxRecorder boxes;
};

Action Pick(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return {(modifiers ? "ctrl+click row " : "click row ") + std::to_string(row), [=](Driver& d) {
                QListWidget& list = d.List();
                list.scrollToItem(list.item(row));
                QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, list.visualItemRect(list.item(row)).center());
            }};
}
Action CtrlPick(int row) { return Pick(row, Qt::ControlModifier); }

// A click in the list's empty space under its last row, scrolled to the end.
Action ClickBelowRows() {
    return {"click below the rows", [](Driver& d) {
                QListWidget& list = d.List();
                list.scrollToBottom();
                const QRect last = list.visualItemRect(list.item(list.count() - 1));
                const QPoint below(last.center().x(), last.bottom() + 3);
                ASSERT_LT(below.y(), list.viewport()->height()) << "no room below the rows";
                QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, below);
            }};
}

Action Press(const char* button) {
    return {std::string("press ") + button, [=](Driver& d) { QTest::mouseClick(&d.W(button), Qt::LeftButton); }};
}
const Action Inch = Press("Command1");
const Action Metric = Press("Command2");

// Clicks into a box, selects what is there and types over it.
Action Type(const char* box, const char* text) {
    return {std::string("type \"") + text + "\" into " + box, [=](Driver& d) {
                QWidget& widget = d.W(box);
                QTest::mouseClick(&widget, Qt::LeftButton);
                QTest::keyClick(&widget, Qt::Key_A, Qt::ControlModifier);
                if (*text) {
                    QTest::keyClicks(&widget, QString::fromUtf8(text));
                } else {
                    QTest::keyClick(&widget, Qt::Key_Delete);
                }
            }};
}
Action Frequency(const char* text) { return Type("Text3", text); }

// Types where the focus is, over whatever is selected there.
Action TypeHere(const char* text) {
    return {std::string("type \"") + text + "\" where the focus is",
            [=](Driver& d) { QTest::keyClicks(d.Focus(), QString::fromUtf8(text)); }};
}

Action Key(Qt::Key key, int times = 1, const char* what = "key") {
    return {std::string(what) + " x" + std::to_string(times), [=](Driver& d) {
                for (int i = 0; i < times; ++i) QTest::keyClick(d.Focus(), key);
            }};
}
Action Tab(int times) { return Key(Qt::Key_Tab, times, "Tab"); }
Action Backtab(int times) { return Key(Qt::Key_Backtab, times, "Shift+Tab"); }
Action Down(int times = 1) { return Key(Qt::Key_Down, times, "Down"); }
Action Enter() { return Key(Qt::Key_Return, 1, "Enter"); }
Action Escape() { return Key(Qt::Key_Escape, 1, "Escape"); }

const Row kRg58Inch{"1", "2.169601", "feet", "inches"};
const Row kRg58Metric{"0", "35.990786447525", "meters", "cm"};
constexpr float kRg58 = 0.66f;
constexpr float kRg58Foam = 0.79f;
constexpr float kRg8Foam = 0.8f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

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
    {.name = "Rg8GivesTheSameAsRg58", .actions = {Pick(2), Inch},
     .row = kRg58Inch, .boxes = {}, .focus = "Command1", .vf = kRg58, .coaxIndex = 2.0f},
    {.name = "Foam145Inch", .actions = {Frequency("145"), Pick(1), Inch},
     .row = {"1", "4.083311", "feet", "inches"}, .boxes = {}, .focus = "Command1", .vf = kRg58Foam},
    {.name = "Foam145Metric", .actions = {Frequency("145"), Pick(1), Metric},
     .row = {"0", "40.8516089344025", "meters", "cm"}, .boxes = {}, .focus = "Command2"},
    {.name = "Mini435", .actions = {Frequency("435"), Pick(4), Inch},
     .row = {"0", "5.089655", "feet", "inches"}, .boxes = {}, .focus = "Command1"},
    {.name = "Mini1MHzIsExact", .actions = {Frequency("1"), Pick(4), Inch},
     .row = {"184", "6", "feet", "inches"}, .boxes = {}, .focus = "Command1"},
    {.name = "NegativeFrequencyRoundsDown", .actions = {Frequency("-145"), Pick(0), Inch},
     .row = {"-2", "10.56331", "feet", "inches"}, .boxes = {}, .focus = "Command1"},
    {.name = "NegativeFrequencyMetric", .actions = {Frequency("-145"), Pick(0), Metric},
     .row = {"-1", "65.8708077716827", "meters", "cm"}, .boxes = {}, .focus = "Command2"},
    {.name = "TinyFrequencyHugeLength", .actions = {Frequency("1E-30"), Pick(0), Inch},
     .row = {"1.6236E+32", "0", "feet", "inches"}, .boxes = {}, .focus = "Command1"},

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

    // Only the buttons calculate.
    {.name = "TypingAndEnterCalculateNothing", .actions = {Pick(0), Frequency("145"), Enter(), Escape()},
     .row = kStartRow, .boxes = {}, .focus = "Text3", .vf = kRg58, .coaxIndex = 0.0f, .freq = 0.0f},
    {.name = "EnterOnAButtonPressesNothing", .actions = {Pick(0), Backtab(2), Enter()},
     .row = kStartRow, .boxes = {}, .focus = "Command1", .vf = kRg58, .coaxIndex = 0.0f, .freq = 0.0f},
    {.name = "EditingOtherBoxesChangesNoCalculation",
     .actions = {Pick(0), Type("Text1", "x"), Type("Text2", "9"), Type("Text5", "77"), Type("Text8", "yards"), Inch},
     .row = kRg58Inch, .boxes = {}, .focus = "Command1", .vf = kRg58, .coaxIndex = 0.0f, .freq = 137.5f},
};

class EventSequence : public Driver, public ::testing::WithParamInterface<Sequence> {};

TEST_P(EventSequence, EndsAsExpected) {
    const Sequence& sequence = GetParam();
    for (const Action& action : sequence.actions) {
        SCOPED_TRACE(action.what);
        action.run(*this);
    }

    const Row shown{As<QLineEdit>("Text5").text().toStdString(), As<QLineEdit>("Text6").text().toStdString(),
                    As<QLineEdit>("Text7").text().toStdString(), As<QLineEdit>("Text8").text().toStdString()};
    EXPECT_EQ(shown, sequence.row);

    std::vector<Box> seen;
    for (const auto& call : boxes.calls()) {
        seen.push_back({call.style, call.prompt});
        EXPECT_EQ(call.title, "Project1");
        EXPECT_EQ(call.owner, &form->Widget());
    }
    EXPECT_EQ(seen, sequence.boxes);

    EXPECT_EQ(FocusName(), sequence.focus);
    if (std::string_view(sequence.focus) == "Text3" && !sequence.boxes.empty()) {
        auto& frequency = As<QLineEdit>("Text3");
        EXPECT_EQ(frequency.selectedText(), frequency.text()) << "the frequency is not selected to retype";
    }
    if (sequence.vf) {
        EXPECT_EQ(module1.VF, *sequence.vf);
    }
    if (sequence.coaxIndex) {
        EXPECT_EQ(module1.CoaxIndex, *sequence.coaxIndex);
    }
    if (sequence.freq) {
        EXPECT_EQ(module1.Freq, *sequence.freq);
    }
    EXPECT_TRUE(form->Widget().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Lambdora, EventSequence, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

using LambdoraEvents = Driver;

TEST_F(LambdoraEvents, StartsReadyForAFrequency) {
    EXPECT_EQ(FocusName(), "Text3");
    EXPECT_EQ(As<QLineEdit>("Text3").selectedText(), "137.500");
    QListWidget& list = List();
    ASSERT_EQ(list.count(), 5);
    const char* const coax[] = {"RG 58", "RG 58 foam", "RG 8", "RG 8 foam", "RG 8x mini"};
    for (int row = 0; row < 5; ++row) EXPECT_EQ(list.item(row)->text().toStdString(), coax[row]);
    EXPECT_TRUE(list.selectedItems().isEmpty());
    EXPECT_EQ(module1.Freq, 0.0f);
    EXPECT_EQ(module1.Length, 0.0f);
    EXPECT_EQ(module1.Feet, 0.0f);
    EXPECT_EQ(module1.Inches, 0.0f);
    EXPECT_EQ(module1.VF, 0.0f);
    EXPECT_EQ(module1.CoaxIndex, 0.0f);
    EXPECT_TRUE(boxes.calls().empty());
}

// A failed step keeps what the steps before it stored: a failed conversion
// changes nothing, a division by zero has stored Freq and Length already.
TEST_F(LambdoraEvents, AFailedStepKeepsWhatWasStoredBeforeIt) {
    Pick(0).run(*this);
    Inch.run(*this);
    const calc::Module1 afterInch = module1;
    Frequency("abc").run(*this);
    Metric.run(*this);
    EXPECT_EQ(module1.Freq, afterInch.Freq);
    EXPECT_EQ(module1.Length, afterInch.Length);
    EXPECT_EQ(module1.Feet, afterInch.Feet);
    EXPECT_EQ(module1.Inches, afterInch.Inches);

    Frequency("0").run(*this);
    Inch.run(*this);
    EXPECT_EQ(module1.Freq, 0.0f);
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
    EXPECT_EQ(As<QLineEdit>("Text7").text(), "meters");
}

// The real modal dialog behind the seam, as a user sees it.
TEST_F(LambdoraEvents, TheReportIsAModalCriticalBoxWithOneOk) {
    const runtime::forms::MsgBoxPresenter recorder = runtime::forms::SetMsgBoxPresenter({});  // the real one
    Pick(0).run(*this);
    Frequency("abc").run(*this);

    bool inspected = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no modal message box";
        inspected = true;
        EXPECT_EQ(box->windowTitle(), "Project1");
        EXPECT_EQ(box->text(), "Run-time error '13':\n\nType mismatch");
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        ASSERT_EQ(box->buttons().size(), 1);
        EXPECT_EQ(box->standardButton(box->buttons().front()), QMessageBox::Ok);
        QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
    });
    Inch.run(*this);
    runtime::forms::SetMsgBoxPresenter(recorder);

    EXPECT_TRUE(inspected);
    // The offscreen platform has no window manager to give the form back
    // its activation once the dialog is gone; on a desktop it comes back.
    EXPECT_EQ(form->Widget().focusWidget(), &W("Text3"));
    QApplication::setActiveWindow(&form->Widget());
    EXPECT_EQ(FocusName(), "Text3");
    EXPECT_EQ(As<QLineEdit>("Text3").selectedText(), "abc");
    EXPECT_EQ(As<QLineEdit>("Text5").text(), "00");
}

}  // namespace
}  // namespace qha::test

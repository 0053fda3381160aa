// SPDX-License-Identifier: MIT
// A multi-line box given its text while hidden: read whole at once, by
// every reader, and shown and typed into from the text's start.
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <functional>
#include <string>

#include "runtime/forms/controls/MultiLineEdit.h"

#include <gtest/gtest.h>

namespace qha {
namespace {

using runtime::forms::MultiLineEdit;

// Drives a box through tables of named cases, each run by one parameterised test. The first table
// sets the text before, after or between showing and hiding, and returns the expected cursor
// position, which the test then proves by typing a letter there. The second leaves the window
// unshown and compares the text each kind of reader gets. Both tables measure against this one
// string, so its line breaks and length matter to the expected values.
const QString kHelp = QStringLiteral("First line of help\nsecond line, long enough to wrap in a narrow box\nthird");

// Asks for the whole range, from 0 to the reported character count. A missing interface gives a
// marker text, so the comparison fails readably instead of dereferencing null.
QString AccessibleText(MultiLineEdit& box) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
    if (!accessible || !accessible->textInterface()) return QStringLiteral("<no text interface>");
    return accessible->textInterface()->text(0, accessible->textInterface()->characterCount());
}

// Each row must leave the box visible, since the test asserts that before it types.
struct HeldCursorCase {
    const char* name;
    // Sets kHelp in some order with showing the box; returns the cursor
    // position the person should then find.
    std::function<int(QWidget& window, MultiLineEdit& box)> setAndShow;
};

// GoogleTest finds this by argument lookup and prints the row's name in place of the raw bytes of
// the struct.
void PrintTo(const HeldCursorCase& row, std::ostream* out) { *out << row.name; }

const HeldCursorCase kHeldCursors[] = {
    {"SetWhileTheWindowIsHidden",
     [](QWidget& window, MultiLineEdit& box) {
         box.SetText(kHelp);
         window.show();
         return 0;
     }},
    {"SetTwiceWhileHidden",
     [](QWidget& window, MultiLineEdit& box) {
         // Must leave no trace: the later text replaces it, neither appended to it nor shown after
         // it.
         box.SetText(QStringLiteral("an older text"));
         box.SetText(kHelp);
         window.show();
         return 0;
     }},
    {"SetWhileTheBoxAloneIsHidden",
     [](QWidget& window, MultiLineEdit& box) {
         // Shows the child box along with the window, so the hide that follows affects the box
         // alone.
         window.show();
         box.hide();
         box.SetText(kHelp);
         box.show();
         return 0;
     }},
    {"SetWhileShown",
     [](QWidget& window, MultiLineEdit& box) {
         window.show();
         box.moveCursor(QTextCursor::End);
         box.SetText(kHelp);
         return 0;
     }},
    // The cursor goes to the start once, as the text first shows: where the
    // person put it stays when the box is hidden and shown again.
    {"MovedByThePersonThenHiddenAndShown",
     [](QWidget& window, MultiLineEdit& box) {
         box.SetText(kHelp);
         window.show();
         box.moveCursor(QTextCursor::End);
         box.hide();
         box.show();
         // A line break counts as one cursor position: the first line has 18 characters, so the
         // second starts at 19, and the end equals the string's size.
         return int(kHelp.size());
     }},
};

class HeldCursor : public ::testing::TestWithParam<HeldCursorCase> {};

TEST_P(HeldCursor, TextIsWholeAndTheCursorWhereThePersonExpectsIt) {
    QWidget window;
    window.resize(220, 120);
    // The window owns the box and deletes it when the test ends.
    auto* box = new MultiLineEdit(&window);
    box->setGeometry(4, 4, 120, 100);
    // Connected before the case runs, so a signal sent while the box is hidden counts too.
    QSignalSpy changed(box, &QPlainTextEdit::textChanged);
    const int cursorAt = GetParam().setAndShow(window, *box);
    ASSERT_TRUE(box->isVisible());

    EXPECT_EQ(box->toPlainText(), kHelp);
    EXPECT_EQ(AccessibleText(*box), kHelp);
    // A lower bound, because a row may set the text more than once.
    EXPECT_GE(changed.count(), 1);
    EXPECT_FALSE(box->document()->isModified());
    EXPECT_FALSE(box->document()->isUndoAvailable()) << "a set text is not the person's to undo";
    EXPECT_EQ(box->textCursor().position(), cursorAt);
    EXPECT_FALSE(box->textCursor().hasSelection());

    QTest::keyClicks(box, QStringLiteral("X"));
    QString typed = kHelp;
    // At 0 this expects "XFirst line of help"; at the end, "thirdX".
    typed.insert(cursorAt, QLatin1Char('X'));
    EXPECT_EQ(box->toPlainText(), typed);
}

INSTANTIATE_TEST_SUITE_P(Forms, HeldCursor, ::testing::ValuesIn(kHeldCursors),
                         [](const auto& info) { return std::string(info.param.name); });

// Before the box ever shows, every reader of its text has it already.
struct HiddenReaderCase {
    const char* name;
    std::function<QString(MultiLineEdit& box, const QString& lastChanged)> read;
};

void PrintTo(const HiddenReaderCase& row, std::ostream* out) { *out << row.name; }

const HiddenReaderCase kHiddenReaders[] = {
    {"ThePlainText", [](MultiLineEdit& box, const QString&) { return box.toPlainText(); }},
    {"TheTextChangedSignal", [](MultiLineEdit&, const QString& lastChanged) { return lastChanged; }},
    {"AssistiveTechnology", [](MultiLineEdit& box, const QString&) { return AccessibleText(box); }},
    {"TheDocument", [](MultiLineEdit& box, const QString&) { return box.document()->toPlainText(); }},
};

class HiddenReader : public ::testing::TestWithParam<HiddenReaderCase> {};

TEST_P(HiddenReader, HasTheTextBeforeTheBoxShows) {
    QWidget window;
    auto* box = new MultiLineEdit(&window);
    // Tells a signal that never came from one that came with empty text.
    QString lastChanged = QStringLiteral("<no signal>");
    // Reads the box inside the handler, so the text must already be in place when the signal is
    // sent.
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [&] { lastChanged = box->toPlainText(); });
    box->SetText(kHelp);
    ASSERT_FALSE(box->isVisible());
    EXPECT_EQ(GetParam().read(*box, lastChanged), kHelp);
}

INSTANTIATE_TEST_SUITE_P(Forms, HiddenReader, ::testing::ValuesIn(kHiddenReaders),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qha

// SPDX-License-Identifier: MIT
// What a screen reader finds on the window through the accessibility
// interface, and what a press tells it; pasted line breaks; the picture's
// focus. The real screen reader hears the same in tests/e2e/screen_reader.py.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "calc/CoaxTable.h"
#include "runtime/forms/accessibility/Announcer.h"
#include "tests/ui/LambdoraFixture.h"

namespace qha::test {
namespace {

using Listening = LambdoraFixture;

QAccessibleInterface* Accessible(QObject& object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&object);
    if (!accessible) ADD_FAILURE() << "no accessible interface for " << object.objectName().toStdString();
    return accessible;
}

// What the announcement says now: empty while it is not shown.
std::string Announced(const Listening& test) {
    runtime::forms::Announcer* announcer = nullptr;
    for (QObject* child : test.form->Widget().children()) {
        if (auto* found = dynamic_cast<runtime::forms::Announcer*>(child)) announcer = found;
    }
    if (!announcer) {
        ADD_FAILURE() << "the form has no announcement";
        return {};
    }
    QAccessibleInterface* accessible = Accessible(*announcer);
    EXPECT_EQ(accessible->role(), QAccessible::Notification);
    return announcer->isVisible() ? accessible->text(QAccessible::Name).toStdString() : std::string();
}

void PickRg58(Listening& test) {
    auto& list = test.As<QListWidget>("List1");
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
}

TEST_F(Listening, TheWindowIsAFrameNamedByItsCaption) {
    QAccessibleInterface* window = Accessible(form->Widget());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name).toStdString(), "Form1");
}

// Each press is heard once, the row left to right as it reads; a press that
// opened a message says nothing more, the message is heard.
TEST_F(Listening, APressAnnouncesTheRowItWrote) {
    MsgBoxRecorder boxes;
    QTest::mouseClick(&W("Command1"), Qt::LeftButton);
    EXPECT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(Announced(*this), "") << "the no-coax message was heard as a result";

    PickRg58(*this);
    QTest::mouseClick(&W("Command1"), Qt::LeftButton);
    EXPECT_EQ(Announced(*this), "1 feet 2.169601 inches");
    QTest::mouseClick(&W("Command2"), Qt::LeftButton);
    EXPECT_EQ(Announced(*this), "0 meters 35.990786447525 cm");

    As<QLineEdit>("Text3").setText(QStringLiteral("abc"));
    QTest::mouseClick(&W("Command1"), Qt::LeftButton);
    EXPECT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(Announced(*this), "") << "an old row was heard with the type mismatch";
}

// While a message is open the press would do nothing: the button says so
// by offering no Press, so the screen reader is told its press failed.
TEST_F(Listening, AButtonOffersPressOnlyWhileNoMessageIsOpen) {
    QAccessibleActionInterface* inch = Accessible(W("Command1"))->actionInterface();
    ASSERT_NE(inch, nullptr);
    EXPECT_TRUE(inch->actionNames().contains(QAccessibleActionInterface::pressAction()));
    MsgBoxRecorder boxes;
    bool offeredBehindTheMessage = true;
    boxes.WhileOpen(
        [&] { offeredBehindTheMessage = inch->actionNames().contains(QAccessibleActionInterface::pressAction()); });
    QTest::mouseClick(&W("Command1"), Qt::LeftButton);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_FALSE(offeredBehindTheMessage);
    EXPECT_TRUE(inch->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

// However the focus comes back to the list, the row that assistive
// technology finds focused is the picked one, selected, and no other; with
// nothing picked, none. The window going inactive and active again is what
// a message box does when it opens and closes. (The order in which a screen
// reader is told, the list and then that row, is heard in the real Orca by
// tests/e2e/screen_reader.py: Qt tells no focus offscreen.)
struct BackIntoTheListCase {
    const char* name;
    int picked;  // -1: nothing
    void (*comeBack)(Listening&);
};

void PrintTo(const BackIntoTheListCase& row, std::ostream* out) { *out << row.name; }

void KeyFrom(Listening& test, const char* name, Qt::Key key) {
    test.W(name).setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), key);
}

const BackIntoTheListCase kBackIntoTheList[] = {
    {"TabFromMetric", 1, [](Listening& t) { KeyFrom(t, "Command2", Qt::Key_Tab); }},
    {"ShiftTabFromTheCaption", 1, [](Listening& t) { KeyFrom(t, "Text4", Qt::Key_Backtab); }},
    {"TabToTheLastRowScrolledAway", 4, [](Listening& t) { KeyFrom(t, "Command2", Qt::Key_Tab); }},
    {"WindowActiveAgain", 2,
     [](Listening& t) {
         t.W("List1").setFocus(Qt::OtherFocusReason);
         QApplication::setActiveWindow(nullptr);
         QApplication::setActiveWindow(&t.form->Widget());
     }},
    {"TabWithNothingPicked", -1, [](Listening& t) { KeyFrom(t, "Command2", Qt::Key_Tab); }},
};

class BackIntoTheList : public LambdoraFixture, public ::testing::WithParamInterface<BackIntoTheListCase> {};

TEST_P(BackIntoTheList, ThePickedRowIsTheFocusedOne) {
    const BackIntoTheListCase& row = GetParam();
    auto& list = As<QListWidget>("List1");
    if (row.picked >= 0) list.item(row.picked)->setSelected(true);
    W("Text3").setFocus(Qt::OtherFocusReason);
    row.comeBack(*this);
    ASSERT_EQ(FocusName(), "List1");
    QAccessibleInterface* accessible = Accessible(list);
    ASSERT_TRUE(accessible->tableInterface());
    for (int r = 0; r < list.count(); ++r) {
        QAccessibleInterface* cell = accessible->tableInterface()->cellAt(r, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), calc::CoaxTable[r].listText);
        EXPECT_EQ(cell->state().focused, r == row.picked) << "row " << r;
        EXPECT_EQ(cell->state().selected, r == row.picked) << "row " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Lambdora, BackIntoTheList, ::testing::ValuesIn(kBackIntoTheList),
                         [](const auto& info) { return std::string(info.param.name); });

// A result box's name says the unit shown beside it, whatever wrote it;
// before anything is shown there, its own name alone.
struct ResultNameCase {
    const char* name;
    std::function<void(Listening&)> act;
    const char* text5;
    const char* text6;
};

void PressAfterRg58(Listening& test, const char* button) {
    test.As<QListWidget>("List1").item(0)->setSelected(true);
    QTest::mouseClick(&test.W(button), Qt::LeftButton);
}

const ResultNameCase kResultNames[] = {
    {"BeforeTheFirstCalculation", [](Listening&) {}, "Result whole number", "Result remainder"},
    {"AfterInch", [](Listening& t) { PressAfterRg58(t, "Command1"); }, "Result whole number, feet",
     "Result remainder, inches"},
    {"AfterInchThenMetric",
     [](Listening& t) {
         PressAfterRg58(t, "Command1");
         QTest::mouseClick(&t.W("Command2"), Qt::LeftButton);
     },
     "Result whole number, meters", "Result remainder, cm"},
    {"AUnitTypedOver",
     [](Listening& t) {
         PressAfterRg58(t, "Command1");
         t.As<QLineEdit>("Text7").setFocus(Qt::TabFocusReason);
         QTest::keyClicks(&t.W("Text7"), QStringLiteral("yards"));
     },
     "Result whole number, yards", "Result remainder, inches"},
    {"AUnitCleared",
     [](Listening& t) {
         PressAfterRg58(t, "Command2");
         t.As<QLineEdit>("Text8").setFocus(Qt::TabFocusReason);
         QTest::keyClick(&t.W("Text8"), Qt::Key_Delete);
     },
     "Result whole number, meters", "Result remainder"},
    {"AnErrorLeavesTheUnits",
     [](Listening& t) {
         MsgBoxRecorder boxes;
         PressAfterRg58(t, "Command1");
         t.As<QLineEdit>("Text3").setText(QStringLiteral("abc"));
         QTest::mouseClick(&t.W("Command2"), Qt::LeftButton);
         EXPECT_EQ(boxes.calls().size(), 1u);
     },
     "Result whole number, feet", "Result remainder, inches"},
};

void PrintTo(const ResultNameCase& row, std::ostream* out) { *out << row.name; }

class ResultName : public LambdoraFixture, public ::testing::WithParamInterface<ResultNameCase> {};

TEST_P(ResultName, SaysTheUnitShownBesideIt) {
    const ResultNameCase& row = GetParam();
    row.act(*this);
    EXPECT_EQ(Accessible(W("Text5"))->text(QAccessible::Name).toStdString(), row.text5);
    EXPECT_EQ(Accessible(W("Text6"))->text(QAccessible::Name).toStdString(), row.text6);
}

INSTANTIATE_TEST_SUITE_P(Lambdora, ResultName, ::testing::ValuesIn(kResultNames),
                         [](const auto& info) { return std::string(info.param.name); });

// A line copied with its line break and pasted: the box cannot show a line
// break, so none is kept unseen.
struct PasteCase {
    const char* name;
    const char* pasted;
    const char* kept;
};

// clang-format off
const PasteCase kPastes[] = {
    {"TrailingLineFeed", "137.5\n", "137.5"},
    {"TrailingCrLf", "137.5\r\n", "137.5"},
    {"SeveralTrailingBreaks", "137.5\r\n\n\r", "137.5"},
    {"BreakInsideIsASpace", "137\n.5", "137 .5"},
    {"CrLfInsideIsOneSpace", "13\r\n7.5\n", "13 7.5"},
    {"OnlyABreak", "\n", ""},
    {"NoBreak", "145.5", "145.5"},
};
// clang-format on

void PrintTo(const PasteCase& row, std::ostream* out) { *out << row.name; }

class Paste : public LambdoraFixture, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(Paste, KeepsNoLineBreakUnseen) {
    const PasteCase& row = GetParam();
    auto& box = As<QLineEdit>("Text3");
    box.setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->setText(QString::fromUtf8(row.pasted));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text().toStdString(), row.kept);
    EXPECT_EQ(box.cursorPosition(), int(box.text().size()));
}

INSTANTIATE_TEST_SUITE_P(Lambdora, Paste, ::testing::ValuesIn(kPastes),
                         [](const auto& info) { return std::string(info.param.name); });

// Regression: the monkey pasted a blob holding half of a character beyond
// the basic plane; a regular expression then matched nothing and the
// line break stayed.
TEST_F(Listening, ABreakBesideHalfACharacterIsASpaceToo) {
    const QChar half(char16_t(0xD835));
    auto& box = As<QLineEdit>("Text3");
    box.setText(QString(half) + QStringLiteral("137\r\n.5\n"));
    EXPECT_EQ(box.text(), QString(half) + QStringLiteral("137 .5"));
}

TEST_F(Listening, APastedLineIsCalculatedAsItLooks) {
    MsgBoxRecorder boxes;
    PickRg58(*this);
    auto& box = As<QLineEdit>("Text3");
    box.setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->setText(QStringLiteral("137.5\n"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(&W("Command1"), Qt::LeftButton);
    EXPECT_TRUE(boxes.calls().empty()) << boxes.calls().front().prompt;
    EXPECT_EQ(As<QLineEdit>("Text6").text().toStdString(), "2.169601");
}

TEST_F(Listening, ThePictureShowsItHasTheFocus) {
    QWidget& picture = W("Picture1");
    const QImage without = picture.grab().toImage();
    picture.setFocus(Qt::TabFocusReason);
    ASSERT_EQ(FocusName(), "Picture1");
    EXPECT_FALSE(picture.grab().toImage() == without) << "the focus changed no pixel of the picture";
    W("Text3").setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(picture.grab().toImage() == without) << "the focus is still drawn after it left";
}

}  // namespace
}  // namespace qha::test

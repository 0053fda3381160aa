// SPDX-License-Identifier: MIT
// What a person sees of a text that does not fit its box, and of the list's
// focus: rendered with the fonts in use and compared pixel for pixel with
// what Qt's own line edit draws for the text that should show.
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/forms/MsgBox.h"
#include "runtime/forms/controls/CutToFit.h"
#include "runtime/forms/controls/LineEdit.h"
#include "runtime/forms/controls/ListBox.h"
#include "runtime/forms/controls/TextBox.h"
#include "tests/ui/CaretSpan.h"
#include "tests/ui/LambdoraFixture.h"

namespace qha::test {
namespace {

using runtime::forms::CutToFit;

// CutToFit on its own, against a box that holds a given number of
// characters, so every case is exact whatever the font.
struct CutCase {
    const char* name;
    const char* text;
    int room;  // characters that fit
    const char* shown;
};

// clang-format off
const CutCase kCuts[] = {
    {"FitsAsItIs", "2.169601", 8, "2.169601"},
    {"PlainNumberKeepsItsStart", "35.990786447525", 7, "35.990\u2026"},
    {"ExponentStaysAfterTheCut", "1.610182E-05", 9, "1.61\u2026E-05"},
    {"NegativeExponentForm", "-1.14434726489909E+15", 8, "-1.\u2026E+15"},
    {"ExponentEvenWithoutAMantissaDigit", "1.6236E+32", 5, "\u2026E+32"},
    {"NoRoomForTheExponentKeepsTheStart", "1.6236E+32", 4, "1.6\u2026"},
    {"AWordIsCutAtItsEnd", "FREQUENCY", 6, "FREQU\u2026"},
    {"AnEInAWordIsNoExponent", "ONE+15", 4, "ONE\u2026"},
    {"NoRoomAtAllLeavesTheEllipsis", "35.99", 0, "\u2026"},
    {"ACharacterOfTwoUnitsIsNotHalved", "a\U0001D400b\U0001D400", 3, "a\u2026"},
    // Only -?[0-9]*.?[0-9]+ then E, a sign and digits is exponent form.
    {"ExponentFormWithoutWholeDigits", ".25E+07", 5, "\u2026E+07"},
    {"ExponentFormWithoutAPoint", "-125E-07", 6, "-\u2026E-07"},
    {"APointWithoutDigitsAfterItIsNoExponentForm", "12.E+07", 5, "12.E\u2026"},
    {"AnExponentWithoutASignIsNoExponentForm", "1.25E07", 5, "1.25\u2026"},
    {"AnExponentWithoutDigitsIsNoExponentForm", "1.25678E+", 5, "1.25\u2026"},
    {"TwoPointsAreNoExponentForm", "1.2.5E+07", 6, "1.2.5\u2026"},
    {"OtherDigitsAreNoExponentForm", "1.25E+\u0660\u0667", 6, "1.25E\u2026"},
};
// clang-format on

void PrintTo(const CutCase& row, std::ostream* out) { *out << row.name; }

class CutText : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutText, KeepsTheStartAndAnyExponent) {
    const CutCase& row = GetParam();
    auto fits = [&](const QString& candidate) { return candidate.size() <= row.room; };
    EXPECT_EQ(CutToFit(QString::fromUtf8(row.text), fits).toStdString(), row.shown);
}

INSTANTIATE_TEST_SUITE_P(Forms, CutText, ::testing::ValuesIn(kCuts),
                         [](const auto& info) { return std::string(info.param.name); });

// A pasted blob as long as a line edit takes is cut with a few dozen
// measurements: the box measures each one by laying out the whole candidate.
TEST(CutTextOfABlob, TakesFewMeasurements) {
    const QString blob(32767, QLatin1Char('7'));
    int measured = 0;
    auto fits = [&](const QString& candidate) {
        ++measured;
        return candidate.size() <= 10;
    };
    EXPECT_EQ(CutToFit(blob, fits), QString(9, QLatin1Char('7')) + runtime::forms::kEllipsis);
    EXPECT_LE(measured, 40);
}

// An empty box without the focus draws no letter, so it holds its own font
// (a face nothing else on the window may need) and carries its parent's
// until it first shows a text or takes the focus, whichever way that comes.
struct HeldFontCase {
    const char* name;
    std::function<void(runtime::forms::LineEdit&)> act;
    bool showsItsOwnFont;
};

const HeldFontCase kHeldFonts[] = {
    {"StaysHeldWhileNothingHappens", [](auto&) {}, false},
    {"StaysHeldForAnEmptyText", [](auto& box) { box.setText(QString()); }, false},
    {"TakenWithATextSet", [](auto& box) { box.setText(QStringLiteral("meters")); }, true},
    {"TakenWithATextInserted", [](auto& box) { box.insert(QStringLiteral("m")); }, true},
    {"TakenWithTheFocus",
     [](auto& box) {
         box.setFocus(Qt::TabFocusReason);
         ASSERT_TRUE(box.hasFocus());
     },
     true},
    {"TakenWithTheFocusAndKeptWhenTheTextIsCleared",
     [](auto& box) {
         box.setText(QStringLiteral("inches"));
         box.setText(QString());
     },
     true},
};

void PrintTo(const HeldFontCase& row, std::ostream* out) { *out << row.name; }

class HeldFont : public ::testing::TestWithParam<HeldFontCase> {};

TEST_P(HeldFont, IsTheBoxsOwnOnceItShowsATextOrTheCursor) {
    QWidget window;
    window.resize(200, 40);
    QFont parents = window.font();
    parents.setPixelSize(11);
    window.setFont(parents);
    QFont own = parents;
    own.setPixelSize(17);
    own.setBold(true);
    auto* box = new runtime::forms::LineEdit(&window);
    box->setGeometry(4, 4, 120, 25);
    box->HoldFontUntilShown(own);
    // The focus is elsewhere as the window opens, as on the form.
    auto* focused = new QLineEdit(&window);
    focused->setGeometry(130, 4, 60, 25);
    focused->setFocus();
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(box->font(), parents) << "before anything happened";

    GetParam().act(*box);
    EXPECT_EQ(box->font(), GetParam().showsItsOwnFont ? own : parents);
}

INSTANTIATE_TEST_SUITE_P(Forms, HeldFont, ::testing::ValuesIn(kHeldFonts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeldFontOfABoxThatShowsATextAlready, IsTakenAtOnce) {
    QWidget window;
    auto* box = new runtime::forms::LineEdit(&window);
    box->setText(QStringLiteral("00.0"));
    QFont own = window.font();
    own.setPixelSize(23);
    box->HoldFontUntilShown(own);
    EXPECT_EQ(box->font(), own);
}

// The cut is made again whenever what it depends on changes: the text, the
// face, the box's width; a resize to the same size keeps it.
struct RecutCase {
    const char* name;
    std::function<void(runtime::forms::LineEdit&)> change;
    bool cutChanges;
};

const RecutCase kRecuts[] = {
    {"ANewText", [](auto& box) { box.setText(QStringLiteral("35.9907864475256")); }, true},
    {"AWiderBox", [](auto& box) { box.resize(box.width() + 30, box.height()); }, true},
    {"ANarrowerBox", [](auto& box) { box.resize(box.width() - 20, box.height()); }, true},
    {"ALargerFace",
     [](auto& box) {
         QFont larger = box.font();
         larger.setPixelSize(larger.pixelSize() + 6);
         box.setFont(larger);
     },
     true},
    {"TheSameSize", [](auto& box) { box.resize(box.size()); }, false},
};

void PrintTo(const RecutCase& row, std::ostream* out) { *out << row.name; }

class Recut : public ::testing::TestWithParam<RecutCase> {};

TEST_P(Recut, FollowsTheTextTheFaceAndTheWidth) {
    QWidget window;
    runtime::forms::LineEdit box(&window);
    QFont face = box.font();
    face.setPixelSize(13);
    box.setFont(face);
    box.setGeometry(0, 0, 60, 19);
    window.show();  // a hidden box has its resizes only as it shows
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    box.setText(QStringLiteral("12345.678901234"));
    const QString before = box.ShownWithoutFocus();
    ASSERT_NE(before, box.text()) << "the text must be cut to begin with";

    GetParam().change(box);
    EXPECT_EQ(box.ShownWithoutFocus() != before, GetParam().cutChanges) << box.ShownWithoutFocus().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Forms, Recut, ::testing::ValuesIn(kRecuts),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain line edit made like `box`, beside it and not shown, holding `text`
// with its cursor at the start.
std::unique_ptr<QLineEdit> PlainLineEditLike(const QLineEdit& box, const QString& text) {
    auto plain = std::make_unique<QLineEdit>(box.parentWidget());
    plain->setGeometry(box.geometry());
    plain->setFont(box.font());
    plain->setPalette(box.palette());
    plain->setFrame(box.hasFrame());
    plain->setAlignment(box.alignment());
    plain->setText(text);
    plain->setCursorPosition(0);
    return plain;
}

// Qt's own drawing of `text` in a plain line edit made like `box`, without
// the focus and with its cursor at the start.
QImage QtsDrawing(const QLineEdit& box, const QString& text) { return PlainLineEditLike(box, text)->grab().toImage(); }

// Whether Qt's line edit shows `text` in `box` without scrolling it: the
// caret after the last character is as far from the first as the text is wide.
bool QtShowsWhole(const QLineEdit& box, const QString& text) {
    const std::unique_ptr<QLineEdit> probe = PlainLineEditLike(box, text);
    return CaretSpan(*probe) >= QFontMetrics(probe->font()).horizontalAdvance(text);
}

// The result boxes with results of both calculations, short and long. The
// remainder box holds every inch remainder without an exponent: all digits
// are as wide as each other, so any seven of them and a point fit.
// The face a cut is drawn in: the box's own, or where that leaves no room
// for the exponent, the narrow stand-in at the window's default 11 pixels.
enum class Face { TheBoxs, NarrowAt11 };

struct ResultCase {
    const char* name;
    const char* box;
    const char* text;
    const char* shown;  // without the focus
    Face face = Face::TheBoxs;
};

// clang-format off
const ResultCase kResults[] = {
    {"InchRemainder", "Text6", "2.169601", "2.169601"},
    {"TwoDigitInchRemainder", "Text6", "10.86316", "10.86316"},
    {"InchRemainderNearTwelve", "Text6", "11.99999", "11.99999"},
    {"InchRemainderBelowOne", "Text6", ".1234567", ".1234567"},
    {"WidestDigitsRemainder", "Text6", "8.888888", "8.888888"},
    {"StartRemainder", "Text6", "00.0", "00.0"},
    {"RemainderWithExponent", "Text6", "1.610182E-05", "1.\u2026E-05"},
    {"MetricRemainder", "Text6", "35.990786447525", "35.990\u2026"},
    {"NegativeMetricRemainder", "Text6", "65.8708077716827", "65.870\u2026"},
    {"HugeNegativeInExponentForm", "Text6", "-1.14434726489909E+15", "-\u2026E+15"},
    {"Feet", "Text5", "1", "1"},
    {"NegativeFeet", "Text5", "-2", "-2"},
    {"ManyFeet", "Text5", "184", "184"},
    {"FeetTooWideForTheBox", "Text5", "18450", "18\u2026"},
    // "1.6…" alone read as a number of two digits.
    {"FeetInExponentForm", "Text5", "1.6236E+32", "\u2026E+32", Face::NarrowAt11},
    {"MetresInExponentForm", "Text5", "-1.14434726489909E+15", "-\u2026E+15", Face::NarrowAt11},
    {"UnitFeet", "Text7", "feet", "feet"},
    {"UnitMeters", "Text7", "meters", "meters"},
    {"UnitInches", "Text8", "inches", "inches"},
};
// clang-format on

void PrintTo(const ResultCase& row, std::ostream* out) { *out << row.name; }

class ResultText : public LambdoraFixture, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultText, ShowsWholeOrCutWithItsTextUnchanged) {
    const ResultCase& row = GetParam();
    const QString text = QString::fromUtf8(row.text);
    const QString shown = QString::fromUtf8(row.shown);
    const bool cut = shown != text;
    Member<runtime::forms::TextBox>(row.box).SetText(row.text);
    auto& box = As<QLineEdit>(row.box);
    ASSERT_FALSE(box.hasFocus());

    EXPECT_EQ(QtShowsWhole(box, text), !cut) << "Qt's line edit would scroll \"" << row.text << "\": it does not fit";
    auto* line = dynamic_cast<runtime::forms::LineEdit*>(&box);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->ShownWithoutFocus().toStdString(), row.shown);
    if (row.face == Face::TheBoxs) {
        EXPECT_TRUE(QtShowsWhole(box, shown)) << "\"" << row.shown << "\" does not fit " << row.box;
        EXPECT_TRUE(box.grab().toImage() == QtsDrawing(box, shown))
            << row.box << " is not drawn as Qt draws \"" << row.shown << "\"";
    } else {
        QFont narrow = box.font();
        narrow.setFamilies({QStringLiteral("Liberation Sans Narrow")});
        narrow.setPixelSize(11);
        const std::unique_ptr<QLineEdit> probe = PlainLineEditLike(box, shown);
        probe->setFont(narrow);
        EXPECT_GE(CaretSpan(*probe), QFontMetrics(narrow).horizontalAdvance(shown))
            << "\"" << row.shown << "\" does not fit " << row.box << " in the narrow face at 11 px";
        EXPECT_FALSE(box.grab().toImage() == QtsDrawing(box, QString())) << row.box << " is drawn empty";
    }
    EXPECT_EQ(box.toolTip().toStdString(), cut ? row.text : "");

    // The text itself stays whole: for the program, for assistive
    // technology and for copying.
    EXPECT_EQ(Member<runtime::forms::TextBox>(row.box).Text(), row.text);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->textInterface(), nullptr);
    EXPECT_EQ(accessible->textInterface()->text(0, int(text.size())).toStdString(), row.text);
    // A screen reader builds the line it speaks from the attribute runs:
    // one that ends short of the text loses its last characters.
    for (const int offset : {0, int(text.size()) - 1}) {
        int start = -1, end = -1;
        accessible->textInterface()->attributes(offset, &start, &end);
        EXPECT_EQ(start, 0) << "the run at " << offset;
        EXPECT_EQ(end, int(text.size())) << "the run at " << offset;
    }
    EXPECT_EQ(accessible->text(QAccessible::Description).toStdString(), "") << "the tooltip heard as a second value";

    // Tabbed into, the box selects its text and shows its start.
    box.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box.selectedText().toStdString(), row.text);
    EXPECT_EQ(box.cursorPosition(), 0) << "the line is scrolled to the end of the number";
    box.selectAll();
    box.copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), row.text);
}

INSTANTIATE_TEST_SUITE_P(Lambdora, ResultText, ::testing::ValuesIn(kResults),
                         [](const auto& info) { return std::string(info.param.name); });

using LambdoraDisplay = LambdoraFixture;

// While it has the focus the box is Qt's line edit again: the user edits
// the whole text, and Qt scrolls it.
TEST_F(LambdoraDisplay, AFocusedBoxShowsItsWholeTextToEdit) {
    auto& box = As<QLineEdit>("Text6");
    form->Text6.SetText("35.990786447525");
    const QImage cut = box.grab().toImage();
    box.setFocus(Qt::MouseFocusReason);
    box.setCursorPosition(0);
    EXPECT_FALSE(box.grab().toImage() == cut) << "still drawn cut with the focus";
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "35.99078644752");
    box.grab();  // Qt paints the line scrolled to its end

    W("Text3").setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(box.cursorPosition(), 0);
    EXPECT_TRUE(box.grab().toImage() == QtsDrawing(box, QString::fromUtf8("35.990\u2026")));

    // A click lands where the pointer is on the start shown, not on the end
    // the box was scrolled to before.
    const int afterTheWholeMetres = 2 + QFontMetrics(box.font()).horizontalAdvance(QStringLiteral("35"));
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(afterTheWholeMetres, box.height() / 2));
    EXPECT_TRUE(box.hasFocus());
    EXPECT_EQ(box.cursorPosition(), 2);
}

// The list with the focus looks different from the list without it, and
// getting the focus picks nothing.
struct ListFocusCase {
    const char* name;
    std::function<void(LambdoraFixture&)> before;  // a pick, or a scroll
    std::function<void(LambdoraFixture&)> focus;   // gives the list the focus
};

void PickRow(LambdoraFixture& f, int row) {
    auto& list = f.As<QListWidget>("List1");
    list.scrollToItem(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
}

void TabToTheList(LambdoraFixture& f) {
    f.W("Text3").setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

void PressInch(LambdoraFixture& f) { QTest::mouseClick(&f.W("Command1"), Qt::LeftButton); }

// clang-format off
const ListFocusCase kListFocus[] = {
    {"TabbedIntoWithNothingPicked", [](LambdoraFixture&) {}, TabToTheList},
    {"AfterTheNoCoaxMessage", [](LambdoraFixture&) {}, PressInch},
    // The first row, where the focus is drawn, is out of sight.
    {"TabbedIntoScrolledWithNothingPicked", [](LambdoraFixture& f) { f.As<QListWidget>("List1").scrollToBottom(); },
     TabToTheList},
    {"TabbedIntoWithARowPicked", [](LambdoraFixture& f) { PickRow(f, 4); }, TabToTheList},
};
// clang-format on

void PrintTo(const ListFocusCase& row, std::ostream* out) { *out << row.name; }

class ListFocus : public LambdoraFixture, public ::testing::WithParamInterface<ListFocusCase> {};

TEST_P(ListFocus, IsVisibleAndPicksNothing) {
    const ListFocusCase& row = GetParam();
    MsgBoxRecorder boxes;
    auto& list = As<QListWidget>("List1");
    row.before(*this);
    W("Text3").setFocus(Qt::MouseFocusReason);
    const QImage without = list.grab().toImage();
    const int picked = form->List1.ListIndex();
    const float vf = module1.VF;

    row.focus(*this);
    ASSERT_EQ(FocusName(), "List1");
    EXPECT_FALSE(list.grab().toImage() == without) << "the focus changed no pixel of the list";
    EXPECT_EQ(form->List1.ListIndex(), picked);
    EXPECT_EQ(list.currentRow(), picked) << "the keys would act on another row than the one picked";
    EXPECT_EQ(module1.VF, vf);

    W("Text3").setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(list.grab().toImage() == without) << "the focus is still drawn after it left";
    // A screen reader asks each row whether it has the focus: none has, the frequency box has.
    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(rows, nullptr);
    for (int i = 0; i < rows->childCount(); ++i)
        EXPECT_FALSE(rows->child(i)->state().focused) << rows->child(i)->text(QAccessible::Name).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Lambdora, ListFocus, ::testing::ValuesIn(kListFocus),
                         [](const auto& info) { return std::string(info.param.name); });

// Qt's own window decorations on Wayland centre the title, in 14 px text,
// over the whole width and show it only between the window's icon (35 px
// from the left edge) and the three buttons (77 px from the right edge).
// The frame adds 3 px on either side of the box.
bool TitleShowsWholeInQtsDecorations(const QWidget& box) {
    QFont font = box.font();
    font.setPixelSize(14);
    const double title = QFontMetricsF(font).horizontalAdvance(box.windowTitle());
    const double frameWidth = box.width() + 2 * 3;
    return frameWidth / 2 - title / 2 >= 35 && frameWidth / 2 + title / 2 <= frameWidth - 77;
}

TEST_F(LambdoraDisplay, TheMessageBoxIsWideEnoughForItsTitle) {
    // clang-format off
    const std::pair<const char*, runtime::forms::MsgBoxStyle> messages[] = {
        {"Run-time error '6':\n\nOverflow", runtime::forms::MsgBoxStyle::Critical},  // the narrowest report
        {"Select a 50 ohm coax from the list first.", runtime::forms::MsgBoxStyle::Information},
    };
    // clang-format on
    for (const auto& [prompt, style] : messages) {
        const bool opened = WithTheRealMessageBox([&] { runtime::forms::MsgBox(*form, prompt, style); },
                                                  [](QMessageBox& box) {
                                                      EXPECT_EQ(box.windowTitle(), "Project1");
                                                      EXPECT_TRUE(TitleShowsWholeInQtsDecorations(box))
                                                          << "a box " << box.width() << " px wide cuts its title";
                                                  });
        EXPECT_TRUE(opened) << "no modal message box for " << prompt;
    }
}

}  // namespace
}  // namespace qha::test

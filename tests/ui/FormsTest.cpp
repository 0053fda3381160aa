// SPDX-License-Identifier: MIT
// The forms run-time's Qt half on its own: units, the one place that
// reports a run-time error, the user's digits and decimal mark, and a form that lacks
// a control the program names.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "qha/Version.h"
#include "runtime/RuntimeError.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/Project.h"
#include "runtime/forms/Twips.h"
#include "runtime/forms/UserLocale.h"
#include "runtime/forms/controls/CommandButton.h"
#include "runtime/forms/controls/TextBox.h"
#include "runtime/forms/look/Colour.h"
#include "tests/known/KnownResults.h"
#include "tests/ui/LambdoraFixture.h"

namespace qha::test {
namespace {

using namespace runtime::forms;

TEST(Twips, AreFifteenToALogicalPixelRoundedToTheNearest) {
    const std::pair<int, int> cases[] = {{0, 0}, {15, 1}, {7050, 470}, {5295, 353}, {7, 0}, {8, 1}, {22, 1}, {23, 2}};
    for (const auto& [twips, pixels] : cases) EXPECT_EQ(Twips(twips).ToPixels(), pixels) << twips;
}

TEST(Colour, IsBlueGreenRedFromTheHighByteDown) {
    // clang-format off
    const std::pair<std::uint32_t, QColor> cases[] = {
        {0x00C0E0FF, QColor(255, 224, 192)}, {0x00FF0000, QColor(0, 0, 255)},
        {0x000000FF, QColor(255, 0, 0)},     {0x000080FF, QColor(255, 128, 0)},
    };
    // clang-format on
    for (const auto& [value, colour] : cases) EXPECT_EQ(Colour(value).ToQColor(), colour) << std::hex << value;
}

// What a typed number may use beside the Latin digits and the point: the
// comma where the locale writes decimals with one, and the digits and the
// mark of a locale that writes its own.
struct LocaleRow {
    QLocale::Language language;
    QLocale::Territory territory;
    char32_t zero;
    char32_t decimalMark;
};

TEST(UserNumerals, AreTheDigitsAndTheDecimalMarkTheLocaleWrites) {
    // clang-format off
    const LocaleRow rows[] = {
        {QLocale::German, QLocale::Germany, U'0', U','},
        {QLocale::French, QLocale::France, U'0', U','},
        {QLocale::Dutch, QLocale::Netherlands, U'0', U','},
        {QLocale::C, QLocale::AnyTerritory, U'0', U'.'},
        {QLocale::English, QLocale::UnitedStates, U'0', U'.'},
        {QLocale::Japanese, QLocale::Japan, U'0', U'.'},
        {QLocale::Arabic, QLocale::Egypt, U'\u0660', U'\u066B'},   // Arabic-Indic digits, Arabic decimal mark
        {QLocale::Persian, QLocale::Iran, U'\u06F0', U'\u066B'},   // Persian digits, Arabic decimal mark
        {QLocale::Bangla, QLocale::Bangladesh, U'\u09E6', U'.'},    // Bangla digits, the point
    };
    // clang-format on
    for (const LocaleRow& row : rows) {
        const QLocale locale(row.language, row.territory);
        const runtime::LocaleNumerals numerals = NumeralsOf(locale);
        EXPECT_EQ(numerals.zero, row.zero) << locale.name().toStdString();
        EXPECT_EQ(numerals.decimalMark, row.decimalMark) << locale.name().toStdString();
    }
}

// Run by ctest on its own, as ui_test_comma_locale, with
// QHA_TEST_LOCALE=de_DE.UTF-8: the mark comes from Qt's reading of the
// user's locale, whether or not the C library has that locale generated.
class CommaLocale : public LambdoraFixture {
protected:
    void SetUp() override {
        if (QLocale::system().decimalPoint() != QStringLiteral(","))
            GTEST_SKIP() << "run with QHA_TEST_LOCALE=de_DE.UTF-8";
        LambdoraFixture::SetUp();
    }
};

TEST_F(CommaLocale, AcceptsACommaAndAPointAndShowsPoints) {
    const known::KnownResult& known = known::kWeatherSatelliteRg58;
    MsgBoxRecorder boxes;
    QListWidget& list = As<QListWidget>("List1");
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(known.coax)).center());
    auto& frequency = As<QLineEdit>("Text3");
    for (const char* text : {"137,5", "137.5"}) {
        frequency.setText(QString::fromLatin1(text));
        QTest::mouseClick(&W("Command1"), Qt::LeftButton);
        EXPECT_EQ(As<QLineEdit>("Text6").text().toStdString(), known.inch[1]) << text;
        QTest::mouseClick(&W("Command2"), Qt::LeftButton);
        EXPECT_EQ(As<QLineEdit>("Text6").text().toStdString(), known.metric[1]) << text;
    }
    EXPECT_TRUE(boxes.calls().empty());
}

// Run by ctest on its own, as ui_test_arabic_locale and
// ui_test_persian_locale, with QHA_TEST_LOCALE naming the locale: its rows
// of the table are typed into the frequency box, and each is read as
// 137.5 MHz, with the results in Latin digits and a point, or refused as
// error 13. The locale's data is Qt's own, not the C library's.
class NativeDigits : public LambdoraFixture {
protected:
    void SetUp() override {
        if (QLocale::system().zeroDigit() == QStringLiteral("0"))
            GTEST_SKIP() << "run with QHA_TEST_LOCALE=ar_EG.UTF-8 or fa_IR.UTF-8";
        LambdoraFixture::SetUp();
    }
};

struct TypedInLocale {
    const char* locale;
    const char* name;
    const char* text;  // UTF-8
    bool read;         // as 137.5; else refused with error 13
};

// clang-format off
constexpr TypedInLocale kTypedInLocale[] = {
    {"ar_EG", "OwnDigitsAndOwnMark",        "\u0661\u0663\u0667\u066B\u0665", true},
    {"ar_EG", "OwnDigitsAndThePoint",       "\u0661\u0663\u0667.\u0665", true},
    {"ar_EG", "LatinDigitsAndOwnMark",      "137\u066B5", true},
    {"ar_EG", "LatinDigitsAndThePoint",     "137.5", true},
    {"ar_EG", "OwnDigitsInTheExponent",     "\u0661\u066B\u0663\u0667\u0665e\u0662", true},
    {"ar_EG", "MixedDigitSystems",          "\u0661\u0663\u0667\u066B5", false},
    {"ar_EG", "PersianDigits",              "\u06F1\u06F3\u06F7\u066B\u06F5", false},
    {"ar_EG", "GroupSeparatorAsMark",       "\u0661\u0663\u0667\u066C\u0665", false},
    {"ar_EG", "CommaIsNotThisLocalesMark",  "\u0661\u0663\u0667,\u0665", false},
    {"fa_IR", "OwnDigitsAndOwnMark",        "\u06F1\u06F3\u06F7\u066B\u06F5", true},
    {"fa_IR", "OwnDigitsAndThePoint",       "\u06F1\u06F3\u06F7.\u06F5", true},
    {"fa_IR", "LatinDigitsAndThePoint",     "137.5", true},
    {"fa_IR", "MixedDigitSystems",          "\u06F1\u06F3\u06F7.5", false},
    {"fa_IR", "ArabicIndicDigits",          "\u0661\u0663\u0667\u066B\u0665", false},
    {"fa_IR", "GroupSeparatorInside",       "\u06F1\u066C\u06F3\u06F7.\u06F5", false},
};
// clang-format on

TEST_F(NativeDigits, ReadsTheLocalesDigitsAndMarkAndShowsLatinResults) {
    const known::KnownResult& known = known::kWeatherSatelliteRg58;
    ASSERT_EQ(known.frequency, "137.500");
    const std::string locale = QLocale::system().name().toStdString();
    QListWidget& list = As<QListWidget>("List1");
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(known.coax)).center());
    auto& frequency = As<QLineEdit>("Text3");
    int rows = 0;
    for (const TypedInLocale& row : kTypedInLocale) {
        if (row.locale != locale) continue;
        ++rows;
        MsgBoxRecorder boxes;
        As<QLineEdit>("Text6").clear();
        frequency.setText(QString::fromUtf8(row.text));
        QTest::mouseClick(&W("Command1"), Qt::LeftButton);
        if (row.read) {
            EXPECT_TRUE(boxes.calls().empty()) << row.name;
            EXPECT_EQ(As<QLineEdit>("Text5").text().toStdString(), known.inch[0]) << row.name;
            EXPECT_EQ(As<QLineEdit>("Text6").text().toStdString(), known.inch[1]) << row.name;
            QTest::mouseClick(&W("Command2"), Qt::LeftButton);
            EXPECT_EQ(As<QLineEdit>("Text6").text().toStdString(), known.metric[1]) << row.name;
        } else {
            ASSERT_EQ(boxes.calls().size(), 1u) << row.name;
            EXPECT_NE(boxes.calls().front().prompt.find("'13'"), std::string::npos) << row.name;
            EXPECT_EQ(As<QLineEdit>("Text6").text().toStdString(), "") << row.name;
        }
    }
    EXPECT_GT(rows, 0) << "no rows for the locale " << locale;
}

// A small form of two controls, to drive the event dispatch by hand. It
// belongs to a project of its own, not to the one the application started.
constexpr ProjectHeader kTestProject{
    .projectName = "TestProject", .applicationName = "test", .version = "0", .desktopFileName = ""};

class TestForm : public Form {
public:
    // clang-format off
    static constexpr ControlProperties kControls[] = {
        {0, "Button", ControlKind::CommandButton, 0, 0, 1500, 375, "Go", kDefaultColour, kDefaultColour, kDefaultFont, Border::Framed, ""},
        {1, "Box", ControlKind::TextBox, 0, 600, 1500, 375, "", kDefaultColour, kDefaultColour, kDefaultFont, Border::Framed, ""},
    };
    // clang-format on
    TestForm() : Form(kTestProject, {"TestForm", "Test", 0x00FFFFFF, 3000, 1500}, kControls) {
        OnResumeAfterError([this] { ++resumed; });
    }
    CommandButton& Button = ControlAt<CommandButton>(0);
    TextBox& Box = ControlAt<TextBox>(1);
    int resumed = 0;
};

TEST(RaiseEvent, ReportsARuntimeErrorOnceAndGoesOn) {
    MsgBoxRecorder boxes;
    TestForm form;
    int ranOn = 0;
    form.Button.OnClick([&] {
        form.Box.SetText("before");
        runtime::RaiseOverflow();
        form.Box.SetText("after");  // never reached
    });
    form.Show();
    QTest::mouseClick(&form.Button.Widget(), Qt::LeftButton);

    ASSERT_EQ(boxes.calls().size(), 1u);
    const MsgBoxCall& report = boxes.calls().front();
    EXPECT_EQ(report.title, "TestProject");  // the form's project titles its box
    EXPECT_EQ(report.prompt, "Run-time error '6':\n\nOverflow");
    EXPECT_EQ(report.style, MsgBoxStyle::Critical);
    EXPECT_EQ(report.owner, &form.Widget());
    EXPECT_EQ(form.resumed, 1);
    EXPECT_EQ(form.Box.Text(), "before");  // the handler left at the error

    form.RaiseEvent([&] { ++ranOn; });
    EXPECT_EQ(ranOn, 1);
    EXPECT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(form.resumed, 1);
}

TEST(RaiseEvent, LetsAnythingButARuntimeErrorThrough) {
    MsgBoxRecorder boxes;
    TestForm form;
    EXPECT_THROW(form.RaiseEvent([] { throw std::logic_error("a bug, not a run-time error"); }), std::logic_error);
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(form.resumed, 0);
}

TEST(Project, GivesTheApplicationItsNamesAndVersion) {
    EXPECT_EQ(QCoreApplication::applicationName(), "qha-balun");
    EXPECT_EQ(QCoreApplication::applicationVersion(), kVersion);
    EXPECT_EQ(QGuiApplication::desktopFileName(), "qha-balun");
}

// LAMBDORA's members are bound from the rows that made them, so these can
// only be reached by hand; a form that binds a member wrongly stops at once.
using ControlAtDeathTest = LambdoraFixture;

TEST_F(ControlAtDeathTest, ARowBeyondTheTableStopsTheProgramSayingWhich) {
    EXPECT_DEATH(form->ControlAt<TextBox>(12), "Form LAMBDORA has no TextBox in row 12");
}

TEST_F(ControlAtDeathTest, ARowOfAnotherKindStopsTheProgramSayingWhich) {
    EXPECT_DEATH(form->ControlAt<TextBox>(5), "Form LAMBDORA has no TextBox in row 5: it is a ListBox");
}

}  // namespace
}  // namespace qha::test

// SPDX-License-Identifier: MIT
// The forms run-time's Qt half on its own: units, the one place that
// reports a run-time error, the user's decimal mark, and a form that lacks
// a control the program names.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "KnownResults.h"
#include "LambdoraFixture.h"
#include "qha/Version.h"
#include "runtime/RuntimeError.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/Project.h"
#include "runtime/forms/Twips.h"
#include "runtime/forms/UserLocale.h"
#include "runtime/forms/controls/CommandButton.h"
#include "runtime/forms/controls/TextBox.h"
#include "runtime/forms/look/Colour.h"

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

TEST(DecimalMark, IsPointOrCommaWhereTheLocaleWritesACommaElsePoint) {
    const std::pair<QLocale::Language, QLocale::Territory> commaLocales[] = {{QLocale::German, QLocale::Germany},
                                                                             {QLocale::French, QLocale::France},
                                                                             {QLocale::Dutch, QLocale::Netherlands}};
    for (const auto& [language, territory] : commaLocales) {
        EXPECT_EQ(DecimalMarkOf(QLocale(language, territory)), runtime::DecimalMark::PointOrComma);
    }
    const std::pair<QLocale::Language, QLocale::Territory> pointLocales[] = {{QLocale::C, QLocale::AnyTerritory},
                                                                             {QLocale::English, QLocale::UnitedStates},
                                                                             {QLocale::Japanese, QLocale::Japan}};
    for (const auto& [language, territory] : pointLocales) {
        EXPECT_EQ(DecimalMarkOf(QLocale(language, territory)), runtime::DecimalMark::Point);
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

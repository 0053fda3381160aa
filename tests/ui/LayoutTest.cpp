// SPDX-License-Identifier: MIT
// LAMBDORA against its control table: every control's rectangle, kind,
// colours, font, border, text, tab order and accessible name, the help text,
// whether each text fits its box, and the window itself.
#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>
#include <array>
#include <string_view>

#include "calc/CoaxTable.h"
#include "runtime/forms/accessibility/Announcer.h"
#include "runtime/forms/controls/TextBox.h"
#include "tests/ui/CaretSpan.h"
#include "tests/ui/LambdoraFixture.h"
#include "ui/HelpText.h"

namespace qha::test {
namespace {

// The run-time's colours where the table says "default", and the table's own.
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kFace(0xD4, 0xD0, 0xC8);
const QColor kPeach(255, 224, 192);  // &H00C0E0FF&
const QColor kBlue(0, 0, 255);       // &H00FF0000&
const QColor kRed(255, 0, 0);        // &H000000FF&
const QColor kOrange(255, 128, 0);   // &H000080FF&

enum class Kind { LineEdit, MultiLineEdit, Button, List, Picture };

struct ExpectedControl {
    const char* name;
    Kind kind;
    QRect pixels;  // the table's twips divided by 15
    QColor back, fore;
    int fontPixels;
    bool bold;
    const char* family;
    bool framed;
    const char* text;  // after Load; the help text is checked on its own
    const char* accessibleName;
    QAccessible::Role role;
};

const char* const kSans = "Liberation Sans";
const char* const kNarrow = "Liberation Sans Narrow";
constexpr auto kEdit = QAccessible::EditableText;

// In tab order.
// clang-format off
const ExpectedControl kTable[] = {
    {"Text1", Kind::MultiLineEdit, {8, 8, 449, 129}, kPeach, kBlue, 13, true, kSans, false, nullptr, "Help", kEdit},
    {"Text2", Kind::LineEdit, {336, 152, 113, 25}, kPeach, kBlack, 13, true, kSans, false, "FREQUENCY", "Frequency caption", kEdit},
    {"Text3", Kind::LineEdit, {336, 176, 89, 19}, kWhite, kRed, 13, true, kSans, true, "137.500", "Frequency (MHz)", kEdit},
    {"Command1", Kind::Button, {304, 240, 73, 25}, kFace, kBlack, 11, false, kSans, true, "INCH", "INCH", QAccessible::Button},
    {"Command2", Kind::Button, {392, 240, 73, 25}, kFace, kBlack, 11, false, kSans, true, "METRIC", "METRIC", QAccessible::Button},
    {"List1", Kind::List, {160, 232, 129, 52}, kWhite, kOrange, 13, true, kSans, true, nullptr, "Coax type", QAccessible::List},
    {"Text4", Kind::LineEdit, {8, 256, 137, 25}, kPeach, kRed, 11, true, kSans, false, "SELECT 50 OHM COAX", "Coax caption", kEdit},
    {"Text5", Kind::LineEdit, {176, 320, 41, 19}, kWhite, kRed, 13, true, kSans, true, "00", "Result whole number", kEdit},
    {"Text6", Kind::LineEdit, {280, 320, 49, 19}, kWhite, kRed, 13, true, kNarrow, false, "00.0", "Result remainder", kEdit},
    {"Picture1", Kind::Picture, {8, 144, 313, 81}, kFace, kBlack, 11, false, kSans, true, nullptr, "Matching section drawing", QAccessible::Graphic},
    {"Text7", Kind::LineEdit, {232, 320, 33, 17}, kPeach, kBlack, 11, false, kNarrow, false, "", "Unit of whole number", kEdit},
    {"Text8", Kind::LineEdit, {336, 320, 41, 25}, kPeach, kBlack, 11, false, kSans, false, "", "Unit of remainder", kEdit},
};
// clang-format on

void PrintTo(const ExpectedControl& row, std::ostream* out) { *out << row.name; }

const char* QtClass(Kind kind) {
    switch (kind) {
        case Kind::LineEdit: return "QLineEdit";
        case Kind::MultiLineEdit: return "QPlainTextEdit";
        case Kind::Button: return "QPushButton";
        case Kind::List: return "QListWidget";
        case Kind::Picture: return "QLabel";
    }
    return "";
}

// The palette roles each kind paints its background and its text with.
std::pair<QPalette::ColorRole, QPalette::ColorRole> PaintRoles(Kind kind) {
    switch (kind) {
        case Kind::Button: return {QPalette::Button, QPalette::ButtonText};
        case Kind::Picture: return {QPalette::Window, QPalette::WindowText};
        default: return {QPalette::Base, QPalette::Text};
    }
}

bool Framed(QWidget& widget) {
    if (auto* line = qobject_cast<QLineEdit*>(&widget)) return line->hasFrame();
    if (auto* frame = qobject_cast<QFrame*>(&widget)) return frame->frameShape() != QFrame::NoFrame;
    return true;  // a button always has its face
}

QString ShownText(QWidget& widget) {
    if (auto* line = qobject_cast<QLineEdit*>(&widget)) return line->text();
    if (auto* button = qobject_cast<QPushButton*>(&widget)) return button->text();
    return {};
}

std::string ColourName(const QColor& colour) { return colour.name().toStdString(); }

class ControlTable : public LambdoraFixture, public ::testing::WithParamInterface<ExpectedControl> {};

TEST_P(ControlTable, MatchesItsRow) {
    const ExpectedControl& row = GetParam();
    QWidget& widget = W(row.name);
    EXPECT_TRUE(widget.inherits(QtClass(row.kind))) << widget.metaObject()->className();
    EXPECT_EQ(widget.geometry(), row.pixels);
    const auto [backRole, foreRole] = PaintRoles(row.kind);
    EXPECT_EQ(ColourName(widget.palette().color(backRole)), ColourName(row.back));
    EXPECT_EQ(ColourName(widget.palette().color(foreRole)), ColourName(row.fore));
    EXPECT_EQ(Framed(widget), row.framed);
    if (row.text) {
        EXPECT_EQ(ShownText(widget).toStdString(), row.text);
    }
    // An empty box takes its font with its first text (until then it draws
    // no letter): the font checked is the one its texts show in.
    auto* line = qobject_cast<QLineEdit*>(&widget);
    if (line && line->text().isEmpty()) line->setText(QStringLiteral("m"));
    EXPECT_EQ(widget.font().pixelSize(), row.fontPixels);
    EXPECT_EQ(widget.font().bold(), row.bold);
    EXPECT_EQ(QFontInfo(widget.font()).family().toStdString(), row.family);
    // A family the font database lacks sends the font through a fallback
    // search of its own at every start, to end on the same face.
    for (const QString& family : widget.font().families())
        EXPECT_TRUE(QFontDatabase::families().contains(family, Qt::CaseInsensitive)) << family.toStdString();

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), row.accessibleName);
    EXPECT_EQ(accessible->role(), row.role);
    EXPECT_TRUE(widget.isVisible());
    EXPECT_TRUE(widget.isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Lambdora, ControlTable, ::testing::ValuesIn(kTable),
                         [](const auto& info) { return std::string(info.param.name); });

using LambdoraLayout = LambdoraFixture;

TEST_F(LambdoraLayout, HasExactlyTheTwelveControls) {
    int named = 0;
    for (QWidget* child : form->Widget().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The announcement a screen reader hears after a press is no control.
        if (child->isWindow() || dynamic_cast<runtime::forms::Announcer*>(child)) continue;
        ++named;
        EXPECT_TRUE(std::ranges::any_of(kTable, [&](const auto& row) { return child->objectName() == row.name; }))
            << "unexpected control " << child->objectName().toStdString();
    }
    EXPECT_EQ(named, 12);
}

TEST_F(LambdoraLayout, NoTextBoxIsReadOnly) {
    for (QLineEdit* line : form->Widget().findChildren<QLineEdit*>()) EXPECT_FALSE(line->isReadOnly());
    EXPECT_FALSE(As<QPlainTextEdit>("Text1").isReadOnly());
}

TEST_F(LambdoraLayout, TabWalksAllTwelveInTableOrderAndWraps) {
    W("Text1").setFocus(Qt::OtherFocusReason);
    std::vector<std::string> walked;
    for (std::size_t i = 0; i < std::size(kTable); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.push_back(FocusName());
    }
    std::vector<std::string> expected;
    for (std::size_t i = 1; i <= std::size(kTable); ++i) expected.push_back(kTable[i % std::size(kTable)].name);
    EXPECT_EQ(walked, expected);
    // Tab passed on, not typed into the help.
    EXPECT_EQ(As<QPlainTextEdit>("Text1").toPlainText().count(QLatin1Char('\t')), 0);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(FocusName(), "Text8");
}

TEST_F(LambdoraLayout, HelpTextIsTheEightLinesJoinedByCrLf) {
    // clang-format off
    const std::array<std::string_view, 8> lines{
        "The QHA has an  impedance of 25 ohms or less. To match we ",
        "require a step down transformer. The easiest way is to use two or ",
        "three 1/4 wave pieces of coax connected together in parallel. ",
        "Two will reduce the impedance to 25 ohms and 3 will give you 16 ",
        "ohms. We also have to use a balun to go from the coax to the ",
        "balanced antenna. The easiest way here is to wind the parallel ",
        "cables around the mast 4 to 6 times. Do this as close to the ",
        "antenna connection as possible.",
    };
    // clang-format on
    std::string expected;
    for (std::string_view line : lines) (expected += line) += "\r\n";
    EXPECT_EQ(ui::kHelpText, expected);

    // What the box holds: one paragraph a line (and the empty one after the
    // last CR LF), read back as the text that was set.
    auto& help = As<QPlainTextEdit>("Text1");
    QString shown = QString::fromStdString(expected);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(help.toPlainText(), shown);
    EXPECT_EQ(help.document()->blockCount(), 9);
    EXPECT_EQ(form->Text1.Text(), expected);
}

// The help box never shows a scroll bar: a text taller than the box is cut
// at its bottom edge, and a line wider than the box wraps at its width.
TEST_F(LambdoraLayout, HelpBoxShowsNoScrollBarsEvenForATextThatDoesNotFit) {
    std::string tooTall;
    for (int i = 0; i < 4; ++i) tooTall += ui::kHelpText;
    std::string tooWide;
    for (int i = 0; i < 40; ++i) tooWide += "coax ";
    form->Text1.SetText(tooWide + "\r\n" + tooTall);
    auto& help = As<QPlainTextEdit>("Text1");
    help.repaint();

    // A plain-text box's document counts its height in lines.
    const qreal textHeight = help.document()->size().height() * QFontMetrics(help.font()).lineSpacing();
    ASSERT_GT(textHeight, help.viewport()->height()) << "the text fits after all";
    EXPECT_FALSE(help.verticalScrollBar()->isVisible());
    EXPECT_FALSE(help.horizontalScrollBar()->isVisible());
    EXPECT_EQ(help.viewport()->width(), help.contentsRect().width()) << "room kept for a scroll bar";
    EXPECT_GT(help.document()->firstBlock().layout()->lineCount(), 1) << "the wide line does not wrap";
    EXPECT_EQ(help.horizontalScrollBar()->maximum(), 0) << "the wide line scrolls";
}

TEST_F(LambdoraLayout, EveryHelpLineShowsWholeInsideTheBox) {
    auto& help = As<QPlainTextEdit>("Text1");
    const int viewportWidth = help.viewport()->width();
    const int viewportHeight = help.viewport()->height();
    const qreal margin = help.document()->documentMargin();
    qreal bottom = margin;
    int shownLines = 0;
    for (QTextBlock block = help.document()->begin(); block.blockNumber() < 8; block = block.next()) {
        QTextLayout* layout = block.layout();
        ASSERT_NE(layout, nullptr);
        for (int i = 0; i < layout->lineCount(); ++i) {
            EXPECT_LE(margin + layout->lineAt(i).naturalTextWidth(), viewportWidth - margin)
                << "line " << block.blockNumber() + 1;
            bottom += layout->lineAt(i).height();
            ++shownLines;
        }
    }
    // Each of our eight lines fits its width, so none wraps, and all eight
    // end above the box's bottom edge.
    EXPECT_EQ(shownLines, 8);
    EXPECT_LE(bottom, viewportHeight) << "the last help line is cut off";
}

// A single-line box shows its text whole: nothing scrolled out at either
// end, nothing clipped at the top or bottom. Measured with the box's own
// caret: the line edit scrolls as soon as the text's end does not fit.
::testing::AssertionResult ShowsWhole(QLineEdit& box, const QString& text) {
    box.setText(text);
    const int span = CaretSpan(box);
    const int advance = QFontMetrics(box.font()).horizontalAdvance(text);
    const int frame = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box) : 0;
    const int height = QFontMetrics(box.font()).height();
    if (span < advance) {
        return ::testing::AssertionFailure() << '"' << text.toStdString() << "\" in " << box.objectName().toStdString()
                                             << " scrolls by " << advance - span << " px";
    }
    if (height > box.height() - 2 * frame) {
        return ::testing::AssertionFailure() << '"' << text.toStdString() << "\" in " << box.objectName().toStdString()
                                             << " is " << height << " px high in " << box.height() - 2 * frame;
    }
    return ::testing::AssertionSuccess();
}

// Long results need not fit: the result boxes show their leading digits.
TEST_F(LambdoraLayout, CaptionsUnitsAndStartTextsShowWhole) {
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        {"Text2", "FREQUENCY"}, {"Text3", "137.500"}, {"Text4", "SELECT 50 OHM COAX"},
        {"Text5", "00"},        {"Text6", "00.0"},    {"Text7", "feet"},
        {"Text7", "meters"},    {"Text8", "inches"},  {"Text8", "cm"},
    };
    // clang-format on
    for (const auto& [name, text] : cases) EXPECT_TRUE(ShowsWhole(As<QLineEdit>(name), QString::fromLatin1(text)));
}

TEST_F(LambdoraLayout, ButtonCaptionsFitTheirButtons) {
    for (const char* name : {"Command1", "Command2"}) {
        auto& button = As<QPushButton>(name);
        EXPECT_LT(QFontMetrics(button.font()).horizontalAdvance(button.text()), button.width() - 8) << name;
    }
}

TEST_F(LambdoraLayout, ListShowsAboutThreeWholeRowsAndScrolls) {
    auto& list = As<QListWidget>("List1");
    ASSERT_EQ(list.count(), static_cast<int>(calc::CoaxTable.size()));
    const int rowHeight = list.sizeHintForRow(0);
    EXPECT_GE(rowHeight, QFontMetrics(list.font()).height());
    EXPECT_GE(list.viewport()->height() / rowHeight, 3);
    EXPECT_LT(list.viewport()->height(), list.count() * rowHeight);  // they do not all fit: it scrolls
    EXPECT_TRUE(list.verticalScrollBar()->isVisible());
    for (int row = 0; row < list.count(); ++row) {
        EXPECT_LE(QFontMetrics(list.font()).horizontalAdvance(list.item(row)->text()), list.viewport()->width())
            << list.item(row)->text().toStdString();
    }
}

TEST_F(LambdoraLayout, LongResultShowsItsLeadingDigits) {
    form->Text6.SetText("35.990786447525");
    auto& box = As<QLineEdit>("Text6");
    box.repaint();
    EXPECT_EQ(box.cursorPosition(), 0);
    const QPoint caret = box.inputMethodQuery(Qt::ImCursorRectangle).toRect().topLeft();
    EXPECT_LE(caret.x(), 4) << "the box is scrolled to the end of the number";
}

// Enter presses the button that has the focus, as Space does, and nothing
// else: no button is the default or the cancel button, so Enter elsewhere
// and Escape anywhere press nothing. A held key presses once.
struct EnterCase {
    const char* name;
    const char* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int inch, metric;  // presses of each
    int repeats = 0;   // auto-repeated presses while the key is held
};

void PrintTo(const EnterCase& row, std::ostream* out) { *out << row.name; }

// clang-format off
const EnterCase kEnterCases[] = {
    {"ReturnOnInch",           "Command1", Qt::Key_Return, Qt::NoModifier,      1, 0},
    {"KeypadEnterOnInch",      "Command1", Qt::Key_Enter,  Qt::KeypadModifier,  1, 0},
    {"ReturnOnMetric",         "Command2", Qt::Key_Return, Qt::NoModifier,      0, 1},
    {"KeypadEnterOnMetric",    "Command2", Qt::Key_Enter,  Qt::KeypadModifier,  0, 1},
    {"HeldReturnOnInch",       "Command1", Qt::Key_Return, Qt::NoModifier,      1, 0, 3},
    {"CtrlReturnOnInch",       "Command1", Qt::Key_Return, Qt::ControlModifier, 0, 0},
    {"EscapeOnInch",           "Command1", Qt::Key_Escape, Qt::NoModifier,      0, 0},
    {"EscapeOnMetric",         "Command2", Qt::Key_Escape, Qt::NoModifier,      0, 0},
    {"ReturnInTheFrequency",   "Text3",    Qt::Key_Return, Qt::NoModifier,      0, 0},
    {"KeypadEnterInTheFrequency", "Text3", Qt::Key_Enter,  Qt::KeypadModifier,  0, 0},
    {"EscapeInTheFrequency",   "Text3",    Qt::Key_Escape, Qt::NoModifier,      0, 0},
    {"ReturnInTheList",        "List1",    Qt::Key_Return, Qt::NoModifier,      0, 0},
    {"KeypadEnterInTheList",   "List1",    Qt::Key_Enter,  Qt::KeypadModifier,  0, 0},
    {"EscapeInTheList",        "List1",    Qt::Key_Escape, Qt::NoModifier,      0, 0},
    {"ReturnInAResult",        "Text5",    Qt::Key_Return, Qt::NoModifier,      0, 0},
    {"ReturnInTheHelp",        "Text1",    Qt::Key_Return, Qt::NoModifier,      0, 0},
    {"ReturnOnThePicture",     "Picture1", Qt::Key_Return, Qt::NoModifier,      0, 0},
};
// clang-format on

class EnterKey : public LambdoraFixture, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterKey, PressesOnlyTheFocusedButton) {
    const EnterCase& row = GetParam();
    MsgBoxRecorder boxes;  // no coax is picked: a press asks for one
    QSignalSpy inch(&As<QPushButton>("Command1"), &QPushButton::clicked);
    QSignalSpy metric(&As<QPushButton>("Command2"), &QPushButton::clicked);
    W(row.focus).setFocus(Qt::TabFocusReason);
    ASSERT_EQ(FocusName(), row.focus);
    QTest::keyPress(&W(row.focus), row.key, row.modifiers);
    for (int i = 0; i < row.repeats; ++i) {
        QKeyEvent again(QEvent::KeyPress, row.key, row.modifiers, QString(), true);
        QApplication::sendEvent(&W(row.focus), &again);
    }
    QTest::keyRelease(&W(row.focus), row.key, row.modifiers);
    EXPECT_EQ(inch.count(), row.inch);
    EXPECT_EQ(metric.count(), row.metric);
    EXPECT_EQ(boxes.calls().size(), size_t(row.inch + row.metric)) << "a press did not run its handler";
    for (const char* button : {"Command1", "Command2"}) {
        EXPECT_FALSE(As<QPushButton>(button).isDefault()) << button;
        EXPECT_FALSE(As<QPushButton>(button).autoDefault()) << button;
    }
}

INSTANTIATE_TEST_SUITE_P(Lambdora, EnterKey, ::testing::ValuesIn(kEnterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LambdoraLayout, WindowIsForm1PeachAndSizable) {
    QWidget& window = form->Widget();
    EXPECT_EQ(window.objectName(), "LAMBDORA");
    EXPECT_EQ(window.windowTitle(), "Form1");
    EXPECT_EQ(window.size(), QSize(470, 353));
    EXPECT_EQ(ColourName(window.palette().color(QPalette::Window)), ColourName(kPeach));
    EXPECT_NE(window.minimumSize(), window.maximumSize());
    const QList<QSize> iconSizes = window.windowIcon().availableSizes();
    EXPECT_TRUE(iconSizes.contains(QSize(16, 16)));
    EXPECT_TRUE(iconSizes.contains(QSize(32, 32)));
}

TEST_F(LambdoraLayout, ResizingMovesNothing) {
    for (const QSize size : {QSize(200, 150), QSize(900, 700), QSize(470, 353)}) {
        form->Widget().resize(size);
        QApplication::processEvents();
        for (const ExpectedControl& row : kTable) EXPECT_EQ(W(row.name).geometry(), row.pixels) << row.name;
    }
}

// Pixels as drawn, at whatever device pixel ratio the screen has.
QColor PixelAt(const QImage& image, QPoint logical) {
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(QPoint(int(logical.x() * ratio), int(logical.y() * ratio)));
}

TEST_F(LambdoraLayout, PaintsTheFormAndBoxesInTheirColours) {
    const QImage shot = form->Widget().grab().toImage();
    const qreal ratio = form->Widget().devicePixelRatioF();
    EXPECT_EQ(shot.size(), QSize(470, 353) * ratio);
    // clang-format off
    const std::pair<QPoint, QColor> samples[] = {
        {{465, 5}, kPeach},    {{465, 348}, kPeach},  // the form around the controls
        {{420, 186}, kWhite},                          // Text3, right of its text
        {{280, 320}, kWhite},  {{328, 338}, kWhite},   // Text6, borderless white to its corners
        {{334, 328}, kPeach},                          // between Text6 and Text8
    };
    // clang-format on
    for (const auto& [point, colour] : samples) {
        EXPECT_EQ(ColourName(PixelAt(shot, point)), ColourName(colour)) << point.x() << "," << point.y();
    }
}

// The committed picture for the screen's ratio, pixel for pixel: the one
// drawn for it, not another one scaled.
TEST_F(LambdoraLayout, DrawingSitsAtTheTopLeftInsideThePictureBox) {
    auto& picture = As<QLabel>("Picture1");
    const qreal ratio = picture.devicePixelRatioF();
    ASSERT_TRUE(ratio == 1 || ratio == 2) << "run at scale 1 and 2, the ratios the picture is drawn for: " << ratio;
    const QString file = QStringLiteral(QHA_PICTURE_DIR) + (ratio == 1 ? QStringLiteral("/matching-section.png")
                                                                       : QStringLiteral("/matching-section@2x.png"));
    const QImage drawing = QImage(file).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(drawing.isNull()) << qPrintable(file);
    EXPECT_EQ(picture.pixmap().devicePixelRatio(), ratio) << "made for another screen: blurred";

    const QRect inside(picture.contentsRect().topLeft(), QSize(308, 74));
    const QImage shown = picture.grab(inside).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), drawing.size());
    EXPECT_TRUE(shown == drawing) << "Picture1 does not show the drawing at its top left";
    // Below the drawing the box keeps its own face.
    const QImage box = picture.grab().toImage();
    EXPECT_EQ(ColourName(PixelAt(box, picture.contentsRect().bottomLeft() + QPoint(2, 0))), ColourName(kFace));
}

// Title bars, task bars and window switchers each take the size they need:
// the window offers the sizes they draw, each as drawn, and no larger one
// (those come from the icon theme, and would cost every start).
TEST_F(LambdoraLayout, WindowIconOffersTheWindowSizesAsDrawn) {
    const QIcon icon = form->Widget().windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_EQ(QSet<QSize>(sizes.begin(), sizes.end()), (QSet<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    for (const int size : {16, 32, 48, 64}) {
        const QString file = QStringLiteral(QHA_ICON_DIR "/qha-balun-%1.png").arg(size);
        const QImage drawn = QImage(file).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(drawn.isNull()) << qPrintable(file);
        const QPixmap offered = icon.pixmap(QSize(size, size), 1.0);
        EXPECT_TRUE(offered.toImage().convertToFormat(QImage::Format_ARGB32) == drawn) << size << " px, not as drawn";
    }
}

TEST(LambdoraUnderDarkTheme, KeepsTheClassicColours) {
    const QPalette before = QApplication::palette();
    QPalette dark;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, QColor(0x20, 0x20, 0x20));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(0xEE, 0xEE, 0xEE));
    QApplication::setPalette(dark);

    calc::Module1 module1;
    ui::LAMBDORA form(module1);
    auto named = [&](const char* name) -> QWidget& {
        return *form.Widget().findChild<QWidget*>(QString::fromLatin1(name));
    };
    EXPECT_EQ(ColourName(named("Text2").palette().color(QPalette::Text)), ColourName(kBlack));
    EXPECT_EQ(ColourName(named("Text3").palette().color(QPalette::Base)), ColourName(kWhite));
    EXPECT_EQ(ColourName(named("Text8").palette().color(QPalette::Text)), ColourName(kBlack));
    EXPECT_EQ(ColourName(named("Command1").palette().color(QPalette::Button)), ColourName(kFace));
    EXPECT_EQ(ColourName(named("Command1").palette().color(QPalette::ButtonText)), ColourName(kBlack));
    EXPECT_EQ(ColourName(named("List1").palette().color(QPalette::Base)), ColourName(kWhite));
    EXPECT_EQ(ColourName(named("Picture1").palette().color(QPalette::Window)), ColourName(kFace));
    QApplication::setPalette(before);
}

}  // namespace
}  // namespace qha::test

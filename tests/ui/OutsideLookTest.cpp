// SPDX-License-Identifier: MIT
// What the desktop may give the whole application from outside the program
// leaves the form and its message box as they are: a style sheet (Qt's
// -stylesheet option, a platform theme that sets one) or a right-to-left
// layout direction (-reverse, a right-to-left locale or translation). Each
// row is compared pixel for pixel with the plain window.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "runtime/forms/MsgBox.h"
#include "tests/ui/LambdoraFixture.h"

namespace qha::test {
namespace {

struct Outside {
    const char* name;
    std::function<void()> apply;
    std::function<bool()> applied;  // right after apply, before the event loop goes on
    std::function<void()> undo;
};
void PrintTo(const Outside& row, std::ostream* out) { *out << row.name; }

Outside StyleSheet(const char* name, const char* sheet) {
    return {name, [sheet] { qApp->setStyleSheet(QString::fromUtf8(sheet)); },
            [] { return !qApp->styleSheet().isEmpty(); }, [] { qApp->setStyleSheet({}); }};
}

Outside Direction(const char* name, Qt::LayoutDirection direction) {
    return {name, [direction] { QApplication::setLayoutDirection(direction); },
            [direction] { return QApplication::layoutDirection() == direction; },
            [] { QApplication::setLayoutDirection(Qt::LeftToRight); }};
}

// clang-format off
const Outside kOutside[] = {
    // Only the tooltip's text: nothing the form shows is named.
    StyleSheet("TooltipColourOnly", "QToolTip { color: palette(text); }"),
    // As a theme's fixes for Fusion: frames, scroll bars and items restyled.
    StyleSheet("FrameAndScrollBarFixes",
               "QAbstractScrollArea, QFrame, QLabel { border: none; }\n"
               "QScrollBar:vertical { width: 10px; background: #e0e0e0; }\n"
               "QScrollBar::handle:vertical { background: #909090; min-height: 20px; }\n"
               "QAbstractItemView::item { padding: 3px; }\n"),
    // A dark theme's sheet that names every widget.
    StyleSheet("DarkEverything",
               "QWidget { background-color: #31363b; color: #eff0f1; }\n"
               "QLineEdit, QPlainTextEdit, QListView { background-color: #232629; border: 1px solid #76797c; padding: 2px; }\n"
               "QPushButton { background-color: #4d4d4d; border: 2px solid #1d99f3; border-radius: 4px; }\n"
               "QListView::item:selected { background: #3daee9; color: white; }\n"),
    Direction("RightToLeft", Qt::RightToLeft),
};
// clang-format on

class OutsideLook : public LambdoraFixture, public testing::WithParamInterface<Outside> {
protected:
    QImage FormNow() {
        QApplication::processEvents();
        return form->Widget().grab().toImage();
    }
    QImage MessageBoxNow() {
        QImage shot;
        const bool opened = WithTheRealMessageBox(
            [&] {
                runtime::forms::MsgBox(*form, "Run-time error '13':\n\nType mismatch",
                                       runtime::forms::MsgBoxStyle::Critical);
            },
            [&](QMessageBox& box) { shot = box.grab().toImage(); });
        EXPECT_TRUE(opened);
        return shot;
    }
};

TEST_P(OutsideLook, LeavesTheFormAndItsMessageBoxAsTheyAre) {
    // Each picture of the form is taken after a message box has closed, so
    // that all show the focus where a closed box leaves it.
    const QImage plainBox = MessageBoxNow();
    const QImage plainForm = FormNow();
    GetParam().apply();
    ASSERT_TRUE(GetParam().applied()) << "the application took no notice";
    QApplication::processEvents();  // as the event loop goes on after a theme sets its sheet
    const QImage box = MessageBoxNow();
    const QImage form = FormNow();
    GetParam().undo();
    MessageBoxNow();
    if (const char* dir = std::getenv("QHA_OUTSIDE_LOOK_SHOTS")) {
        const QString base = QString::fromUtf8(dir) + QLatin1Char('/') + QString::fromUtf8(GetParam().name);
        form.save(base + QStringLiteral("-form.png"));
        box.save(base + QStringLiteral("-box.png"));
    }
    EXPECT_TRUE(form == plainForm) << "the form changed";
    EXPECT_TRUE(box == plainBox) << "the message box changed";
    EXPECT_TRUE(FormNow() == plainForm) << "the form did not come back";
}

INSTANTIATE_TEST_SUITE_P(Lambdora, OutsideLook, testing::ValuesIn(kOutside),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qha::test

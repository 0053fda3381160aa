// SPDX-License-Identifier: MIT
// The window moved from a screen at device pixel ratio 1 to one at 2 and
// back: the picture box shows the drawing made for each, pixel for pixel,
// not the other one scaled by Qt.
#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include "calc/Module1.h"
#include "ui/LAMBDORA.h"

namespace qha::test {
namespace {

QImage Drawing(int ratio) {
    const QString suffix = ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio);
    return QImage(QStringLiteral(QHA_PICTURE_DIR "/matching-section") + suffix + QStringLiteral(".png"))
        .convertToFormat(QImage::Format_RGB32);
}

TEST(PictureOnAnotherScreen, ShowsTheDrawingMadeForThatScreensRatio) {
    // The screen of each ratio, in whatever order the platform lists them.
    QScreen* screenAt[3] = {};
    for (QScreen* screen : QGuiApplication::screens()) {
        const qreal ratio = screen->devicePixelRatio();
        if (ratio == 1 || ratio == 2) screenAt[int(ratio)] = screen;
    }
    ASSERT_TRUE(screenAt[1] && screenAt[2]) << "needs the two screens of two-screens.json";

    calc::Module1 module1;
    ui::LAMBDORA form(module1);
    form.Show();
    auto* picture = form.Widget().findChild<QLabel*>(QStringLiteral("Picture1"));
    ASSERT_NE(picture, nullptr);

    for (const int ratio : {1, 2, 1}) {
        form.Widget().windowHandle()->setScreen(screenAt[ratio]);
        QApplication::processEvents();
        ASSERT_EQ(picture->devicePixelRatioF(), ratio);
        EXPECT_EQ(picture->pixmap().devicePixelRatio(), ratio) << "made for another screen: blurred";
        const QImage drawing = Drawing(ratio);
        ASSERT_FALSE(drawing.isNull());
        EXPECT_EQ(picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32), drawing)
            << "the picture box does not show the drawing made for ratio " << ratio;
    }
}

}  // namespace
}  // namespace qha::test

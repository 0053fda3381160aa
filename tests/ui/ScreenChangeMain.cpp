// SPDX-License-Identifier: MIT
// The window's tests on an offscreen desktop of two screens, one at device
// pixel ratio 1 and one at 2 (two-screens.json), for what must follow the
// window from one screen to the other.
#include <gtest/gtest.h>
#include <QApplication>

#include "runtime/forms/Project.h"
#include "ui/Project1.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QHA_TWO_SCREENS);
    qputenv("LC_ALL", "C");
    QApplication application(argc, argv);
    qha::runtime::forms::StartProject(qha::ui::Project1());
    return RUN_ALL_TESTS();
}

// SPDX-License-Identifier: MIT
// The window's tests run on Qt's offscreen platform: no display needed, for
// the tests themselves and for ctest's listing of them.
#include <QApplication>
#include <gtest/gtest.h>

#include "calc/Module1.h"
#include "runtime/forms/Project.h"
#include "ui/Project1.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    qha::calc::Module1 unused;  // the header's form factory is not called here
    qha::runtime::forms::StartProject(qha::ui::Project1(unused));
    return RUN_ALL_TESTS();
}

// SPDX-License-Identifier: MIT
// The window's tests run on Qt's offscreen platform: no display needed, for
// the tests themselves and for ctest's listing of them. The user's locale is
// C unless QHA_TEST_LOCALE names another, so the decimal mark is known.
#include <gtest/gtest.h>
#include <QApplication>

#include "runtime/forms/Project.h"
#include "ui/Project1.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // the application has threads of its own
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray locale = qgetenv("QHA_TEST_LOCALE");
    qputenv("LC_ALL", locale.isEmpty() ? QByteArray("C") : locale);
    QApplication application(argc, argv);
    qha::runtime::forms::StartProject(qha::ui::Project1());
    return RUN_ALL_TESTS();
}

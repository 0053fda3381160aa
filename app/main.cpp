// SPDX-License-Identifier: MIT
#include "calc/Module1.h"
#include "runtime/forms/ThunRTMain.h"
#include "ui/Project1.h"

int main() {
    qha::calc::Module1 module1;  // the calculator state, for the life of the process
    return qha::runtime::forms::ThunRTMain(qha::ui::Project1(), [&module1] { return qha::ui::StartupForm(module1); });
}

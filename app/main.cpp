// SPDX-License-Identifier: MIT
#include <memory>

#include "calc/Module1.h"
#include "runtime/forms/startup/ThunRTMain.h"
#include "ui/LAMBDORA.h"
#include "ui/Project1.h"

// Starts the run-time on Project1, whose start-up object is the form
// LAMBDORA; the calculator state lives here, for the life of the process.
int main(int argc, char* argv[]) {
    qha::calc::Module1 module1;
    return qha::runtime::forms::ThunRTMain(argc, argv, qha::ui::Project1(),
                                           [&module1] { return std::make_unique<qha::ui::LAMBDORA>(module1); });
}

// SPDX-License-Identifier: MIT
#include "Project1.h"

#include <memory>

#include "LAMBDORA.h"
#include "qha/Version.h"

namespace qha::ui {

runtime::forms::ProjectHeader Project1() {
    return {
        .projectName = "Project1",
        .applicationName = "qha-balun",
        .version = kVersion,
        .desktopFileName = "qha-balun",  // qha-balun.desktop
    };
}

std::unique_ptr<runtime::forms::Form> StartupForm(calc::Module1& module1) { return std::make_unique<LAMBDORA>(module1); }

}  // namespace qha::ui

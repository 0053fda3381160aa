// SPDX-License-Identifier: MIT
#include "ui/Project1.h"

#include "qha/Version.h"

namespace qha::ui {

// Builds the header LAMBDORA hands to its Form base; the named fields must keep ProjectHeader's
// declaration order to compile.
runtime::forms::ProjectHeader Project1() {
    return {
        .projectName = "Project1",
        .applicationName = "qha-balun",
        .version = kVersion,
        .desktopFileName = "qha-balun",  // qha-balun.desktop
    };
}

}  // namespace qha::ui

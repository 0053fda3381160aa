// SPDX-License-Identifier: MIT
#pragma once

#include "Project.h"

namespace qha::runtime::forms {

// The run-time's start: creates the application, applies the project
// header, creates the start-up form, raises its Load, shows it and runs the
// event loop until the window is closed. Returns the exit status for main to
// return at once: nothing of the program runs after it.
int ThunRTMain(const ProjectHeader& header);

}  // namespace qha::runtime::forms

// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>

#include "runtime/forms/Project.h"

namespace qha::runtime::forms {

class Form;

// Makes the project's start-up form. With no start-up procedure the
// run-time creates that form itself, loads it and shows it.
using StartupForm = std::function<std::unique_ptr<Form>()>;

// The run-time's start: creates the application with main's arguments,
// applies the project header, creates the start-up form, raises its Load,
// shows it and runs the event loop until the window is closed. Qt takes its
// own options from the arguments (-platform, -display, ...); the program
// reads none. Returns the exit status for main to return at once: nothing of
// the program runs after it.
int ThunRTMain(int& argc, char** argv, const ProjectHeader& header, const StartupForm& createStartupForm);

}  // namespace qha::runtime::forms

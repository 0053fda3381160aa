// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace qha::runtime::forms {

// The project's names, as the program hands them to the run-time.
struct ProjectHeader {
    std::string_view projectName;      // titles the message boxes of the project's forms
    std::string_view applicationName;  // the program's name towards the desktop
    std::string_view version;
    std::string_view desktopFileName;  // the desktop entry the window belongs to
};

// Gives the running application the project's names and the run-time's
// classic look. ThunRTMain does this first; tests that build a form on
// their own application do it too. Call before the first widget.
void StartProject(const ProjectHeader& header);

}  // namespace qha::runtime::forms

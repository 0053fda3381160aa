// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qha::runtime::forms {

class Form;

// What the program hands the run-time at start: its names and how to make
// its start-up form. With no start-up procedure the run-time creates that
// form itself, loads it and shows it.
struct ProjectHeader {
    std::string_view projectName;      // titles the run-time's message boxes
    std::string_view applicationName;  // the program's name towards the desktop
    std::string_view version;
    std::string_view desktopFileName;  // the desktop entry the window belongs to
    std::function<std::unique_ptr<Form>()> createStartupForm;
};

// Gives the running application the project's names and the run-time's
// classic look. ThunRTMain does this first; tests that build a form on
// their own application do it too. Call before the first widget.
void StartProject(const ProjectHeader& header);

// The title of the project's message boxes; empty until StartProject.
const std::string& AppTitle();

}  // namespace qha::runtime::forms

// SPDX-License-Identifier: MIT
#include "ThunRTMain.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "FontConfigurationWarmUp.h"
#include "Form.h"
#include "FormFont.h"
#include "MissingDesktopReport.h"

namespace qha::runtime::forms {

int ThunRTMain(const ProjectHeader& header, const StartupForm& createStartupForm) {
    // The program has no command line: Qt sees the program's name and nothing else.
    static std::string programName(header.applicationName);
    static char* argv[] = {programName.data(), nullptr};
    static int argc = 1;
    FontConfigurationWarmUp fonts;
    std::optional<MissingDesktopReport> noDesktop(std::in_place, programName);
    QApplication application(argc, argv);
    noDesktop.reset();
    fonts.Wait();
    StartProject(header);
    // The window opens all the same, only not as it was laid out.
    if (const auto missing = MissingFormFaces()) std::fprintf(stderr, "%s: %s.\n", programName.c_str(), missing->c_str());

    const std::unique_ptr<Form> form = createStartupForm();
    form->Load();
    form->Show();
    return QApplication::exec();
}

}  // namespace qha::runtime::forms

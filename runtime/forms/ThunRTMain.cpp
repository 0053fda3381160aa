// SPDX-License-Identifier: MIT
#include "ThunRTMain.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "Form.h"
#include "FormFont.h"
#include "GraphicalDesktop.h"

namespace qha::runtime::forms {

int ThunRTMain(const ProjectHeader& header, const StartupForm& createStartupForm) {
    // The program has no command line: Qt sees the program's name and nothing else.
    static std::string programName(header.applicationName);
    static char* argv[] = {programName.data(), nullptr};
    static int argc = 1;
    if (const auto why = MissingGraphicalDesktop()) {
        std::fprintf(stderr, "%s: needs a graphical desktop to open its window, but %s.\n", programName.c_str(),
                     why->c_str());
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    StartProject(header);
    // The window opens all the same, only not as it was laid out.
    if (const auto missing = MissingFormFaces()) std::fprintf(stderr, "%s: %s.\n", programName.c_str(), missing->c_str());

    const std::unique_ptr<Form> form = createStartupForm();
    form->Load();
    form->Show();
    return QApplication::exec();
}

}  // namespace qha::runtime::forms

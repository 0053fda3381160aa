// SPDX-License-Identifier: MIT
#include "ThunRTMain.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "FontConfigurationWarmUp.h"
#include "Form.h"
#include "FormFont.h"
#include "GraphicalDesktop.h"

namespace qha::runtime::forms {

int ThunRTMain(int& argc, char** argv, const ProjectHeader& header, const StartupForm& createStartupForm) {
    const std::string programName(header.applicationName);
    if (const auto why = MissingGraphicalDesktop()) {
        std::fprintf(stderr, "%s: needs a graphical desktop to open its window, but %s.\n", programName.c_str(),
                     why->c_str());
        return EXIT_FAILURE;
    }
    FontConfigurationWarmUp fonts;
    QApplication application(argc, argv);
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

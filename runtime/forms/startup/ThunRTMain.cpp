// SPDX-License-Identifier: MIT
#include "runtime/forms/startup/ThunRTMain.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "runtime/forms/Form.h"
#include "runtime/forms/look/CarriedFaces.h"
#include "runtime/forms/look/FormFont.h"
#include "runtime/forms/startup/MissingDesktopReport.h"

namespace qha::runtime::forms {

// Runs the program from main's arguments to the event loop's exit status. The order matters: the
// message holder and the platform variable must be in place before QApplication is constructed,
// and the carried faces are registered after it but before the form exists.
int ThunRTMain(int& argc, char** argv, const ProjectHeader& header, const StartupForm& createStartupForm) {
    const std::string programName(header.applicationName);
    std::optional<MissingDesktopReport> noDesktop(std::in_place, programName);
    PrepareCarriedFaces();
    QApplication application(argc, argv);
    // Passes on the messages held so far and puts the previous handler back, so later ones are not
    // held until the program ends.
    noDesktop.reset();
    if (!RegisterCarriedFaces())
        std::fprintf(stderr, "%s: the faces it carries could not be registered: texts may not fit their boxes.\n",
                     programName.c_str());
    StartProject(header);
    // The window opens all the same, only not as it was laid out.
    if (const auto missing = MissingFormFaces())
        std::fprintf(stderr, "%s: %s.\n", programName.c_str(), missing->c_str());

    const std::unique_ptr<Form> form = createStartupForm();
    form->Load();
    form->Show();
    return QApplication::exec();
}

}  // namespace qha::runtime::forms

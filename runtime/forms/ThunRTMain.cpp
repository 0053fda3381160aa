// SPDX-License-Identifier: MIT
#include "ThunRTMain.h"

#include <QApplication>
#include <memory>
#include <string>

#include "FontConfigurationWarmUp.h"
#include "Form.h"

namespace qha::runtime::forms {

int ThunRTMain(const ProjectHeader& header, const StartupForm& createStartupForm) {
    // The program has no command line: Qt sees the program's name and nothing else.
    static std::string programName(header.applicationName);
    static char* argv[] = {programName.data(), nullptr};
    static int argc = 1;
    FontConfigurationWarmUp fonts;
    QApplication application(argc, argv);
    fonts.Wait();
    StartProject(header);

    const std::unique_ptr<Form> form = createStartupForm();
    form->Load();
    form->Show();
    return QApplication::exec();
}

}  // namespace qha::runtime::forms

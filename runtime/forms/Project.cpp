// SPDX-License-Identifier: MIT
#include "Project.h"

#include <QApplication>
#include <QString>

#include "ClassicLook.h"
#include "ToQString.h"

namespace qha::runtime::forms {

// Converts the header's application name, version and desktop entry from UTF-8, stores them in
// Qt's application-wide settings, and then applies the classic look.
void StartProject(const ProjectHeader& header) {
    QCoreApplication::setApplicationName(ToQString(header.applicationName));
    QCoreApplication::setApplicationVersion(ToQString(header.version));
    QGuiApplication::setDesktopFileName(ToQString(header.desktopFileName));
    UseClassicLook();
}

}  // namespace qha::runtime::forms

// SPDX-License-Identifier: MIT
#include "runtime/forms/Project.h"

#include <QApplication>
#include <QString>

#include "runtime/forms/ToQString.h"
#include "runtime/forms/look/ClassicLook.h"

namespace qha::runtime::forms {

// Sets the project's names on Qt's application-wide properties, converted from UTF-8, then turns
// on the classic look, which widgets made afterwards are meant to find in place.
void StartProject(const ProjectHeader& header) {
    QCoreApplication::setApplicationName(ToQString(header.applicationName));
    QCoreApplication::setApplicationVersion(ToQString(header.version));
    QGuiApplication::setDesktopFileName(ToQString(header.desktopFileName));
    UseClassicLook();
}

}  // namespace qha::runtime::forms

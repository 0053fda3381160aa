// SPDX-License-Identifier: MIT
#include "Project.h"

#include <QApplication>
#include <QString>

#include "ClassicLook.h"

namespace qha::runtime::forms {
namespace {

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

void StartProject(const ProjectHeader& header) {
    QCoreApplication::setApplicationName(ToQString(header.applicationName));
    QCoreApplication::setApplicationVersion(ToQString(header.version));
    QGuiApplication::setDesktopFileName(ToQString(header.desktopFileName));
    UseClassicLook();
}

}  // namespace qha::runtime::forms

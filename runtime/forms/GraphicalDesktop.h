// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace qha::runtime::forms {

// Why the window cannot open on this desktop, before Qt is asked to open it:
// on X11 and Wayland systems, when neither display answers, Qt's platform
// plugins fail and Qt aborts the process with a core dump and advice to
// reinstall. Says which variable is unset or names a display that does not
// answer, such as "DISPLAY is not set, and WAYLAND_DISPLAY is not set".
// Nothing when a display answers, when QT_QPA_PLATFORM chooses the platform
// (that choice stays Qt's to judge), and on Windows and macOS.
std::optional<std::string> MissingGraphicalDesktop();

}  // namespace qha::runtime::forms

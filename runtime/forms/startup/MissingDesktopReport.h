// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace qha::runtime::forms {

// While one of these lives (around the construction of QApplication), Qt's
// fatal report that no platform plugin could start, which would abort the
// process with a core dump and advice to reinstall, becomes one line of the
// program's own on stderr, such as
//     qha-balun: needs a graphical desktop to open its window, but DISPLAY is
//     not set, and WAYLAND_DISPLAY is not set.
// and exit status 1. Qt's own messages meanwhile are held back: they are the
// clues that line is made from, and are passed on unchanged once the platform
// has started. Qt connects to the display once, and only Qt: a connection of
// our own beforehand would be a fresh server's only client, and its hang-up
// would make the server reset under Qt's connection.
//
// A platform asked for by a name other than xcb or wayland keeps Qt's own
// report, with its list of the plugins there are.
class MissingDesktopReport {
public:
    explicit MissingDesktopReport(std::string programName);
    ~MissingDesktopReport();
    MissingDesktopReport(const MissingDesktopReport&) = delete;
    MissingDesktopReport& operator=(const MissingDesktopReport&) = delete;
};

}  // namespace qha::runtime::forms

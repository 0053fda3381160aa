// SPDX-License-Identifier: MIT
#include "runtime/forms/startup/NoDesktopReason.h"

#include <algorithm>

namespace qha::runtime::forms {
namespace {

// Turns the platforms Qt tried and three environment values into one clause of text. The list
// asked for is split into names, which decide whether there is an answer at all; then X11 and
// Wayland each add a reason if they count, and the reasons are joined.
bool IsX11(std::string_view platform) { return platform == "xcb"; }
bool IsWayland(std::string_view platform) { return platform.starts_with("wayland"); }

// QT_QPA_PLATFORM is a list such as "wayland;xcb", each name perhaps with
// options after a colon ("xcb:nograb").
std::vector<std::string_view> PlatformNames(std::string_view list) {
    std::vector<std::string_view> names;
    while (!list.empty()) {
        const auto end = std::min(list.find(';'), list.size());
        const std::string_view item = list.substr(0, end);
        names.push_back(item.substr(0, item.find(':')));
        // The last name has no semicolon after it, and the min keeps this from removing more than
        // is left. "wayland;xcb:nograb" gives "wayland", then "xcb". The names are views into the
        // caller's text.
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return names;
}

}  // namespace

std::optional<std::string> NoDesktopReason(const std::vector<PlatformAttempt>& attempts,
                                           std::string_view platformAskedFor, std::string_view display,
                                           std::string_view waylandDisplay) {
    const auto asked = PlatformNames(platformAskedFor);
    // True for an empty list too, so an unset variable goes on; a single other name, as in
    // "xcb;offscreen", ends it here.
    if (!std::all_of(asked.begin(), asked.end(), [](auto name) { return IsX11(name) || IsWayland(name); }))
        return std::nullopt;
    const auto tried = [&](auto isKind) {
        return std::any_of(attempts.begin(), attempts.end(), [&](const auto& a) { return isKind(a.name); });
    };
    const bool waylandPluginMissing = std::any_of(attempts.begin(), attempts.end(),
                                                  [](const auto& a) { return IsWayland(a.name) && !a.pluginFound; });
    // Where the platform is left to Qt, both variables count: setting either
    // is the cure.
    const bool leftToQt = asked.empty();
    const bool x11Counts = leftToQt || tried(IsX11) ||
                           std::any_of(asked.begin(), asked.end(), [](auto name) { return IsX11(name); });
    const bool waylandCounts = leftToQt || tried(IsWayland) ||
                               std::any_of(asked.begin(), asked.end(), [](auto name) { return IsWayland(name); });

    std::vector<std::string> reasons;
    if (x11Counts)
        reasons.push_back(display.empty() ? std::string("DISPLAY is not set")
                                          : "no X display answers at DISPLAY=" + std::string(display));
    if (waylandCounts) {
        // Comes before the variable is looked at: without the plugin, no value of WAYLAND_DISPLAY
        // would help.
        if (waylandPluginMissing)
            reasons.push_back("Qt's Wayland platform plugin is not installed (package qt6-wayland)");
        else if (waylandDisplay.empty()) reasons.push_back("WAYLAND_DISPLAY is not set");
        else reasons.push_back("no Wayland display answers at WAYLAND_DISPLAY=" + std::string(waylandDisplay));
    }
    // There is at least one reason here: an empty list makes both kinds count, and the names of
    // any other have all passed the check above.
    std::string why = reasons.front();
    for (std::size_t i = 1; i < reasons.size(); ++i) why += ", and " + reasons[i];
    return why;
}

}  // namespace qha::runtime::forms

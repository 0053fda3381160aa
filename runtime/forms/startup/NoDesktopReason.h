// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qha::runtime::forms {

// One platform Qt tried to start, as its warnings name it; whether its
// plugin was there to load.
struct PlatformAttempt {
    std::string name;
    bool pluginFound;
};

// Why no platform could start, for a person to act on: which desktop
// variable is unset or names a display that does not answer, and a Wayland
// plugin that is not installed, from the platforms Qt tried and the
// variables. "DISPLAY is not set, and WAYLAND_DISPLAY is not set". Nothing
// when QT_QPA_PLATFORM asks for a platform that is neither X11 nor Wayland:
// Qt's own report says best what there is instead.
std::optional<std::string> NoDesktopReason(const std::vector<PlatformAttempt>& attempts,
                                           std::string_view platformAskedFor, std::string_view display,
                                           std::string_view waylandDisplay);

}  // namespace qha::runtime::forms

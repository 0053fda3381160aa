// SPDX-License-Identifier: MIT
// The one line the program says when no platform starts: what it names,
// from the platforms Qt tried and the desktop variables.
#include <gtest/gtest.h>

#include "runtime/forms/startup/NoDesktopReason.h"

namespace qha::runtime::forms {
namespace {

struct ReasonRow {
    const char* name;
    std::vector<PlatformAttempt> attempts;
    const char* platformAskedFor;
    const char* display;
    const char* waylandDisplay;
    std::optional<std::string> reason;
};

class NoDesktop : public testing::TestWithParam<ReasonRow> {};

TEST_P(NoDesktop, NamesWhatToSetOrInstall) {
    const ReasonRow& row = GetParam();
    EXPECT_EQ(NoDesktopReason(row.attempts, row.platformAskedFor, row.display, row.waylandDisplay), row.reason);
}

const PlatformAttempt x11{"xcb", true};
const PlatformAttempt wayland{"wayland", true};
const PlatformAttempt noWaylandPlugin{"wayland", false};

INSTANTIATE_TEST_SUITE_P(
    Rows, NoDesktop,
    testing::Values(
        // Left to Qt: either display would do, so both are named.
        ReasonRow{"NothingSet", {x11}, "", "", "", "DISPLAY is not set, and WAYLAND_DISPLAY is not set"},
        ReasonRow{"DeadX", {x11}, "", ":9", "", "no X display answers at DISPLAY=:9, and WAYLAND_DISPLAY is not set"},
        ReasonRow{"DeadBoth",
                  {wayland, x11},
                  "",
                  ":9",
                  "w",
                  "no X display answers at DISPLAY=:9, and no Wayland display answers at WAYLAND_DISPLAY=w"},
        ReasonRow{"WaylandPluginMissing",
                  {noWaylandPlugin, x11},
                  "",
                  "",
                  "wayland-0",
                  "DISPLAY is not set, and Qt's Wayland platform plugin is not installed (package qt6-wayland)"},
        // Asked for by name: only what that platform reads.
        ReasonRow{"X11AskedFor", {x11}, "xcb", "", "w", "DISPLAY is not set"},
        ReasonRow{"X11WithOptions", {x11}, "xcb:nograb", ":9", "", "no X display answers at DISPLAY=:9"},
        ReasonRow{"WaylandEglAskedFor", {{"wayland-egl", true}}, "wayland-egl", "", "", "WAYLAND_DISPLAY is not set"},
        ReasonRow{"WaylandAskedForWithoutItsPlugin",
                  {noWaylandPlugin},
                  "wayland",
                  ":0",
                  "",
                  "Qt's Wayland platform plugin is not installed (package qt6-wayland)"},
        ReasonRow{"BothAskedFor",
                  {wayland, x11},
                  "wayland;xcb",
                  "",
                  "w",
                  "DISPLAY is not set, and no Wayland display answers at WAYLAND_DISPLAY=w"},
        // Any other platform: Qt's own report stands.
        ReasonRow{"OtherPlatform", {{"eglfs", true}}, "eglfs", "", "", std::nullopt},
        ReasonRow{"OtherPlatformInAList", {x11, {"vnc", true}}, "xcb;vnc", "", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qha::runtime::forms

// SPDX-License-Identifier: MIT
#include "GraphicalDesktop.h"

#include <QtGlobal>
#include <cstdlib>
#include <string_view>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
#define QHA_ASKS_FOR_A_DISPLAY 1
#include <dlfcn.h>
#endif

namespace qha::runtime::forms {

#ifdef QHA_ASKS_FOR_A_DISPLAY
namespace {

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

template <class Function>
Function* Symbol(void* library, const char* name) {
    return library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}

// Connects as Qt's X11 plugin will, through libxcb with DISPLAY and its
// authority, and hangs up. libxcb stays loaded: the plugin needs it next.
// Without libxcb the plugin cannot load either.
bool XDisplayAnswers() {
    void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    auto* connect = Symbol<void*(const char*, int*)>(xcb, "xcb_connect");
    auto* hasError = Symbol<int(void*)>(xcb, "xcb_connection_has_error");
    auto* disconnect = Symbol<void(void*)>(xcb, "xcb_disconnect");
    if (!connect || !hasError || !disconnect) return false;
    void* connection = connect(nullptr, nullptr);
    const bool answers = hasError(connection) == 0;
    disconnect(connection);
    return answers;
}

// The same for Wayland, through libwayland-client with WAYLAND_DISPLAY and
// XDG_RUNTIME_DIR.
bool WaylandDisplayAnswers() {
    void* wayland = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL);
    auto* connect = Symbol<void*(const char*)>(wayland, "wl_display_connect");
    auto* disconnect = Symbol<void(void*)>(wayland, "wl_display_disconnect");
    if (!connect || !disconnect) return false;
    void* display = connect(nullptr);
    if (!display) return false;
    disconnect(display);
    return true;
}

}  // namespace

std::optional<std::string> MissingGraphicalDesktop() {
    if (!Variable("QT_QPA_PLATFORM").empty()) return std::nullopt;
    // A Wayland socket handed down by the compositor can be connected only
    // once: Qt's, not ours.
    if (!Variable("WAYLAND_SOCKET").empty()) return std::nullopt;

    // Qt tries Wayland first where the session says it is one, then X11.
    const std::string_view wayland = Variable("WAYLAND_DISPLAY");
    if ((!wayland.empty() || Variable("XDG_SESSION_TYPE") == "wayland") && WaylandDisplayAnswers()) return std::nullopt;
    const std::string_view x = Variable("DISPLAY");
    if (!x.empty() && XDisplayAnswers()) return std::nullopt;

    std::string why = x.empty() ? std::string("DISPLAY is not set")
                                : "no X display answers at DISPLAY=" + std::string(x);
    why += wayland.empty() ? std::string(", and WAYLAND_DISPLAY is not set")
                           : ", and no Wayland display answers at WAYLAND_DISPLAY=" + std::string(wayland);
    return why;
}

#else

std::optional<std::string> MissingGraphicalDesktop() { return std::nullopt; }

#endif

}  // namespace qha::runtime::forms

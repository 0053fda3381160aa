// SPDX-License-Identifier: MIT
#include "runtime/forms/startup/MissingDesktopReport.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/forms/startup/NoDesktopReason.h"

namespace qha::runtime::forms {
namespace {

struct HeldMessage {
    QtMsgType type;
    std::optional<std::string> category;  // none for Qt's uncategorised messages
    QString text;
};

// The message handler is a plain function: its state lives here, for the one
// report alive at a time.
struct ReportState {
    std::mutex mutex;
    std::string programName;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};
ReportState& State() {
    static ReportState state;
    return state;
}

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Qt names each platform it tried in a warning of its own:
//     Could not load the Qt platform plugin "xcb" in "" even though it was found.
//     Could not find the Qt platform plugin "wayland" in ""
std::vector<PlatformAttempt> AttemptsNamedIn(const std::vector<HeldMessage>& held) {
    static const QString marker = QStringLiteral("Qt platform plugin \"");
    std::vector<PlatformAttempt> attempts;
    for (const HeldMessage& message : held) {
        const qsizetype start = message.text.indexOf(marker);
        if (start < 0) continue;
        const qsizetype nameStart = start + marker.size();
        const qsizetype nameEnd = message.text.indexOf(QLatin1Char('"'), nameStart);
        if (nameEnd < 0) continue;
        attempts.push_back({message.text.mid(nameStart, nameEnd - nameStart).toStdString(),
                            !message.text.startsWith(QStringLiteral("Could not find"))});
    }
    return attempts;
}

// Qt's messages held so far, passed on in order as if never held.
void PassOnHeld(ReportState& state) {
    for (const HeldMessage& message : state.held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category ? message.category->c_str() : nullptr);
        state.previous(message.type, context, message.text);
    }
    state.held.clear();
}

bool IsNoPlatformFatal(QtMsgType type, const QString& text) {
    return type == QtFatalMsg && text.contains(QStringLiteral("no Qt platform plugin could be initialized"));
}

void HoldOrReport(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    ReportState& state = State();
    const std::lock_guard lock(state.mutex);
    if (IsNoPlatformFatal(type, text)) {
        const auto why = NoDesktopReason(AttemptsNamedIn(state.held), Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"),
                                         Variable("WAYLAND_DISPLAY"));
        if (why) {
            std::fprintf(stderr, "%s: needs a graphical desktop to open its window, but %s.\n",
                         state.programName.c_str(), why->c_str());
            std::fflush(stderr);
            // Qt would abort as soon as this returns; nothing of ours needs
            // ending, and exit's handlers would run into a half-made Qt.
            std::_Exit(EXIT_FAILURE);
        }
    }
    if (type == QtFatalMsg) {
        // Qt's own report stands, with the clues that came before it.
        PassOnHeld(state);
        state.previous(type, context, text);
        return;
    }
    std::optional<std::string> category;
    if (context.category) category = context.category;
    state.held.push_back({type, std::move(category), text});
}

}  // namespace

MissingDesktopReport::MissingDesktopReport(std::string programName) {
    ReportState& state = State();
    const std::lock_guard lock(state.mutex);
    state.programName = std::move(programName);
    state.previous = qInstallMessageHandler(HoldOrReport);
}

MissingDesktopReport::~MissingDesktopReport() {
    ReportState& state = State();
    qInstallMessageHandler(state.previous);
    const std::lock_guard lock(state.mutex);
    PassOnHeld(state);
}

}  // namespace qha::runtime::forms

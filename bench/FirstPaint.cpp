// SPDX-License-Identifier: MIT
// Times a GUI program from its start to its first painted window, as the X
// server sees it (the first XDamage report on a new top-level window), then
// reads its resident memory once it has been idle for a second.
//
//   first-paint [--runs N] -- PROGRAM [ARG...]
//
// Prints one line per run, "first_paint_ms=... idle_rss_kib=...", and a last
// line with the medians. Needs DISPLAY (an Xvfb is fine). The measured program
// carries no probe of ours: everything is read from outside.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double firstPaintMs;
    long idleRssKib;
};

long residentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

pid_t start(char** argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        std::perror("first-paint: exec");
        _exit(127);
    }
    return pid;
}

void stop(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

// Waits for the first damage on any window created under the root window.
std::optional<Clock::time_point> waitForFirstPaint(Display* display, int damageEvent, std::chrono::seconds limit) {
    const auto deadline = Clock::now() + limit;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify) {
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
                XFlush(display);
            } else if (event.type == damageEvent + XDamageNotify) {
                return Clock::now();
            }
        }
        poll(&connection, 1, 10);
    }
    return std::nullopt;
}

std::optional<Run> measure(char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "first-paint: cannot open the display\n");
        return std::nullopt;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first-paint: the X server has no DAMAGE extension\n");
        XCloseDisplay(display);
        return std::nullopt;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto started = Clock::now();
    const pid_t pid = start(argv);
    const auto painted = waitForFirstPaint(display, damageEvent, std::chrono::seconds(20));
    std::optional<Run> run;
    if (painted) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        run = Run{std::chrono::duration<double, std::milli>(*painted - started).count(), residentKib(pid)};
    } else {
        std::fprintf(stderr, "first-paint: no window was painted within 20 s\n");
    }
    stop(pid);
    XCloseDisplay(display);
    return run;
}

template <typename T>
T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    int first = 1;
    if (first + 1 < argc && std::strcmp(argv[first], "--runs") == 0) {
        runs = std::max(1, std::atoi(argv[first + 1]));
        first += 2;
    }
    if (first < argc && std::strcmp(argv[first], "--") == 0) ++first;
    if (first >= argc) {
        std::fprintf(stderr, "usage: first-paint [--runs N] -- PROGRAM [ARG...]\n");
        return 2;
    }

    std::vector<double> times;
    std::vector<long> memory;
    for (int i = 0; i < runs; ++i) {
        const auto run = measure(argv + first);
        if (!run) return 1;
        std::printf("first_paint_ms=%.1f idle_rss_kib=%ld\n", run->firstPaintMs, run->idleRssKib);
        times.push_back(run->firstPaintMs);
        memory.push_back(run->idleRssKib);
    }
    std::printf("median first_paint_ms=%.1f idle_rss_kib=%ld\n", median(times), median(memory));
    return 0;
}

// SPDX-License-Identifier: MIT
// Times a GUI program from its start to its first painted window, as the X
// server sees it (the first XDamage report on a new top-level window), then
// reads its resident memory once it has been idle for a second.
//
//   first-paint [--runs N] [--limit SECONDS] [--settle] [--cpu N] -- PROGRAM [ARG...]
//
// Prints one line per run, "first_paint_ms=... idle_rss_kib=...", and a last
// line with the medians. Needs DISPLAY (an Xvfb is fine). The measured program
// carries no probe of ours: everything is read from outside. It runs in a
// process group of its own with its output on our stderr, and is ended on
// every way out: a paint that does not come within the limit (20 s unless
// told), an X error or a lost connection, a signal to us, or our own death.
// --settle stops the program only once its processor time has stood still
// for half a second (a program under valgrind goes on working after its
// first paint), instead of after one second. --cpu keeps the program on that
// one processor, set between fork and exec so that no helper's start-up is
// timed with it.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double firstPaintMs;
    long idleRssKib;
};

long ResidentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// The program being measured, so that every way out can end it.
volatile pid_t measured = -1;

void EndMeasured() {
    const pid_t pid = measured;
    if (pid > 0) kill(-pid, SIGKILL);  // its whole group: a shell or valgrind may have started more
}

// A window can be gone, or be input-only, by the time we ask for its damage:
// the server answers BadWindow or BadMatch, and Xlib's default handler would
// end us and leave the program running. Those are expected; anything else
// is reported and ends the run, with the program.
int OnXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadMatch) return 0;
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "first-paint: X error: %s (request %d)\n", text, error->request_code);
    EndMeasured();
    _exit(1);
}

int OnXConnectionLost(Display*) {
    std::fprintf(stderr, "first-paint: the connection to the X server was lost\n");
    EndMeasured();
    _exit(1);
}

void OnSignal(int signal) {
    EndMeasured();
    _exit(128 + signal);
}

pid_t Start(char** argv, int cpu) {
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        // Ended with us even if we are killed outright.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
        // Our stdout is the caller's pipe: the program and whatever it
        // starts must not hold it open after we are gone.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        if (cpu >= 0) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(cpu, &one);
            if (sched_setaffinity(0, sizeof one, &one) != 0) {
                std::perror("first-paint: sched_setaffinity");
                _exit(127);
            }
        }
        execvp(argv[0], argv);
        std::perror("first-paint: exec");
        _exit(127);
    }
    if (pid > 0) {
        setpgid(pid, pid);  // as the child does, whichever runs first
        measured = pid;
    }
    return pid;
}

// SIGTERM, and SIGKILL for a program that has not ended two seconds later.
void Stop(pid_t pid) {
    kill(-pid, SIGTERM);
    int status = 0;
    for (int waited = 0; waited < 200; ++waited) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            measured = -1;
            kill(-pid, SIGKILL);  // anything it left behind in its group
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(-pid, SIGKILL);
    waitpid(pid, &status, 0);
    measured = -1;
}

// The program's processor time so far, in clock ticks; -1 once it is gone.
long ProcessorTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return -1;
    // The fields after the command name, which may hold spaces, in brackets.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    long user = 0;
    long system = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 14) user = std::strtol(field.c_str(), nullptr, 10);
        if (index == 15) {
            system = std::strtol(field.c_str(), nullptr, 10);
            break;
        }
    }
    return user + system;
}

// Until the program's processor time has not moved for half a second, or the limit.
void WaitUntilSettled(pid_t pid, std::chrono::seconds limit) {
    const auto deadline = Clock::now() + limit;
    long before = ProcessorTicks(pid);
    while (Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const long now = ProcessorTicks(pid);
        if (now < 0 || now == before) return;
        before = now;
    }
    std::fprintf(stderr, "first-paint: the program was still busy after %lld s\n",
                 static_cast<long long>(limit.count()));
}

// Waits for the first damage on any window created under the root window.
std::optional<Clock::time_point> WaitForFirstPaint(Display* display, int damageEvent, std::chrono::seconds limit) {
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

struct Options {
    int runs = 5;
    std::chrono::seconds limit{20};
    bool settle = false;
    int cpu = -1;  // any
};

std::optional<Run> Measure(char** argv, const Options& options) {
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
    const pid_t pid = Start(argv, options.cpu);
    if (pid < 0) {
        std::perror("first-paint: fork");
        XCloseDisplay(display);
        return std::nullopt;
    }
    const auto painted = WaitForFirstPaint(display, damageEvent, options.limit);
    std::optional<Run> run;
    if (painted) {
        if (options.settle) {
            WaitUntilSettled(pid, options.limit);
        } else {
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        run = Run{std::chrono::duration<double, std::milli>(*painted - started).count(), ResidentKib(pid)};
    } else {
        std::fprintf(stderr, "first-paint: no window was painted within %lld s\n",
                     static_cast<long long>(options.limit.count()));
    }
    Stop(pid);
    XCloseDisplay(display);
    return run;
}

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    int first = 1;
    for (; first < argc; ++first) {
        const bool valued = first + 1 < argc;
        if (valued && std::strcmp(argv[first], "--runs") == 0) {
            options.runs = std::max(1, std::atoi(argv[++first]));
        } else if (valued && std::strcmp(argv[first], "--limit") == 0) {
            options.limit = std::chrono::seconds(std::max(1, std::atoi(argv[++first])));
        } else if (valued && std::strcmp(argv[first], "--cpu") == 0) {
            options.cpu = std::max(0, std::atoi(argv[++first]));
        } else if (std::strcmp(argv[first], "--settle") == 0) {
            options.settle = true;
        } else {
            break;
        }
    }
    if (first < argc && std::strcmp(argv[first], "--") == 0) ++first;
    if (first >= argc) {
        std::fprintf(stderr,
                     "usage: first-paint [--runs N] [--limit SECONDS] [--settle] [--cpu N] -- PROGRAM [ARG...]\n");
        return 2;
    }

    XSetErrorHandler(OnXError);
    XSetIOErrorHandler(OnXConnectionLost);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGALRM}) std::signal(signal, OnSignal);

    std::vector<double> times;
    std::vector<long> memory;
    for (int i = 0; i < options.runs; ++i) {
        // However a run goes, it ends: the waits below have their limits,
        // and this is for a call into Xlib or the system that never returns.
        alarm(static_cast<unsigned>(3 * options.limit.count() + 10));
        const auto run = Measure(argv + first, options);
        alarm(0);
        if (!run) return 1;
        std::printf("first_paint_ms=%.1f idle_rss_kib=%ld\n", run->firstPaintMs, run->idleRssKib);
        std::fflush(stdout);
        times.push_back(run->firstPaintMs);
        memory.push_back(run->idleRssKib);
    }
    std::printf("median first_paint_ms=%.1f idle_rss_kib=%ld\n", Median(times), Median(memory));
    return 0;
}

// SPDX-License-Identifier: MIT
#include "tests/exhaustive/Progress.h"

#include <string>

#include <unistd.h>

namespace qha::exhaustive {
namespace {

// Prints how far a run has come, with the average rate since the start and the time left at that
// rate. show() drops calls that come too early, finish() prints regardless, and both go through
// print(). Nothing here is locked, so one thread at a time may call show() and finish(). Times are
// rounded to the nearest second: 3725.4 gives 1:02:05.
std::string hoursMinutesSeconds(double seconds) {
    const auto s = static_cast<unsigned long long>(seconds + 0.5);
    char text[40];
    std::snprintf(text, sizeof text, "%llu:%02llu:%02llu", s / 3600, s / 60 % 60, s % 60);
    return text;
}

}  // namespace

// interval_ is chosen from terminal_, so terminal_ must stay declared before it in the class.
Progress::Progress(std::uint64_t total, std::FILE* out)
    : total_(total),
      out_(out),
      terminal_(isatty(fileno(out)) == 1),
      interval_(terminal_ ? std::chrono::milliseconds(250) : std::chrono::milliseconds(5000)) {}

double Progress::SecondsSoFar() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

void Progress::show(std::uint64_t done) {
    const Clock::time_point now = Clock::now();
    // lastShown_ begins as the start time, so nothing is shown during the first interval.
    if (now - lastShown_ < interval_) return;
    lastShown_ = now;
    print(done);
}

void Progress::finish(std::uint64_t done) {
    print(done);
    if (terminal_) std::fputc('\n', out_);
    std::fflush(out_);
}

void Progress::print(std::uint64_t done) {
    const double seconds = SecondsSoFar();
    // An empty total counts as complete, which avoids 0 / 0.
    const double fraction = total_ == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(total_);
    const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0.0;
    // `done` must not exceed total_, or the unsigned subtraction wraps. 250 of 1000 after 10 s is
    // 25 a second, so 750 left take 0:00:30.
    const std::string left = rate > 0 ? hoursMinutesSeconds(static_cast<double>(total_ - done) / rate)
                                      : std::string("?");
    char figures[160];
    std::snprintf(figures, sizeof figures, "%6.2f%%  %llu/%llu patterns  %.0f patterns/s  %s left", 100.0 * fraction,
                  static_cast<unsigned long long>(done), static_cast<unsigned long long>(total_), rate, left.c_str());
    if (terminal_) {
        constexpr int kWidth = 30;
        // Rounds down, so 99.9% fills 29 of the 30 places.
        const int filled = static_cast<int>(fraction * kWidth);
        std::string bar(static_cast<std::size_t>(filled), '#');
        bar.append(static_cast<std::size_t>(kWidth - filled), '.');
        // Redrawn in place; the trailing spaces clear a longer line before it.
        std::fprintf(out_, "\r[%s] %s   ", bar.c_str(), figures);
    } else {
        std::fprintf(out_, "exhaustive: %s\n", figures);
    }
    // The redrawn bar has no newline, so a buffered stream could hold it back without this.
    std::fflush(out_);
}

}  // namespace qha::exhaustive

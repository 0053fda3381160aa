// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace qha::exhaustive {

// The progress of a long run on stderr: a bar redrawn in place on a
// terminal, or one line every few seconds into a log; with the rate and the
// time left at that rate.
class Progress {
public:
    Progress(std::uint64_t total, std::FILE* out);

    // How long the caller may wait between two calls of show().
    std::chrono::milliseconds interval() const { return interval_; }

    // Shows `done` of the total when the interval has passed since the last time.
    void show(std::uint64_t done);

    // The last state, and the line ended.
    void finish(std::uint64_t done);

    double SecondsSoFar() const;

private:
    void print(std::uint64_t done);

    using Clock = std::chrono::steady_clock;
    std::uint64_t total_;
    std::FILE* out_;
    bool terminal_;
    std::chrono::milliseconds interval_;
    Clock::time_point start_ = Clock::now();
    Clock::time_point lastShown_ = start_;
};

}  // namespace qha::exhaustive

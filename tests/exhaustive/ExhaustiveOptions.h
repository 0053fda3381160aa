// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qha::exhaustive {

// Which single bit patterns to check and how.
struct Options {
    std::uint32_t first = 0;             // --range FIRST LAST, inclusive
    std::uint32_t last = 0xffff'ffffu;
    std::uint32_t stride = 1;            // --stride N: first, first + N, ... up to last
    unsigned threads = 1;                // --threads N
    std::uint64_t maxReport = 10;        // --max-report K: mismatching patterns shown in detail
};

// How many patterns the range and stride take, infinities and NaNs included.
std::uint64_t PatternCount(const Options& options);

// The options from the command line; on a mistake, nothing and `error` says why.
// Bit patterns are decimal or hex with 0x.
std::optional<Options> ParseOptions(int argc, const char* const* argv, unsigned defaultThreads, std::string& error);

inline constexpr const char* kUsage =
    "usage: exhaustive [--threads N] [--stride N] [--range FIRST LAST] [--max-report K]\n"
    "  Takes each 32-bit pattern from FIRST to LAST (default 0 to 0xffffffff,\n"
    "  every Nth with --stride) as the frequency single, skips infinities and\n"
    "  NaNs, and checks both calculations for every velocity factor and the\n"
    "  9-digit text of the single against the MPFR model. Prints the first K\n"
    "  mismatching patterns (default 10) and last \"N checked, M mismatches\",\n"
    "  counting patterns; exits 1 when M > 0.\n";

}  // namespace qha::exhaustive

// SPDX-License-Identifier: MIT
#include "tests/exhaustive/ExhaustiveOptions.h"

#include <limits>
#include <string_view>

#include "tests/core-answers/PatternNumber.h"

namespace qha::exhaustive {

// Turns the command line into Options and works out how many patterns they take. Options not given
// keep their defaults, a repeated one overrides the earlier, and the first mistake ends the
// parsing with its message in `error`. The count is 64-bit because the full range has 2^32
// patterns; it relies on first <= last and a stride above 0, which ParseOptions enforces. From 0
// to 10 with stride 4 it is 10 / 4 + 1 = 3, for 0, 4 and 8.
std::uint64_t PatternCount(const Options& options) {
    return (static_cast<std::uint64_t>(options.last) - options.first) / options.stride + 1;
}

std::optional<Options> ParseOptions(int argc, const char* const* argv, unsigned defaultThreads, std::string& error) {
    constexpr std::uint64_t kMaxPattern = std::numeric_limits<std::uint32_t>::max();
    Options options;
    options.threads = defaultThreads == 0 ? 1 : defaultThreads;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        const int values = option == "--range" ? 2 : 1;
        if (option != "--threads" && option != "--stride" && option != "--range" && option != "--max-report") {
            error = "unknown option " + std::string(option);
            return std::nullopt;
        }
        // i + values is the index of the last value needed: "--range 5" alone has argc 3, and 1 +
        // 2 >= 3 is refused.
        if (i + values >= argc) {
            error = std::string(option) + " needs " + (values == 2 ? "two values" : "a value");
            return std::nullopt;
        }
        // Reads the k-th argument after the option; on failure it has already set `error`, so
        // callers just return.
        const auto value = [&](int k, std::uint64_t max) {
            const std::optional<std::uint64_t> number = qha::ParsePatternNumber(argv[i + k], max);
            if (!number)
                error = std::string(option) + ": \"" + argv[i + k] + "\" is not a whole number up to " +
                        std::to_string(max);
            return number;
        };
        if (option == "--range") {
            const auto first = value(1, kMaxPattern);
            // Read only if the first value was good, so that `error` names the first bad one.
            const auto last = first ? value(2, kMaxPattern) : std::nullopt;
            if (!last) return std::nullopt;
            if (*first > *last) {
                error = "--range: FIRST is above LAST";
                return std::nullopt;
            }
            options.first = static_cast<std::uint32_t>(*first);
            options.last = static_cast<std::uint32_t>(*last);
        } else {
            constexpr std::uint64_t kMaxThreads = 4096;
            const auto number = value(1, option == "--max-report" ? std::numeric_limits<std::uint64_t>::max()
                                         : option == "--threads"  ? kMaxThreads
                                                                  : kMaxPattern);
            if (!number) return std::nullopt;
            // A stride of 0 would divide by zero in PatternCount, and 0 threads would check
            // nothing. A --max-report of 0 is allowed and shows no details.
            if (option != "--max-report" && *number == 0) {
                error = std::string(option) + " must be at least 1";
                return std::nullopt;
            }
            if (option == "--threads") options.threads = static_cast<unsigned>(*number);
            if (option == "--stride") options.stride = static_cast<std::uint32_t>(*number);
            if (option == "--max-report") options.maxReport = *number;
        }
        // Steps over the values; the loop's own ++i steps over the option.
        i += values;
    }
    return options;
}

}  // namespace qha::exhaustive

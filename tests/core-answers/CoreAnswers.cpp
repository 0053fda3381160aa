// SPDX-License-Identifier: MIT
// core_answers: what the core answers for a run of single bit patterns taken
// as the frequency, as a digest per block of patterns or line by line, so
// that two builds (one of them checked against the MPFR model) can be
// compared where the model cannot be built. See kUsage.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/core-answers/AnswerLines.h"
#include "tests/core-answers/PatternNumber.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace qha::answers {
namespace {

// Parses the command line into Options, builds a Sweep over the requested patterns, and either
// hashes their answer lines or writes them out. Both modes get their text from Sweep::answers, one
// block of patterns at a time. In digest mode the threads share an atomic block counter and fill
// one hash slot per block; printing waits until they have joined, so the output does not depend on
// their number. The exit status is 0 on success, 1 when the final flush fails and 2 for a bad
// command line.
constexpr const char* kUsage =
    "usage: core_answers (--digest | --lines) [--stride N] [--range FIRST LAST] [--threads N]\n"
    "  Takes each 32-bit pattern from FIRST to LAST (default 0 to 0xffffffff,\n"
    "  every Nth with --stride), skips infinities and NaNs, and runs both\n"
    "  calculations for every velocity factor and the 9-digit text read back.\n"
    "  --digest prints one line per block of 4096 patterns, \"block FIRST LAST\n"
    "  HASH\", then \"all HASH\"; --lines prints every answer of every pattern.\n"
    "  Patterns are decimal or hex with 0x.\n";

// Patterns per block of the digest: a mismatching block is small enough to
// look at line by line.
constexpr std::uint64_t kBlock = 4096;

// Sweep relies on first <= last and stride >= 1, which ParseOptions enforces; otherwise its count
// would wrap or divide by zero.
struct Options {
    bool digest = false;
    bool lines = false;
    std::uint32_t first = 0;
    std::uint32_t last = 0xffff'ffffu;
    std::uint32_t stride = 1;
    unsigned threads = 1;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
    constexpr std::uint64_t kMaxPattern = std::numeric_limits<std::uint32_t>::max();
    Options options;
    // May be 0 when the system cannot tell; one thread is used then.
    const unsigned cores = std::thread::hardware_concurrency();
    options.threads = cores == 0 ? 1 : cores;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Moves i on to the option's argument, so the loop does not read it again as an option. A
        // missing, malformed or out-of-range number gives nullopt.
        const auto value = [&](std::uint64_t min, std::uint64_t max) -> std::optional<std::uint64_t> {
            if (++i >= argc) return std::nullopt;
            const std::optional<std::uint64_t> number = qha::ParsePatternNumber(argv[i], max);
            return number && *number >= min ? number : std::nullopt;
        };
        if (option == "--digest") {
            options.digest = true;
        } else if (option == "--lines") {
            options.lines = true;
        } else if (option == "--stride") {
            const auto stride = value(1, kMaxPattern);
            if (!stride) return std::nullopt;
            options.stride = static_cast<std::uint32_t>(*stride);
        } else if (option == "--threads") {
            const auto threads = value(1, 4096);
            if (!threads) return std::nullopt;
            options.threads = static_cast<unsigned>(*threads);
        } else if (option == "--range") {
            const auto first = value(0, kMaxPattern);
            // FIRST is the lower bound for LAST, so a reversed range is refused here.
            const auto last = first ? value(*first, kMaxPattern) : std::nullopt;
            if (!last) return std::nullopt;
            options.first = static_cast<std::uint32_t>(*first);
            options.last = static_cast<std::uint32_t>(*last);
        } else {
            return std::nullopt;
        }
    }
    // Equal means both modes were given or neither; exactly one is required.
    if (options.digest == options.lines) return std::nullopt;
    return options;
}

class Sweep {
public:
    // Counts both ends: 0 to 10 with stride 4 gives 10 / 4 + 1 = 3 patterns, 0, 4 and 8. It needs
    // 64 bits, as the default range holds 2^32 patterns.
    explicit Sweep(const Options& options)
        : options_(options), count_((static_cast<std::uint64_t>(options.last) - options.first) / options.stride + 1) {}

    std::uint64_t count() const { return count_; }
    // For i below count() the sum is at most LAST, so the cast loses nothing.
    std::uint32_t pattern(std::uint64_t i) const {
        return static_cast<std::uint32_t>(options_.first + i * options_.stride);
    }

    // The answers of patterns [begin, end) of the sweep, finite ones only:
    // no text converts to an infinity or a NaN.
    void answers(std::uint64_t begin, std::uint64_t end, std::string& out) const {
        for (std::uint64_t i = begin; i < end; ++i) {
            const std::uint32_t bits = pattern(i);
            if (std::isfinite(std::bit_cast<float>(bits))) AppendAnswerLines(bits, out);
        }
    }

private:
    // Held by reference: the Options must outlive the Sweep.
    const Options& options_;
    std::uint64_t count_;
};

// 64-bit FNV-1a: any change in the lines changes it, with overwhelming odds.
std::uint64_t fnv1a(std::string_view bytes, std::uint64_t hash = 0xcbf2'9ce4'8422'2325u) {
    for (const char c : bytes) {
        // Plain char is signed on some targets; without the cast a byte above 0x7f would
        // sign-extend there and hash differently.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x0000'0100'0000'01b3u;
    }
    return hash;
}

int printDigest(const Options& options) {
    const Sweep sweep(options);
    // Rounds up, so a short last block counts: 4097 patterns make 2 blocks.
    const std::uint64_t blocks = (sweep.count() + kBlock - 1) / kBlock;
    std::vector<std::uint64_t> hashes(blocks);
    std::atomic<std::uint64_t> next{0};
    const auto work = [&] {
        std::string lines;
        // fetch_add hands out each block number once, so no two threads write the same slot and
        // hashes needs no lock.
        for (std::uint64_t block; (block = next.fetch_add(1)) < blocks;) {
            lines.clear();
            sweep.answers(block * kBlock, std::min(sweep.count(), (block + 1) * kBlock), lines);
            hashes[block] = fnv1a(lines);
        }
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too: 8 threads for 3 blocks start only 2 more.
    for (unsigned t = 1; t < std::min<std::uint64_t>(options.threads, blocks); ++t) pool.emplace_back(work);
    work();
    for (std::thread& thread : pool) thread.join();

    std::uint64_t all = 0xcbf2'9ce4'8422'2325u;
    for (std::uint64_t block = 0; block < blocks; ++block) {
        const std::uint64_t end = std::min(sweep.count(), (block + 1) * kBlock) - 1;
        std::printf("block 0x%08x 0x%08x %016llx\n", static_cast<unsigned>(sweep.pattern(block * kBlock)),
                    static_cast<unsigned>(sweep.pattern(end)), static_cast<unsigned long long>(hashes[block]));
        char hash[20];
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(hashes[block]));
        // Chains the 16 hex digits of each block hash in block order, so "all" depends on where
        // the blocks begin: compare runs with the same range and stride.
        all = fnv1a(hash, all);
    }
    std::printf("all %016llx\n", static_cast<unsigned long long>(all));
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int printLines(const Options& options) {
    const Sweep sweep(options);
    std::string lines;
    // Runs on the calling thread alone, whatever --threads says; going block by block keeps the
    // text in memory small.
    for (std::uint64_t begin = 0; begin < sweep.count(); begin += kBlock) {
        lines.clear();
        sweep.answers(begin, std::min(sweep.count(), begin + kBlock), lines);
        std::fwrite(lines.data(), 1, lines.size(), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace
}  // namespace qha::answers

int main(int argc, char** argv) {
    using namespace qha::answers;
#ifdef _WIN32
    // The same bytes as on every other system: no carriage return added.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    return options->digest ? printDigest(*options) : printLines(*options);
}

// SPDX-License-Identifier: MIT
// Every single bit pattern taken as Freq, through both calculations for every
// velocity factor and through the text-to-single conversion, against the MPFR
// model. See kUsage in ExhaustiveOptions.h, or run with --help.
#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/differential/CoreVersusModel.h"
#include "tests/exhaustive/ExhaustiveOptions.h"
#include "tests/exhaustive/Progress.h"

namespace qha::exhaustive {
namespace {

// Patterns a thread takes at a time: a fraction of a second of work, so
// that the threads finish together and the progress moves smoothly.
constexpr std::uint64_t kChunk = 4096;

// Threads share one Sweep: each claims chunks of the pattern sequence from an atomic counter,
// compares the finite singles with the model and adds its counts to shared totals. run() starts
// the threads, shows progress from done() while it waits, joins them and only then reads the other
// totals. main() turns the command line into options and the result into an exit code. Sweep keeps
// a reference to the options, so they must outlive it.
class Sweep {
public:
    explicit Sweep(const Options& options) : options_(options), count_(PatternCount(options)) {}

    std::uint64_t count() const { return count_; }
    std::uint64_t done() const { return done_.load(); }
    std::uint64_t checked() const { return checked_.load(); }
    std::uint64_t mismatches() const { return mismatches_.load(); }
    // Read without the mutex, so call it only after the threads are joined.
    std::uint64_t reported() const { return reported_; }

    void work() {
        differential::Differences differences;
        for (;;) {
            // fetch_add gives each chunk index out once, so no pattern is checked twice. With a
            // count of 10000 the chunks begin at 0, 4096 and 8192, the last cut to end at 10000; a
            // claim of 12288 is past the end and stops its thread.
            const std::uint64_t begin = nextChunk_.fetch_add(1) * kChunk;
            if (begin >= count_) break;
            const std::uint64_t end = std::min(begin + kChunk, count_);
            std::uint64_t checked = 0;
            std::uint64_t mismatches = 0;
            for (std::uint64_t i = begin; i < end; ++i) {
                // The sum is taken in 64 bits, and i < count_ keeps it at or below last, so the
                // cast loses nothing. First 10, stride 4 and i = 2 give pattern 18.
                const auto bits = static_cast<std::uint32_t>(options_.first + i * options_.stride);
                const float freq = std::bit_cast<float>(bits);
                // No text converts to an infinity or a NaN.
                if (!std::isfinite(freq)) continue;
                ++checked;
                differences.clear();
                differential::CompareFrequency(freq, differences);
                if (!differences.empty()) {
                    // One per pattern, however many differences it has.
                    ++mismatches;
                    report(bits, differences);
                }
            }
            // Added once a chunk, so the threads seldom contend for the atomics. done_ counts
            // skipped patterns too and so reaches count_, while checked_ may stay below it.
            checked_ += checked;
            mismatches_ += mismatches;
            done_ += end - begin;
        }
    }

private:
    void report(std::uint32_t bits, const differential::Differences& differences) {
        const std::lock_guard lock(reportMutex_);
        // Tested and raised under the same lock, so no more than maxReport patterns are printed
        // and their lines do not mix.
        if (reported_ >= options_.maxReport) return;
        ++reported_;
        std::printf("mismatch at pattern 0x%08x:\n", bits);
        for (const differential::Difference& d : differences)
            std::printf("  %s: %s\n", d.input.c_str(), d.what.c_str());
        std::fflush(stdout);
    }

    const Options& options_;
    const std::uint64_t count_;
    std::atomic<std::uint64_t> nextChunk_{0};
    std::atomic<std::uint64_t> done_{0};
    std::atomic<std::uint64_t> checked_{0};
    std::atomic<std::uint64_t> mismatches_{0};
    std::mutex reportMutex_;
    std::uint64_t reported_ = 0;  // under reportMutex_
};

int run(const Options& options) {
    Sweep sweep(options);
    Progress progress(sweep.count(), stderr);
    // No more threads than chunks, rounded up: 10000 patterns make 3 chunks, so 8 threads asked
    // for become 3.
    const unsigned threads = static_cast<unsigned>(
        std::min<std::uint64_t>(options.threads, (sweep.count() + kChunk - 1) / kChunk));

    std::mutex finishedMutex;
    std::condition_variable finishedChanged;
    unsigned finished = 0;
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            sweep.work();
            const std::lock_guard lock(finishedMutex);
            ++finished;
            finishedChanged.notify_one();
        });
    }
    {
        std::unique_lock lock(finishedMutex);
        // The predicate is tested before waiting, so a notification sent early is not lost. A
        // false result means the interval ran out with threads still working, which is the time to
        // show progress.
        while (!finishedChanged.wait_for(lock, progress.interval(), [&] { return finished == threads; }))
            progress.show(sweep.done());
    }
    // The threads use this function's locals by reference and must end before it returns.
    for (std::thread& thread : pool) thread.join();
    progress.finish(sweep.done());

    const double seconds = progress.SecondsSoFar();
    std::fprintf(stderr,
                 "exhaustive: %llu patterns (0x%08x to 0x%08x, stride %u) in %.1f s on %u threads, %.0f patterns/s\n",
                 static_cast<unsigned long long>(sweep.count()), options.first, options.last, options.stride, seconds,
                 threads, static_cast<double>(sweep.count()) / seconds);
    // mismatches() counts all of them while reported() stops at the limit: 12 found with a limit
    // of 10 leaves 2 to mention.
    if (sweep.mismatches() > sweep.reported())
        std::printf("(%llu more mismatching patterns not shown; --max-report K shows more)\n",
                    static_cast<unsigned long long>(sweep.mismatches() - sweep.reported()));
    std::printf("%llu checked, %llu mismatches\n", static_cast<unsigned long long>(sweep.checked()),
                static_cast<unsigned long long>(sweep.mismatches()));
    return sweep.mismatches() > 0 ? 1 : 0;
}

}  // namespace
}  // namespace qha::exhaustive

int main(int argc, char** argv) {
    using namespace qha::exhaustive;
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::string error;
    const std::optional<Options> options = ParseOptions(argc, argv, std::thread::hardware_concurrency(), error);
    if (!options) {
        std::fprintf(stderr, "exhaustive: %s\n%s", error.c_str(), kUsage);
        // 2 keeps a bad command line apart from 1, which means mismatches.
        return 2;
    }
    return run(*options);
}

// SPDX-License-Identifier: MIT
// Throughput of the reference model: InchFromFrequency + MetricFromFrequency
// pairs per second, on one thread or on several.
//
//   reference_model_bench [threads] [seconds] [bits|mhz]
//
// "bits" (the default) walks single bit patterns; "mhz" takes frequencies
// a builder would type, 1 to 10000 MHz in steps of 0.001.

#include "tests/model/ReferenceModel.h"

#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "tests/known/VelocityFactors.h"

namespace {

// Walks single bit patterns with a large odd stride, so that the run sees
// ordinary frequencies, tiny and huge ones, zeros, infinities and NaNs;
// or walks typed frequencies.
std::uint64_t runFor(double seconds, std::uint32_t start, bool typed, std::uint64_t& checksum) {
    constexpr std::span<const float> vfs = qha::known::VelocityFactors();
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::uint32_t bits = start;
    std::uint64_t calls = 0;
    while (std::chrono::steady_clock::now() < until) {
        for (int i = 0; i < 1000; ++i) {
            const float freq = typed ? 1.0f + static_cast<float>(bits % 9999000u) / 1000.0f
                                     : std::bit_cast<float>(bits);
            const float vf = vfs[calls % vfs.size()];
            const auto inch = qha::model::InchFromFrequency(freq, vf);
            const auto metric = qha::model::MetricFromFrequency(freq, vf);
            checksum += inch.texts[1].size() + metric.texts[1].size() + static_cast<unsigned>(inch.error);
            bits += 2654435761u;
            ++calls;
        }
    }
    return calls;
}

}  // namespace

int main(int argc, char** argv) {
    const int threads = argc > 1 ? std::atoi(argv[1]) : 1;
    const double seconds = argc > 2 ? std::atof(argv[2]) : 3.0;
    const std::string mode = argc > 3 ? argv[3] : "bits";
    if (threads < 1 || seconds <= 0 || (mode != "bits" && mode != "mhz")) {
        std::fprintf(stderr, "usage: %s [threads >= 1] [seconds > 0] [bits|mhz]\n", argv[0]);
        return 2;
    }
    std::atomic<std::uint64_t> total{0};
    std::atomic<std::uint64_t> sum{0};
    std::vector<std::thread> pool;
    const auto t0 = std::chrono::steady_clock::now();
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            std::uint64_t checksum = 0;
            total += runFor(seconds, static_cast<std::uint32_t>(t) * 0x1234567u, mode == "mhz", checksum);
            sum += checksum;
        });
    }
    for (auto& th : pool) th.join();
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%s, %d thread(s), %.2f s: %llu inch+metric pairs, %.0f pairs/s (checksum %llu)\n", mode.c_str(),
                threads, elapsed, static_cast<unsigned long long>(total.load()),
                static_cast<double>(total.load()) / elapsed, static_cast<unsigned long long>(sum.load()));
    return 0;
}

// SPDX-License-Identifier: MIT
// A run of the core tells which variables the calculation stored, whatever
// it stored: the start values themselves, NaNs, infinities.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>

#include "tests/core-answers/CoreRun.h"

namespace qha::answers {
namespace {

struct Case {
    const char* name;
    std::uint32_t freqBits;
    float vf;
    bool metric;
    int error;
    bool feetAndInches;  // stored as well as Freq and Length
    bool nanLength;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class CoreRunTells : public testing::TestWithParam<Case> {};

TEST_P(CoreRunTells, WhatWasStored) {
    const Case& c = GetParam();
    const float freq = std::bit_cast<float>(c.freqBits);
    const CoreRun run = c.metric ? RunCoreMetric(freq, c.vf) : RunCoreInch(freq, c.vf);
    EXPECT_EQ(run.error, c.error);
    // Freq and Length are stored before the first check, whatever follows.
    ASSERT_TRUE(run.freq.has_value());
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*run.freq), c.freqBits);
    ASSERT_TRUE(run.length.has_value());
    EXPECT_EQ(std::isnan(*run.length), c.nanLength) << *run.length;
    EXPECT_EQ(run.feet.has_value(), c.feetAndInches);
    EXPECT_EQ(run.inches.has_value(), c.feetAndInches);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(run.vf), std::bit_cast<std::uint32_t>(c.vf));
    EXPECT_EQ(run.coaxIndex, kStartCoaxIndex);
}

INSTANTIATE_TEST_SUITE_P(Calculations, CoreRunTells,
                         testing::Values(Case{"Inch", 0x4309'8000u, 0.66f, false, 0, true, false},
                                         Case{"Metric", 0x4309'8000u, 0.66f, true, 0, false, false},
                                         // The frequencies the runs start the variables at, stored as they are;
                                         // the tiny negative Length makes Feet -1 and Inches 12.
                                         Case{"FreqIsTheFirstStartValue", 0xfe5a'5a5au, 0.8f, false, 0, true, false},
                                         Case{"FreqIsTheSecondStartValue", 0x015a'5a5au, 0.8f, false, 6, false, false},
                                         // 492 / 0 raises 11 after Length has taken the infinity.
                                         Case{"DivisionByZero", 0x0000'0000u, 0.8f, false, 11, false, false},
                                         // No coax: 492 / 0 * 0 is a NaN, stored before the check raises the
                                         // division by zero, the first exception.
                                         Case{"NaNLength", 0x0000'0000u, 0.0f, true, 11, false, true},
                                         Case{"NaNLengthInch", 0x8000'0000u, 0.0f, false, 11, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qha::answers

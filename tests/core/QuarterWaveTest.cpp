// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "calc/CoaxList.h"
#include "calc/QuarterWave.h"
#include "runtime/NumberToText.h"
#include "runtime/RuntimeError.h"
#include "tests/known/KnownResults.h"

namespace qha::calc {
namespace {

using runtime::kDivisionByZero;
using runtime::kOverflow;
using runtime::kTypeMismatch;
using runtime::RuntimeError;

constexpr std::int16_t kNoPick = -1;

Module1 stateWithCoax(std::int16_t position) {
    Module1 state;
    SelectCoax(state, position);
    return state;
}

using known::KnownResult;

class BothCalculations : public testing::TestWithParam<KnownResult> {};

TEST_P(BothCalculations, GiveTheFourTexts) {
    const KnownResult& row = GetParam();
    Module1 state = stateWithCoax(std::int16_t(row.coax));
    ASSERT_EQ(state.VF, row.velocityFactor) << "the table's factor is not that of its coax";
    EXPECT_EQ(CalcInch(state, row.frequency),
              (ResultRow{std::string(row.inch[0]), std::string(row.inch[1]), "feet", "inches"}));
    EXPECT_EQ(CalcMetric(state, row.frequency),
              (ResultRow{std::string(row.metric[0]), std::string(row.metric[1]), "meters", "cm"}));
}

INSTANTIATE_TEST_SUITE_P(Known, BothCalculations, testing::ValuesIn(known::kKnownResults),
                         [](const auto& info) { return std::string(info.param.name); });

// Until a coax is picked VF is 0: every length is 0 (the window asks for a
// coax before it calculates).
TEST(NoCoaxPickedYet, BothCalculationsGiveZeros) {
    Module1 state = stateWithCoax(kNoPick);
    EXPECT_EQ(CalcInch(state, "137.500"), (ResultRow{"0", "0", "feet", "inches"}));
    EXPECT_EQ(CalcMetric(state, "137.500"), (ResultRow{"0", "0", "meters", "cm"}));
}

TEST(CalcInch, StoresFrequencyLengthFeetAndInches) {
    Module1 state = stateWithCoax(0);
    CalcInch(state, "137.500");
    EXPECT_EQ(state.Freq, 137.5f);
    EXPECT_EQ(state.Length, 1.18080008029937744140625f);
    EXPECT_EQ(state.Feet, 1.0f);
    EXPECT_EQ(state.Inches, static_cast<float>((1.18080008029937744140625 - 1.0) * 12.0));
}

TEST(CalcMetric, LeavesFeetAndInchesAtTheirInchValues) {
    Module1 state = stateWithCoax(0);
    CalcInch(state, "137.500");
    CalcMetric(state, "145");
    EXPECT_EQ(state.Freq, 145.0f);
    EXPECT_EQ(state.Feet, 1.0f);
    EXPECT_EQ(state.Inches, static_cast<float>((1.18080008029937744140625 - 1.0) * 12.0));
}

TEST(CalcInch, TinyNegativeLengthShowsTwelveInches) {
    // -1e-20 - Int(-1e-20) is 1 - 1e-20, which rounds to 1 in double: the
    // arithmetic's honest result.
    Module1 state = stateWithCoax(0);
    EXPECT_EQ(CalcInchFromFreq(state, -1.6236e22f).remainder, "12");
    EXPECT_EQ(state.Feet, -1.0f);
    EXPECT_EQ(CalcMetricFromFreq(state, -1.6236e22f).remainder, "100");
}

// A length in feet as metres (a foot is 0.3048 m), split into whole metres,
// rounded down below zero too, and the rest in centimetres; shown with 15
// digits, as the metric row shows them. The split stays in double: with the
// metres rounded to a single, the centimetres of 184.5 ft would show
// 23.5599517822266.
struct Split {
    const char* name;
    float lengthFeet;
    const char* metres;
    const char* wholeMetres;
    const char* remainderCm;
};
void PrintTo(const Split& row, std::ostream* out) { *out << row.name; }

class SplitMetresOf : public testing::TestWithParam<Split> {};

TEST_P(SplitMetresOf, AreWholeMetresAndTheRestInCentimetres) {
    const Split& row = GetParam();
    const MetricLength split = SplitMetres(row.lengthFeet);
    EXPECT_EQ(runtime::vbaStrR8(split.metres), row.metres);
    EXPECT_EQ(runtime::vbaStrR8(split.wholeMetres), row.wholeMetres);
    EXPECT_EQ(runtime::vbaStrR8(split.remainderCm), row.remainderCm);
    // The two parts make up the length.
    EXPECT_NEAR(split.wholeMetres + split.remainderCm / 100, split.metres, 1e-12 * std::fabs(split.metres));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lengths, SplitMetresOf, testing::Values(
    Split{"OneFoot", 1.0f, "0.3048", "0", "30.48"},
    Split{"ExactLengthKeepsTheDoublesLastDigit", 184.5f, "56.2356", "56", "23.5600000000005"},
    Split{"BelowZeroRoundsDown", -1.0f, "-0.3048", "-1", "69.52"},
    Split{"NoLength", 0.0f, "0", "0", "0"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// What the calculator holds after a calculation fails, against what it held.
struct Failure {
    const char* name;
    const char* frequency;
    std::int16_t coax;
    int error;
    // What Freq and Length hold afterwards; nullopt: as they were.
    std::optional<float> freq;
    std::optional<float> length;
};
void PrintTo(const Failure& row, std::ostream* out) { *out << row.name; }

class FailedCalculation : public testing::TestWithParam<Failure> {};

TEST_P(FailedCalculation, RaisesItsErrorKeepingWhatWasStored) {
    const Failure& row = GetParam();
    for (auto calculate : {&CalcInch, &CalcMetric}) {
        Module1 state = stateWithCoax(row.coax);
        CalcInch(state, "435");  // something to keep
        const Module1 before = state;
        try {
            calculate(state, row.frequency, runtime::DecimalMark::Point);
            ADD_FAILURE() << "\"" << row.frequency << "\" raised nothing";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.Number(), row.error);
        }
        const float wantFreq = row.freq.value_or(before.Freq);
        const float wantLength = row.length.value_or(before.Length);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(state.Freq), std::bit_cast<std::uint32_t>(wantFreq));
        if (std::isnan(wantLength)) {
            EXPECT_TRUE(std::isnan(state.Length)) << state.Length;
        } else {
            EXPECT_EQ(state.Length, wantLength);
        }
        EXPECT_EQ(state.Feet, before.Feet);
        EXPECT_EQ(state.Inches, before.Inches);
        EXPECT_EQ(state.VF, before.VF);
    }
}

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// clang-format off
INSTANTIATE_TEST_SUITE_P(Errors, FailedCalculation, testing::Values(
    Failure{"Letters", "abc", 0, kTypeMismatch, std::nullopt, std::nullopt},
    Failure{"Empty", "", 0, kTypeMismatch, std::nullopt, std::nullopt},
    Failure{"BeyondSingleRange", "1e39", 0, kOverflow, std::nullopt, std::nullopt},
    Failure{"ZeroDividesByZero", "0", 0, kDivisionByZero, 0.0f, kInf},
    Failure{"NegativeZero", "-0", 3, kDivisionByZero, -0.0f, -kInf},
    // Infinity times a factor of 0 is invalid too; the division came first.
    Failure{"ZeroWithNoCoax", "0", kNoPick, kDivisionByZero, 0.0f, kNaN},
    Failure{"LengthOverflowsTheSingleStore", "5e-37", 3, kOverflow, 5e-37f, kInf},
    Failure{"SubnormalFrequency", "1e-45", 0, kOverflow, 1e-45f, kInf}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(FailedCalculation, TinyFrequencyWithNoCoaxIsNoError) {
    Module1 state;
    EXPECT_EQ(CalcInch(state, "5e-37"), (ResultRow{"0", "0", "feet", "inches"}));
    EXPECT_EQ(state.Length, 0.0f);
}

TEST(DecimalComma, IsPassedToTheConversion) {
    const KnownResult& known = known::kWeatherSatelliteRg58;
    Module1 state = stateWithCoax(known.coax);
    EXPECT_EQ(CalcInch(state, "137,5", runtime::DecimalMark::PointOrComma).remainder, known.inch[1]);
    EXPECT_THROW(CalcInch(state, "137,5"), RuntimeError);
}

}  // namespace
}  // namespace qha::calc

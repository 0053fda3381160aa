// SPDX-License-Identifier: MIT
#include "calc/QuarterWave.h"

#include "runtime/FloatingPoint.h"
#include "runtime/NumberToText.h"

namespace qha::calc {
namespace {

using runtime::FpStatus;
using runtime::vbaFPInt;

// The constants in the width the arithmetic takes them in.
constexpr float kHalfWaveFeetMHz = 492.0f;
constexpr float kHalfToQuarter = 2.0f;
constexpr float kInchesPerFoot = 12.0f;
constexpr double kCmPerInch = 2.54;
constexpr double kCmPerMetre = 100.0;

// Stores the frequency and the quarter-wave length, then checks. Left to
// right in double, rounded to single once, at the store of Length; an
// overflow of that store counts too.
void StoreFrequencyAndLength(Module1& state, float frequency) {
    state.Freq = frequency;
    FpStatus status;
    // With RG 58 (VF 0.66) at 137.5 MHz: 492 / 137.5 is about 3.5782, times 0.66 about 2.3616,
    // halved 1.1808 feet. While VF is still 0, a non-zero frequency gives a Length of 0.
    const double halfWave = status.Divide(kHalfWaveFeetMHz, state.Freq);
    const double inCable = status.Multiply(halfWave, state.VF);
    state.Length = status.StoreSingle(status.Divide(inCable, kHalfToQuarter));
    // Freq and Length are already assigned here, so a failed check does not put back their earlier
    // values.
    status.Check();
}

}  // namespace

ResultRow CalcInchFromFreq(Module1& state, float frequency) {
    StoreFrequencyAndLength(state, frequency);

    FpStatus status;
    const float wholeFeet = vbaFPInt(state.Length);
    state.Feet = wholeFeet;
    // Taken from the stored single Length: 1.1808 feet leaves 0.1808, which times 12 is about 2.17
    // inches.
    const double footFraction = status.Subtract(state.Length, wholeFeet);
    state.Inches = status.StoreSingle(status.Multiply(footFraction, kInchesPerFoot));
    status.Check();

    return {runtime::vbaStrR4(state.Feet), runtime::vbaStrR4(state.Inches), "feet", "inches"};
}

MetricLength SplitMetres(float lengthFeet) {
    FpStatus status;
    const double inches = status.Multiply(lengthFeet, kInchesPerFoot);
    status.Check();
    const double metres = status.Divide(status.Multiply(inches, kCmPerInch), kCmPerMetre);
    status.Check();

    const double wholeMetres = vbaFPInt(metres);
    const double remainderCm = status.Multiply(status.Subtract(metres, wholeMetres), kCmPerMetre);
    status.Check();
    return {metres, wholeMetres, remainderCm};
}

// Feet and Inches keep what the last imperial calculation stored; only Freq and Length change
// here.
ResultRow CalcMetricFromFreq(Module1& state, float frequency) {
    StoreFrequencyAndLength(state, frequency);
    const MetricLength split = SplitMetres(state.Length);
    return {runtime::vbaStrR8(split.wholeMetres), runtime::vbaStrR8(split.remainderCm), "meters", "cm"};
}

// The text is converted before CalcInchFromFreq is entered, so the state is untouched until there
// is a number.
ResultRow CalcInch(Module1& state, std::string_view frequencyText, runtime::LocaleNumerals numerals) {
    return CalcInchFromFreq(state, runtime::vbaR4Str(frequencyText, numerals));
}

ResultRow CalcMetric(Module1& state, std::string_view frequencyText, runtime::LocaleNumerals numerals) {
    return CalcMetricFromFreq(state, runtime::vbaR4Str(frequencyText, numerals));
}

}  // namespace qha::calc

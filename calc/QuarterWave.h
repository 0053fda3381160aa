// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "calc/Module1.h"
#include "calc/ResultRow.h"
#include "runtime/TextToNumber.h"

namespace qha::calc {

// The length of one quarter-wave piece of the chosen coax: 492 / MHz is a
// half wavelength in feet, the velocity factor shortens it to the length in
// the cable, and halving it gives the quarter wave.
//
// Both calculations raise runtime::RuntimeError where a step fails; whatever
// was stored before that step stays stored.

// "INCH": whole feet and the inch remainder. Writes Freq, Length, Feet, Inches.
ResultRow CalcInch(Module1& state, std::string_view frequencyText, runtime::LocaleNumerals numerals = {});

// "METRIC": whole metres and the centimetre remainder. Writes Freq and Length;
// Feet and Inches keep their values.
ResultRow CalcMetric(Module1& state, std::string_view frequencyText, runtime::LocaleNumerals numerals = {});

// The same two calculations from the step after the text conversion, with
// the frequency already a single.
ResultRow CalcInchFromFreq(Module1& state, float frequency);
ResultRow CalcMetricFromFreq(Module1& state, float frequency);

// The metric split of a stored length, all in double: metres, whole metres
// (rounded down) and the centimetre remainder.
struct MetricLength {
    double metres;
    double wholeMetres;
    double remainderCm;
};
MetricLength SplitMetres(float lengthFeet);

}  // namespace qha::calc

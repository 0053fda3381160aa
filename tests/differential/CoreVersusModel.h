// SPDX-License-Identifier: MIT
#pragma once

// The core's numbers against the MPFR model, for one frequency taken as a
// single: both calculations for each velocity factor, and the text-to-single
// conversion. Shared by the differential test and the exhaustive check, so
// that both compare exactly the same things.

#include <string>
#include <string_view>
#include <vector>

#include "runtime/TextToNumber.h"
#include "tests/core-answers/CoreRun.h"
#include "tests/known/VelocityFactors.h"
#include "tests/model/ReferenceModel.h"

namespace qha::differential {

using answers::CoreRun;
using answers::RunCoreInch;
using answers::RunCoreMetric;
using known::VelocityFactors;

// One way the core and the model disagree: on what input, and in what.
struct Difference {
    std::string input;  // "Freq 0x43098000 (137.5), VF 0.660000026 (0x3f28f5c3), INCH"
    std::string what;   // "Length: core 1.17... (0x...), model ..."
};
using Differences = std::vector<Difference>;

// Appends to `out` every difference between a run of the core and the
// model's outcome for the same frequency and factor: the error number; which
// variables were stored (the model's failed check says which step raised
// the error, and so which stores came before it); every stored single bit
// for bit, except that a NaN matches any NaN, whatever its sign and payload;
// the coax choice left alone; and, when there is no error, the three doubles
// (metric) and the four texts.
void CompareInch(const CoreRun& core, const model::InchOutcome& model, float freq, float velocityFactor,
                 Differences& out);
void CompareMetric(const CoreRun& core, const model::MetricOutcome& model, float freq, float velocityFactor,
                   Differences& out);

// Both calculations of the core against the model for every velocity factor.
void CompareCalculations(float freq, Differences& out);

// The text of x with 9 significant digits (std::to_chars, scientific, 8
// digits after the point: "1.37500000e+02") must convert back to x bit for
// bit through vbaR4Str, with '.' as the mark, with ',' where a comma marks
// decimals, and in Arabic-Indic digits with the Arabic mark and Persian
// digits with the point. 9 digits tell every single apart.
void CompareNineDigitText(float x, Differences& out);

// Everything the exhaustive check asks of one finite single taken as Freq:
// CompareCalculations and CompareNineDigitText.
void CompareFrequency(float freq, Differences& out);

// The numerals texts are compared with: the Latin digits with the point
// alone and with the comma as well, and the Arabic-Indic (Egyptian Arabic)
// and Persian (Iranian) digits with the Arabic decimal mark U+066B.
inline constexpr runtime::LocaleNumerals kComparedNumerals[] = {
    runtime::DecimalMark::Point, runtime::DecimalMark::PointOrComma, {U'\u0660', U'\u066B'}, {U'\u06F0', U'\u066B'}};

// vbaR4Str against the model's ParseFrequency for one text: the same error
// (6 or 13, or none) and then the same single bit for bit.
void CompareConversion(std::string_view text, runtime::LocaleNumerals numerals, Differences& out);

}  // namespace qha::differential

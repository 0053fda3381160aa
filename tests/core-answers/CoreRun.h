// SPDX-License-Identifier: MIT
#pragma once

// One calculation of the core from a known state, and what it left behind:
// which of the calculated variables it stored and what, the error it
// raised, and its texts. Core only, so that it builds for every target,
// Windows included; the comparisons with the MPFR model and the answers
// digest both start from it.

#include <optional>
#include <string>

#include "calc/QuarterWave.h"
#include "calc/ResultRow.h"

namespace qha::answers {

// The list position the runs start with. It does not enter the arithmetic;
// any value shows whether a calculation wrote it.
inline constexpr float kStartCoaxIndex = 3.0f;

struct CoreRun {
    // The four calculated variables: empty when the calculation never
    // stored into it, else what it stored (a NaN too).
    std::optional<float> freq, length, feet, inches;
    float vf = 0.0f;         // the coax choice after the run: must be as it started
    float coaxIndex = 0.0f;
    int error = 0;           // the run-time error's number; 0 none, -1 anything else thrown
    std::string thrown;      // what() of anything else thrown
    calc::ResultRow row;     // the texts, when no error
    calc::MetricLength split{};  // metric only, when no error: SplitMetres(Length)
};

CoreRun RunCoreInch(float freq, float velocityFactor);
CoreRun RunCoreMetric(float freq, float velocityFactor);

}  // namespace qha::answers

// SPDX-License-Identifier: MIT
#include "tests/core-answers/CoreRun.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <exception>

#include "calc/Module1.h"
#include "runtime/RuntimeError.h"

namespace qha::answers {
namespace {

// Whether a variable was stored is seen by starting it at a value and
// looking whether the value is still there: a marker value cannot tell, as
// a calculation may store that very value, and a NaN marker does not
// survive being copied through an x87 register. Two ordinary finite values
// instead: a variable that still holds the first one is looked at again in
// a run from the second; a calculation that stored it stores the same
// thing from either start, as no calculation reads a variable before it
// stores into it.
constexpr std::array<float, 2> kStartValues{std::bit_cast<float>(0xfe5a'5a5au), std::bit_cast<float>(0x015a'5a5au)};

constexpr std::array<float calc::Module1::*, 4> kCalculated{&calc::Module1::Freq, &calc::Module1::Length,
                                                            &calc::Module1::Feet, &calc::Module1::Inches};
constexpr std::array<std::optional<float> CoreRun::*, 4> kStored{&CoreRun::freq, &CoreRun::length, &CoreRun::feet,
                                                                 &CoreRun::inches};

bool holds(float variable, float value) {
    return std::bit_cast<std::uint32_t>(variable) == std::bit_cast<std::uint32_t>(value);
}

struct Outcome {
    calc::Module1 state;
    int error = 0;
    std::string thrown;
    calc::ResultRow row;
    calc::MetricLength split{};
};

template <typename Calculation>
Outcome runFrom(float start, float velocityFactor, const Calculation& calculation) {
    Outcome outcome;
    outcome.state.Freq = outcome.state.Length = outcome.state.Feet = outcome.state.Inches = start;
    outcome.state.VF = velocityFactor;
    outcome.state.CoaxIndex = kStartCoaxIndex;
    try {
        calculation(outcome);
    } catch (const runtime::RuntimeError& error) {
        outcome.error = error.Number();
    } catch (const std::exception& other) {
        outcome.error = -1;
        outcome.thrown = other.what();
    }
    return outcome;
}

template <typename Calculation>
CoreRun runCore(float velocityFactor, const Calculation& calculation) {
    Outcome first = runFrom(kStartValues[0], velocityFactor, calculation);
    std::optional<Outcome> second;
    CoreRun run;
    for (std::size_t i = 0; i < kCalculated.size(); ++i) {
        const float left = first.state.*kCalculated[i];
        if (!holds(left, kStartValues[0])) {
            run.*kStored[i] = left;
            continue;
        }
        if (!second) second = runFrom(kStartValues[1], velocityFactor, calculation);
        if (!holds(second->state.*kCalculated[i], kStartValues[1])) run.*kStored[i] = second->state.*kCalculated[i];
    }
    run.vf = first.state.VF;
    run.coaxIndex = first.state.CoaxIndex;
    run.error = first.error;
    run.thrown = std::move(first.thrown);
    run.row = std::move(first.row);
    run.split = first.split;
    return run;
}

}  // namespace

CoreRun RunCoreInch(float freq, float velocityFactor) {
    return runCore(velocityFactor,
                   [freq](Outcome& outcome) { outcome.row = calc::CalcInchFromFreq(outcome.state, freq); });
}

CoreRun RunCoreMetric(float freq, float velocityFactor) {
    return runCore(velocityFactor, [freq](Outcome& outcome) {
        outcome.row = calc::CalcMetricFromFreq(outcome.state, freq);
        outcome.split = calc::SplitMetres(outcome.state.Length);
    });
}

}  // namespace qha::answers

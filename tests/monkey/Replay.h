// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "tests/monkey/Action.h"
#include "tests/monkey/ProgramModel.h"

namespace qha::monkey {

// Some or all of one start number's actions, replayed on a fresh form.
struct Replay {
    std::uint64_t start;
    const std::vector<Action>* actions;
    std::vector<int> chosen;  // which of them, by number, in order
    ProgramModel::PlantedFault fault = ProgramModel::PlantedFault::None;
    // A whole run must have brought every rule into play at least once:
    // results, each run-time error and a frequency box full to its limit.
    bool wantEveryRule = false;
};

// The exit status of a replay that ran clean but missed a rule.
inline constexpr int kMissedARule = 4;

// Makes this process's Qt application (offscreen, in the run's locale) and
// a fresh form, does the chosen actions one by one and compares the form
// with the model after each. Prints the first difference and returns 1;
// 0 when there was none, kMissedARule when the run left a rule untried. Notes the position it is at in `position`.
int ReplayInThisProcess(const Replay& replay, std::atomic<int>& position);

}  // namespace qha::monkey

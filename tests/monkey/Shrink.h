// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace qha::monkey {

// Says whether replaying these actions (by their numbers in the run) fails
// and, if so, at which position of the list.
using FailsAt = std::function<std::optional<int>(const std::vector<int>& actions)>;

struct ShrinkBudget {
    int replays;
    std::chrono::seconds time;
};

// Delta debugging: from a failing list of actions, the shortest sub-list
// found that still fails. Each replay that fails is cut after the action it
// failed at; chunks are dropped while the rest still fails, in ever smaller
// chunks down to single actions. Stops early when the budget is spent.
std::vector<int> Shrink(std::vector<int> failing, const FailsAt& failsAt, ShrinkBudget budget, int* replays = nullptr);

}  // namespace qha::monkey

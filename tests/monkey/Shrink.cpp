// SPDX-License-Identifier: MIT
#include "tests/monkey/Shrink.h"

#include <algorithm>

namespace qha::monkey {

std::vector<int> Shrink(std::vector<int> failing, const FailsAt& failsAt, ShrinkBudget budget, int* replays) {
    const auto deadline = std::chrono::steady_clock::now() + budget.time;
    int tried = 0;
    auto stillFails = [&](std::vector<int> candidate) {
        ++tried;
        const std::optional<int> at = failsAt(candidate);
        if (!at) return false;
        if (*at >= 0 && *at + 1 < int(candidate.size())) candidate.resize(std::size_t(*at) + 1);
        failing = std::move(candidate);
        return true;
    };
    auto spent = [&] { return tried >= budget.replays || std::chrono::steady_clock::now() >= deadline; };

    // Whatever came after the failing action plays no part: first replay
    // the prefix up to it, which also tells whether the failure replays.
    stillFails(failing);

    int chunks = 2;
    while (failing.size() >= 2 && !spent()) {
        const int size = int(failing.size());
        chunks = std::min(chunks, size);
        const int chunk = (size + chunks - 1) / chunks;
        bool dropped = false;
        // From the end backwards: late actions are likelier to be idle.
        for (int first = ((size - 1) / chunk) * chunk; first >= 0 && !spent(); first -= chunk) {
            std::vector<int> rest(failing.begin(), failing.begin() + first);
            rest.insert(rest.end(), failing.begin() + std::min(size, first + chunk), failing.end());
            if (!rest.empty() && stillFails(std::move(rest))) {
                dropped = true;
                break;
            }
        }
        if (dropped) {
            chunks = std::max(chunks - 1, 2);
        } else if (chunks >= size) {
            break;  // no single action can go: as short as it gets
        } else {
            chunks = std::min(size, chunks * 2);
        }
    }
    if (replays) *replays = tried;
    return failing;
}

}  // namespace qha::monkey

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/monkey/Shrink.h"

namespace qha::monkey {
namespace {

// A failure that needs two actions far apart among 10,000, and reports
// where it shows (at the later one), as a replay of the form does.
TEST(Shrink, FindsTheTwoActionsAFailureNeeds) {
    std::vector<int> all(10000);
    for (int i = 0; i < 10000; ++i) all[std::size_t(i)] = i;
    int calls = 0;
    const FailsAt failsAt = [&](const std::vector<int>& actions) -> std::optional<int> {
        ++calls;
        const auto first = std::ranges::find(actions, 17);
        const auto second = std::ranges::find(actions, 4242);
        if (first == actions.end() || second == actions.end()) return std::nullopt;
        return int(second - actions.begin());
    };
    int replays = 0;
    EXPECT_EQ(Shrink(all, failsAt, {1000, std::chrono::seconds(60)}, &replays), (std::vector<int>{17, 4242}));
    EXPECT_EQ(replays, calls);
    EXPECT_LT(replays, 100);
}

TEST(Shrink, StopsWhenTheBudgetIsSpentWithAListThatStillFails) {
    std::vector<int> all(1000);
    for (int i = 0; i < 1000; ++i) all[std::size_t(i)] = i;
    const FailsAt enoughSevensFail = [](const std::vector<int>& actions) -> std::optional<int> {
        if (std::ranges::count_if(actions, [](int n) { return n % 7 == 0; }) < 100) return std::nullopt;
        return -1;  // no position known: keep the whole list
    };
    const std::vector<int> shrunk = Shrink(all, enoughSevensFail, {5, std::chrono::seconds(60)});
    EXPECT_LT(shrunk.size(), all.size());
    EXPECT_TRUE(enoughSevensFail(shrunk).has_value());
}

}  // namespace
}  // namespace qha::monkey

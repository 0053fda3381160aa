// SPDX-License-Identifier: MIT
// The monkey: 10,000 random actions on the real window, checked after each
// against a model of the program's rules. Each run replays in a child
// process of its own, so a crash is a failure like any other; a failure is
// shrunk to the shortest list of actions found that still shows it.
//
//   QHA_MONKEY_START=<n>        the Drawn run takes this start number
//   QHA_MONKEY_KEEP=3,17-20     ... and replays only these of its actions
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "tests/monkey/Action.h"
#include "tests/monkey/ChildProcess.h"
#include "tests/monkey/Replay.h"
#include "tests/monkey/Shrink.h"

namespace qha::monkey {
namespace {

constexpr int kActionsPerRun = 10000;
constexpr int kTimeLimitSeconds = 900;  // a hang is a failure too
constexpr ShrinkBudget kShrinkBudget{400, std::chrono::seconds(300)};

std::string ProgramPath() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, std::size_t(length)) : std::string("monkey_test");
}

std::string RangesOf(const std::vector<int>& numbers) {
    std::string out;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
        if (!out.empty()) out += ',';
        out += std::to_string(numbers[i]);
        if (j > i) out += '-' + std::to_string(numbers[j]);
        i = j + 1;
    }
    return out;
}

std::vector<int> AllOf(int count) {
    std::vector<int> all(std::size_t(count), 0);
    for (int i = 0; i < count; ++i) all[std::size_t(i)] = i;
    return all;
}

// "3,17-20" to 3, 17, 18, 19, 20; numbers outside the run are left out.
std::vector<int> ParseRanges(const std::string& text, int count) {
    std::vector<int> out;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find(',', at);
        if (end == std::string::npos) end = text.size();
        const std::string part = text.substr(at, end - at);
        const std::size_t dash = part.find('-');
        const int from = std::atoi(part.c_str());
        const int to = dash == std::string::npos ? from : std::atoi(part.c_str() + dash + 1);
        for (int n = from; n <= to; ++n)
            if (n >= 0 && n < count) out.push_back(n);
        at = end + 1;
    }
    return out;
}

std::uint64_t DrawnStart() {
    if (const char* given = std::getenv("QHA_MONKEY_START")) return std::strtoull(given, nullptr, 10);
    std::random_device device;
    return (std::uint64_t(device()) << 32) ^ device();
}

ChildOutcome RunReplay(const Replay& replay, bool quiet) {
    return RunInChild([&](std::atomic<int>& position) { return ReplayInThisProcess(replay, position); }, quiet,
                      kTimeLimitSeconds);
}

// The shortest list of actions found that still fails, each replayed on a
// fresh form in a fresh process.
std::vector<int> ShrinkFailure(const Replay& failed, const ChildOutcome& outcome, int* replays) {
    if (outcome.position < 0) return {};  // it failed before the first action
    std::vector<int> failing(failed.chosen.begin(), failed.chosen.begin() + outcome.position + 1);
    const FailsAt failsAt = [&](const std::vector<int>& candidate) -> std::optional<int> {
        Replay replay = failed;
        replay.chosen = candidate;
        const ChildOutcome again = RunReplay(replay, true);
        if (again.passed) return std::nullopt;
        return again.position;
    };
    return Shrink(std::move(failing), failsAt, kShrinkBudget, replays);
}

void ReportFailure(const Replay& failed, const ChildOutcome& outcome) {
    const auto began = std::chrono::steady_clock::now();
    int replays = 0;
    Replay shortest = failed;
    shortest.chosen = ShrinkFailure(failed, outcome, &replays);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    std::string list;
    for (int number : shortest.chosen)
        list += "  #" + std::to_string(number) + " " + Describe((*failed.actions)[std::size_t(number)]) + "\n";
    std::printf("monkey: the shortest list found that fails, after %d replays in %.0f s; it shows:\n", replays,
                seconds);
    const ChildOutcome last = RunReplay(shortest, false);  // prints its differences
    ADD_FAILURE() << "the monkey with start number " << failed.start << " failed (" << outcome.how << ") after action #"
                  << (outcome.position < 0 ? -1 : failed.chosen[std::size_t(outcome.position)]) << ".\n"
                  << "Shortest list found, " << shortest.chosen.size() << " action(s)"
                  << (last.passed ? " (but it passed when replayed again: the failure does not always replay)" : "")
                  << ":\n"
                  << list << "Rerun it with\n  QHA_MONKEY_START=" << failed.start
                  << " QHA_MONKEY_KEEP=" << RangesOf(shortest.chosen) << " " << ProgramPath()
                  << " --gtest_filter='*Drawn'";
}

struct Start {
    const char* name;
    std::optional<std::uint64_t> number;  // none: drawn at random, or QHA_MONKEY_START
};

void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

class Monkey : public ::testing::TestWithParam<Start> {};

TEST_P(Monkey, TenThousandActionsDoWhatTheModelSays) {
    const bool drawn = !GetParam().number;
    const std::uint64_t start = drawn ? DrawnStart() : *GetParam().number;
    std::printf("monkey: start number %llu (%s); rerun with QHA_MONKEY_START=%llu %s --gtest_filter='*Drawn'\n",
                static_cast<unsigned long long>(start), UsesDecimalComma(start) ? "decimal comma" : "decimal point",
                static_cast<unsigned long long>(start), ProgramPath().c_str());
    const std::vector<Action> actions = MakeActions(start, kActionsPerRun);
    Replay replay{start, &actions, AllOf(kActionsPerRun)};
    if (const char* keep = std::getenv("QHA_MONKEY_KEEP"); drawn && keep) {
        replay.chosen = ParseRanges(keep, kActionsPerRun);
    } else {
        replay.wantEveryRule = true;
    }

    const auto began = std::chrono::steady_clock::now();
    const ChildOutcome outcome = RunReplay(replay, false);
    std::printf("monkey: %zu actions in %.1f s: %s\n", replay.chosen.size(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(),
                outcome.passed ? "as the model says" : outcome.how.c_str());
    if (outcome.exitStatus == kMissedARule) {
        ADD_FAILURE() << "the run with start number " << start << " matched the model but left a rule untried";
    } else if (!outcome.passed) {
        ReportFailure(replay, outcome);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, Monkey,
                         ::testing::Values(Start{"Start1", 1}, Start{"Start2", 1375}, Start{"Start3", 4242424242u},
                                           Start{"Drawn", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// The monkey must see a difference when there is one: with one rule of the
// model made wrong on purpose (a Ctrl+click that clears the selection would
// forget the coax), the run fails and shrinks to the few actions that show
// it: a pick of a row and a Ctrl+click on that row.
TEST(MonkeyFailures, ShrinkToTheActionsThatShowThem) {
    const std::uint64_t start = 1;
    const std::vector<Action> actions = MakeActions(start, kActionsPerRun);
    const Replay replay{start, &actions, AllOf(kActionsPerRun), ProgramModel::PlantedFault::CtrlClickForgetsTheCoax};
    const ChildOutcome outcome = RunReplay(replay, true);
    ASSERT_FALSE(outcome.passed) << "a wrong rule in the model went unnoticed";
    ASSERT_GE(outcome.position, 0);

    int replays = 0;
    const std::vector<int> shortest = ShrinkFailure(replay, outcome, &replays);
    std::string list;
    for (int number : shortest) list += "\n  #" + std::to_string(number) + " " + Describe(actions[std::size_t(number)]);
    // A pick and the Ctrl+click on the picked row; a pick by arrow key may
    // need the list focused by a click first.
    ASSERT_GE(shortest.size(), 2u) << list;
    ASSERT_LE(shortest.size(), 3u) << list;
    const Action& clear = actions[std::size_t(shortest.back())];
    EXPECT_EQ(clear.kind, Action::Kind::ClickRow) << list;
    EXPECT_TRUE(clear.ctrl) << list;
    Replay again = replay;
    again.chosen = shortest;
    EXPECT_FALSE(RunReplay(again, true).passed) << "the shortest list does not fail when replayed";
    again.fault = ProgramModel::PlantedFault::None;
    EXPECT_TRUE(RunReplay(again, true).passed) << "the same actions fail with the model's rules right";
}

}  // namespace
}  // namespace qha::monkey

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// SPDX-License-Identifier: MIT
#include "tests/monkey/Replay.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "runtime/forms/Project.h"
#include "tests/monkey/FormUnderTest.h"
#include "ui/Project1.h"

namespace qha::monkey {
namespace {

// `position` indexes `replay.chosen`, not the action list: with chosen {17, 4242}, position 1
// reports action #4242. A negative position means the form differed before anything was done.
void PrintDifferences(const Replay& replay, int position, const std::vector<std::string>& differences) {
    std::fprintf(stderr, "monkey: start number %llu, ", static_cast<unsigned long long>(replay.start));
    if (position < 0) {
        std::fprintf(stderr, "before any action:\n");
    } else {
        const int number = replay.chosen[std::size_t(position)];
        std::fprintf(stderr, "after action #%d (%s):\n", number,
                     Describe((*replay.actions)[std::size_t(number)]).c_str());
    }
    for (const std::string& difference : differences) std::fprintf(stderr, "  %s\n", difference.c_str());
}

}  // namespace

int ReplayInThisProcess(const Replay& replay, std::atomic<int>& position) {
    const bool comma = UsesDecimalComma(replay.start);
    // Qt reads the user's locale from the environment itself.
    setenv("LC_ALL", comma ? "de_DE.UTF-8" : "C", 1);
    // Both variables must be set before the QApplication is constructed, since Qt picks its
    // platform plugin then; the final 1 overwrites a value inherited from the caller.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QApplication keeps referring to argc and argv for its whole life, hence statics and a
    // writable array.
    static char name[] = "monkey_test";
    static char* argv[] = {name, nullptr};
    static int argc = 1;
    QApplication application(argc, argv);
    runtime::forms::StartProject(ui::Project1());

    FormUnderTest form(comma, replay.fault);
    if (!form.Shown()) {
        std::fprintf(stderr, "monkey: the window never became active\n");
        return 2;
    }
    // Compared once before the first action, so that a difference present from the start is not
    // blamed on that action.
    position = -1;
    if (auto differences = form.Differences(); !differences.empty()) {
        PrintDifferences(replay, -1, differences);
        return 1;
    }
    for (int at = 0; at < int(replay.chosen.size()); ++at) {
        // Stored before the action runs, so if the action crashes or hangs, `position` already
        // names it.
        position = at;
        form.Do((*replay.actions)[std::size_t(replay.chosen[std::size_t(at)])]);
        if (auto differences = form.Differences(); !differences.empty()) {
            PrintDifferences(replay, at, differences);
            return 1;
        }
    }
    const ProgramModel::Tally& tally = form.tally();
    std::fprintf(stderr,
                 "monkey: %d picks; %d presses before a pick, %d results, run-time errors 13: %d, 11: %d, 6: %d; "
                 "the longest frequency pressed on: %d units\n",
                 tally.picks, tally.noCoax, tally.results, tally.errors13, tally.errors11, tally.errors6,
                 tally.longestFrequency);
    // The length is tallied at a press of INCH or METRIC, so a full box that was never pressed on
    // does not count.
    const bool everyRule = tally.picks > 0 && tally.results > 0 && tally.errors13 > 0 && tally.errors11 > 0 &&
                           tally.errors6 > 0 && tally.longestFrequency == LineEditModel::kMaxLength;
    // A partial list may well miss rules, so a miss changes the status only where `wantEveryRule`
    // asks for it.
    return replay.wantEveryRule && !everyRule ? kMissedARule : 0;
}

}  // namespace qha::monkey

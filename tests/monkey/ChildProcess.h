// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <functional>
#include <string>

namespace qha::monkey {

struct ChildOutcome {
    bool passed;
    int exitStatus;   // -1 when it did not exit by itself
    int position;     // the last position the child noted, -1 if none
    std::string how;  // "exit status 1", "signal 11", "no end after 900 s"
};

// Runs `body` in a child process forked from this one, so that a crash, a
// sanitizer's report or a hang ends the child and not the test. The body
// notes in `position` where it is; its return value is the exit status
// (0 passes). With `quiet`, the child's output goes nowhere.
// Fork before any Qt application exists here: each child makes its own.
ChildOutcome RunInChild(const std::function<int(std::atomic<int>& position)>& body, bool quiet, int timeLimitSeconds);

}  // namespace qha::monkey

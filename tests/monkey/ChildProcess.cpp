// SPDX-License-Identifier: MIT
#include "tests/monkey/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <thread>

namespace qha::monkey {

// Forks, runs `body` in the child and turns the way the child ends into a ChildOutcome for the
// parent. The two share one mapped integer, where the body notes its position and from which the
// parent reads it even after a crash. The parent polls until the child ends or its time is up, and
// kills it in the latter case. Each way out of the parent unmaps the integer.
ChildOutcome RunInChild(const std::function<int(std::atomic<int>& position)>& body, bool quiet, int timeLimitSeconds) {
    static_assert(std::atomic<int>::is_always_lock_free, "the position is shared between processes");
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return {false, -1, -1, "no shared memory for the child"};
    // It starts at -1, so a child that ends before its first note is told apart from one at
    // position 0.
    auto* position = new (shared) std::atomic<int>(-1);

    std::fflush(nullptr);  // or the child writes out our buffered output again
    const pid_t pid = fork();
    if (pid < 0) {
        munmap(shared, sizeof(std::atomic<int>));
        return {false, -1, -1, "fork failed"};
    }
    if (pid == 0) {
        if (quiet) {
            const int nowhere = open("/dev/null", O_WRONLY);
            dup2(nowhere, STDOUT_FILENO);
            dup2(nowhere, STDERR_FILENO);
        }
        const int status = body(*position);
        std::fflush(nullptr);
        std::exit(status);  // exit, not _exit: LeakSanitizer checks the child at its end
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeLimitSeconds);
    int status = 0;
    bool ended = false;
    // The child is looked at before the clock, so one that has ended by the last look keeps its
    // own result even past the deadline.
    while (!(ended = waitpid(pid, &status, WNOHANG) == pid) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ChildOutcome outcome{false, -1, position->load(), ""};
    if (!ended) {
        kill(pid, SIGKILL);
        // Waits without WNOHANG this time: SIGKILL cannot be caught, and the killed child stays a
        // zombie until it is collected.
        waitpid(pid, &status, 0);
        outcome.how = "no end after " + std::to_string(timeLimitSeconds) + " s";
    } else if (WIFEXITED(status)) {
        outcome.exitStatus = WEXITSTATUS(status);
        outcome.passed = outcome.exitStatus == 0;
        outcome.how = "exit status " + std::to_string(WEXITSTATUS(status));
    } else {
        outcome.how = "signal " + std::to_string(WTERMSIG(status));
    }
    munmap(shared, sizeof(std::atomic<int>));
    return outcome;
}

}  // namespace qha::monkey

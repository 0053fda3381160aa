// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace qha::runtime {

// A run-time error as the forms run-time raises it: a number and a description.
// It is raised (thrown) at the step where it happens and reported in one place,
// by whoever runs the event handler.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}

    int Number() const noexcept { return number_; }
    std::string Description() const { return what(); }

private:
    int number_;
};

// The errors this program can raise.
inline constexpr int kOverflow = 6;
inline constexpr int kDivisionByZero = 11;
inline constexpr int kTypeMismatch = 13;

[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseDivisionByZero();
[[noreturn]] void RaiseTypeMismatch();

}  // namespace qha::runtime

// SPDX-License-Identifier: MIT
#pragma once

namespace qha::runtime {

// The IEEE 754 exceptions a floating-point check looks for. Underflow and
// inexact results are never errors.
enum class FpException { None, InvalidOperation, DivisionByZero, Overflow };

// Raises the floating-point run-time error that names `exception`:
// 11 for a division by zero, 6 for an invalid operation or an overflow.
[[noreturn]] void vbaFPException(FpException exception);

// The whole-number part: the largest whole number not above the value
// (so Int(-1.25) is -2).
float vbaFPInt(float value);
double vbaFPInt(double value);

// The floating-point status of a run of arithmetic up to the next check.
//
// Each operation is carried in IEEE double and rounds on its own; the
// exception it raises is worked out from its operands and its result rather
// than read from the processor's status flags, which the optimiser is free to
// move calls and stores around. The first exception raised since the last
// check is the one a check reports.
class FpStatus {
public:
    double Divide(double dividend, double divisor);
    double Multiply(double a, double b);
    double Subtract(double a, double b);

    // Rounds to the nearest single, ties to even: the one rounding of a
    // store into a single-precision variable. A finite double too large for
    // a single becomes an infinity and raises an overflow.
    float StoreSingle(double value);

    // The check that follows an arithmetic statement: raises the first
    // exception seen, if any, and starts afresh.
    void Check();

    FpException Pending() const { return first_; }

private:
    void NoteResult(double a, double b, double result);
    void Note(FpException exception);

    FpException first_ = FpException::None;
};

}  // namespace qha::runtime

// SPDX-License-Identifier: MIT
#include "runtime/FloatingPoint.h"

#include <cfloat>
#include <cmath>

#include "runtime/RuntimeError.h"

// Each double operation must round to double on its own, as the shown digits
// are worked out from. The x87 unit of 32-bit x86 carries wider
// intermediates (FLT_EVAL_METHOD 2); SSE2 does not.
static_assert(FLT_EVAL_METHOD == 0,
              "double arithmetic must round each operation to double: on 32-bit x86 build with -msse2 -mfpmath=sse "
              "(cmake/QhaCompilerSettings.cmake gives it)");

namespace qha::runtime {

void vbaFPException(FpException exception) {
    if (exception == FpException::DivisionByZero) RaiseDivisionByZero();
    // An invalid operation and an overflow share the one error, 6.
    RaiseOverflow();
}

float vbaFPInt(float value) { return std::floor(value); }
double vbaFPInt(double value) { return std::floor(value); }

double FpStatus::Divide(double dividend, double divisor) {
    const double quotient = dividend / divisor;
    // A finite non-zero over zero is the division-by-zero exception, not an
    // overflow, although its result is infinite too.
    if (divisor == 0.0 && std::isfinite(dividend) && dividend != 0.0) {
        Note(FpException::DivisionByZero);
    } else {
        NoteResult(dividend, divisor, quotient);
    }
    return quotient;
}

double FpStatus::Multiply(double a, double b) {
    const double product = a * b;
    NoteResult(a, b, product);
    return product;
}

double FpStatus::Subtract(double a, double b) {
    const double difference = a - b;
    NoteResult(a, b, difference);
    return difference;
}

float FpStatus::StoreSingle(double value) {
    // Half an ulp above the largest single: from here on, rounding to
    // nearest (ties to even) gives infinity. Converting such a double with a
    // plain cast would be undefined behaviour in C++, so it is done by hand.
    constexpr double kSingleOverflowThreshold = 0x1.ffffffp127;
    if (std::isfinite(value) && std::fabs(value) >= kSingleOverflowThreshold) {
        Note(FpException::Overflow);
        return std::signbit(value) ? -INFINITY : INFINITY;
    }
    return static_cast<float>(value);
}

void FpStatus::Check() {
    const FpException raised = first_;
    first_ = FpException::None;
    if (raised != FpException::None) vbaFPException(raised);
}

void FpStatus::NoteResult(double a, double b, double result) {
    if (std::isnan(result) && !std::isnan(a) && !std::isnan(b)) {
        Note(FpException::InvalidOperation);
    } else if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) {
        Note(FpException::Overflow);
    }
}

void FpStatus::Note(FpException exception) {
    if (first_ == FpException::None) first_ = exception;
}

}  // namespace qha::runtime

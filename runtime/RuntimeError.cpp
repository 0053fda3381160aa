// SPDX-License-Identifier: MIT
#include "runtime/RuntimeError.h"

namespace qha::runtime {

// Each raiser throws a RuntimeError that pairs one fixed number with its description, and never
// returns.
void RaiseOverflow() { throw RuntimeError(kOverflow, "Overflow"); }
void RaiseDivisionByZero() { throw RuntimeError(kDivisionByZero, "Division by zero"); }
void RaiseTypeMismatch() { throw RuntimeError(kTypeMismatch, "Type mismatch"); }

}  // namespace qha::runtime

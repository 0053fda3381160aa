// SPDX-License-Identifier: MIT
#include "RuntimeError.h"

namespace qha::runtime {

void raiseOverflow() { throw RuntimeError(kOverflow, "Overflow"); }
void raiseDivisionByZero() { throw RuntimeError(kDivisionByZero, "Division by zero"); }
void raiseTypeMismatch() { throw RuntimeError(kTypeMismatch, "Type mismatch"); }

}  // namespace qha::runtime

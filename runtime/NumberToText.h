// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace qha::runtime {

// Number to text in the run-time's default number form: 7 significant digits
// for a single, 15 for a double, correctly rounded, trailing zeros and a
// trailing point dropped. Plain notation while the decimal exponent is from
// -4 up to the digit count less one ("0.0001", "1234567"), otherwise an
// exponent form with a capital E, a sign and at least two digits
// ("1.6236E+32", "1E-05"). Negative zero shows "0".
std::string vbaStrR4(float value);
std::string vbaStrR8(double value);

}  // namespace qha::runtime

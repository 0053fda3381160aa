// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace qha::fuzz {

// Checks one text typed into the frequency box against the MPFR model, with
// each of the compared numerals (the point alone, point or comma, and two
// locales' own digits with the Arabic decimal mark): the
// text-to-single conversion must give the model's single bit for bit or the
// model's error (6 or 13), and both calculations, for no coax and for each
// coax in the table, must store the model's singles, raise the model's error
// and show the model's four texts. The first difference is printed on stderr
// with the text in hex, and the process aborts.
void CheckFrequencyText(std::string_view text);

}  // namespace qha::fuzz

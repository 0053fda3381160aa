// SPDX-License-Identifier: MIT
#include "runtime/NumberToText.h"

#include <charconv>
#include <cmath>

namespace qha::runtime {
namespace {

// C's %.<significantDigits>G. std::to_chars rounds the exact binary value
// correctly (ties to even) on every platform, where printf's last digit
// depends on the C library; its general form drops trailing zeros and
// chooses the notation by the exponent of the rounded value, as %G does.
template <typename Number>
std::string GeneralForm(Number value, int significantDigits) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";  // negative zero too

    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, significantDigits);
    std::string out(text, written.ptr);
    // to_chars writes "e-05"; the run-time's exponent letter is a capital.
    if (const auto mark = out.find('e'); mark != std::string::npos) out[mark] = 'E';
    return out;
}

}  // namespace

std::string vbaStrR4(float value) { return GeneralForm(value, 7); }
std::string vbaStrR8(double value) { return GeneralForm(value, 15); }

}  // namespace qha::runtime

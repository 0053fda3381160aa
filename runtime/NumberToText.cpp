// SPDX-License-Identifier: MIT
#include "NumberToText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace qha::runtime {
namespace {

// C's %.<significantDigits>G, built on std::to_chars, which rounds the exact
// binary value correctly on every platform (printf's last digit does not).
template <typename Number>
std::string generalForm(Number value, int significantDigits) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";  // negative zero too

    // d.ddddde±x: the digits rounded to significantDigits, and the exponent
    // of that rounded value, which decides between the two notations.
    char scientific[64];
    const auto result = std::to_chars(scientific, scientific + sizeof scientific, value,
                                      std::chars_format::scientific, significantDigits - 1);
    const std::string_view text(scientific, static_cast<std::size_t>(result.ptr - scientific));

    const bool negative = text.front() == '-';
    const std::size_t mantissaStart = negative ? 1 : 0;
    const std::size_t exponentMark = text.find('e');
    std::string digits;
    for (char c : text.substr(mantissaStart, exponentMark - mantissaStart)) {
        if (c != '.') digits += c;
    }
    const int exponent = std::atoi(std::string(text.substr(exponentMark + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent >= -4 && exponent < significantDigits) {
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            const auto integerPlaces = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= integerPlaces) {
                out += digits;
                out.append(integerPlaces - digits.size(), '0');
            } else {
                out.append(digits, 0, integerPlaces);
                out += '.';
                out.append(digits, integerPlaces);
            }
        }
    } else {
        out += digits.front();
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += exponent < 0 ? "E-" : "E+";
        const int size = std::abs(exponent);
        if (size < 10) out += '0';
        out += std::to_string(size);
    }
    return out;
}

}  // namespace

std::string vbaStrR4(float value) { return generalForm(value, 7); }
std::string vbaStrR8(double value) { return generalForm(value, 15); }

}  // namespace qha::runtime

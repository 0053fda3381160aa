// SPDX-License-Identifier: MIT
#include "TextToNumber.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include "RuntimeError.h"

namespace qha::runtime {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The pieces of a number that matches the grammar.
struct DecimalNumber {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool exponentNegative = false;
    std::string_view exponentDigits;
};

// Splits `text` by the grammar; raises 13 where it does not match.
DecimalNumber SplitNumber(std::string_view text, DecimalMark mark) {
    DecimalNumber number;
    std::size_t i = 0;
    auto takeDigits = [&] {
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        return text.substr(start, i - start);
    };
    auto isDecimalMark = [&](char c) {
        return c == '.' || (c == ',' && mark == DecimalMark::PointOrComma);
    };

    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.negative = text[i++] == '-';
    number.integerDigits = takeDigits();
    if (i < text.size() && isDecimalMark(text[i])) {
        ++i;
        number.fractionDigits = takeDigits();
    }
    if (number.integerDigits.empty() && number.fractionDigits.empty()) RaiseTypeMismatch();
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.exponentNegative = text[i++] == '-';
        number.exponentDigits = takeDigits();
        if (number.exponentDigits.empty()) RaiseTypeMismatch();
    }
    if (i != text.size()) RaiseTypeMismatch();
    return number;
}

// Whether the number's size is at least 1 (true) or below 1 (false), for a
// non-zero number; only asked of values too large or too small for a single,
// where the answer is never in doubt. Saturates rather than overflows on an
// exponent of thousands of digits.
bool AtLeastOne(const DecimalNumber& number) {
    constexpr std::int64_t kLimit = 1'000'000'000;
    std::int64_t exponent = 0;
    for (char c : number.exponentDigits) {
        exponent = exponent * 10 + (c - '0');
        if (exponent > kLimit) { exponent = kLimit; break; }
    }
    if (number.exponentNegative) exponent = -exponent;

    // Position of the first non-zero digit relative to the decimal mark.
    const auto firstInteger = number.integerDigits.find_first_not_of('0');
    if (firstInteger != std::string_view::npos) {
        const auto integerPlaces = static_cast<std::int64_t>(number.integerDigits.size() - firstInteger);
        return exponent + integerPlaces > 0;
    }
    const auto leadingZeros = static_cast<std::int64_t>(number.fractionDigits.find_first_not_of('0'));
    return exponent - leadingZeros > 0;
}

}  // namespace

float vbaR4Str(std::string_view text, DecimalMark mark) {
    const DecimalNumber number = SplitNumber(TrimBlanks(text), mark);

    // std::from_chars rounds correctly from the decimal straight to single;
    // it wants a point for the decimals and no plus sign.
    std::string plain;
    plain.reserve(text.size() + 2);
    if (number.negative) plain += '-';
    plain += number.integerDigits;
    plain += '.';
    plain += number.fractionDigits;
    if (!number.exponentDigits.empty()) {
        plain += 'e';
        if (number.exponentNegative) plain += '-';
        plain += number.exponentDigits;
    }

    float value = 0.0f;
    const auto [end, status] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (status == std::errc::result_out_of_range) {
        if (AtLeastOne(number)) RaiseOverflow();
        // Below half the smallest subnormal: the nearest single is zero.
        return number.negative ? -0.0f : 0.0f;
    }
    if (status != std::errc{} || end != plain.data() + plain.size()) RaiseTypeMismatch();
    return value;
}

}  // namespace qha::runtime

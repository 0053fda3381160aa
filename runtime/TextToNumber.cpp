// SPDX-License-Identifier: MIT
#include "runtime/TextToNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>
#include <utility>

#include "runtime/RuntimeError.h"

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

// Splits `text`, all ASCII, by the grammar; raises 13 where it does not
// match. `mark` is the locale's decimal mark where it is ASCII.
DecimalNumber SplitNumber(std::string_view text, char32_t mark) {
    DecimalNumber number;
    std::size_t i = 0;
    auto takeDigits = [&] {
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        return text.substr(start, i - start);
    };
    auto isDecimalMark = [&](char c) { return c == '.' || static_cast<char32_t>(c) == mark; };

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
        if (exponent > kLimit) {
            exponent = kLimit;
            break;
        }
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

// The code point that starts at text[i], and its length in bytes; a byte
// that starts no well-formed UTF-8 sequence is U+FFFD, one byte long.
std::pair<char32_t, std::size_t> CodePointAt(std::string_view text, std::size_t i) {
    constexpr std::pair<char32_t, std::size_t> kMalformed{U'\uFFFD', 1};
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned lead = byte(i);
    if (lead < 0x80) return {lead, 1};
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || i + length > text.size()) return kMalformed;
    char32_t point = lead & (0x3Fu >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return kMalformed;
        point = (point << 6) | (byte(i + k) & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return kMalformed;
    return {point, length};
}

// A text in the locale's own digits or with its own decimal mark, spelled
// with Latin digits and the point for the grammar; raises 13 on a mix of
// digit systems and on any other character beyond ASCII. Only asked of a
// text that holds a byte beyond ASCII.
std::string InLatinNumerals(std::string_view text, LocaleNumerals numerals) {
    const bool ownDigits = numerals.zero != U'0';
    bool latinDigitSeen = false;
    bool ownDigitSeen = false;
    std::string latin;
    latin.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto [point, length] = CodePointAt(text, i);
        i += length;
        if (ownDigits && point >= numerals.zero && point <= numerals.zero + 9) {
            ownDigitSeen = true;
            latin += static_cast<char>('0' + (point - numerals.zero));
        } else if (point == numerals.decimalMark && point >= 0x80) {
            latin += '.';
        } else if (point < 0x80) {
            latinDigitSeen = latinDigitSeen || IsDigit(static_cast<char>(point));
            latin += static_cast<char>(point);
        } else {
            RaiseTypeMismatch();
        }
    }
    if (latinDigitSeen && ownDigitSeen) RaiseTypeMismatch();
    return latin;
}

}  // namespace

float vbaR4Str(std::string_view text, LocaleNumerals numerals) {
    // Most texts are ASCII and are read where they are.
    const bool beyondAscii = std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    const std::string latin = beyondAscii ? InLatinNumerals(text, numerals) : std::string();
    if (beyondAscii) text = latin;
    const DecimalNumber number = SplitNumber(TrimBlanks(text), numerals.decimalMark);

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

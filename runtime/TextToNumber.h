// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace qha::runtime {

// Which characters mark the decimals in a typed number. The point always
// does; a comma does too where the user's locale writes decimals with one.
enum class DecimalMark { Point, PointOrComma };

// How the user's locale writes a number, beyond the Latin digits and the
// point that a typed number may always use: its own digit zero (the digits
// one to nine follow it in Unicode, as in every decimal digit system) and
// its own decimal mark. Plain code points, given by the caller: this code
// reads no locale. Made from a DecimalMark, it is the Latin digits with the
// point, or with the comma.
struct LocaleNumerals {
    char32_t zero = U'0';
    char32_t decimalMark = U'.';

    constexpr LocaleNumerals() = default;
    constexpr LocaleNumerals(char32_t localeZero, char32_t localeDecimalMark)
        : zero(localeZero), decimalMark(localeDecimalMark) {}
    // Implicit: a DecimalMark names the Latin numerals it stands for.
    constexpr LocaleNumerals(DecimalMark mark) : decimalMark(mark == DecimalMark::PointOrComma ? U',' : U'.') {}

    friend constexpr bool operator==(const LocaleNumerals&, const LocaleNumerals&) = default;
};

// Text (UTF-8) to single. Accepts surrounding spaces and tabs, then an
// optional sign, digits with at most one decimal mark (at least one digit in
// all) and an optional exponent (e or E, optional sign, digits). The digits
// are all Latin or all the locale's own, never a mix; the decimal mark is
// the point or the locale's own. The value is the single nearest the exact
// decimal, ties to even. A value that rounds beyond the single range raises
// 6 (Overflow); a tiny one rounds to a subnormal or zero without error; any
// other text raises 13 (Type mismatch).
float vbaR4Str(std::string_view text, LocaleNumerals numerals = {});

}  // namespace qha::runtime

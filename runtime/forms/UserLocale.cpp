// SPDX-License-Identifier: MIT
#include "runtime/forms/UserLocale.h"

#include <QString>

namespace qha::runtime::forms {
namespace {

// The one code point a locale's symbol is, or 0 where it is more than one.
char32_t OnlyCodePoint(const QString& symbol) {
    const QList<uint> points = symbol.toUcs4();
    return points.size() == 1 ? char32_t(points.front()) : 0;
}

}  // namespace

LocaleNumerals NumeralsOf(const QLocale& locale) {
    LocaleNumerals numerals;
    // Qt's own digits run from its zero digit; one outside ASCII is a digit
    // system of its own (Arabic-Indic, Persian, Devanagari...).
    const char32_t zero = OnlyCodePoint(locale.zeroDigit());
    if (zero >= 0x80) numerals.zero = zero;
    if (const char32_t mark = OnlyCodePoint(locale.decimalPoint()); mark != 0) numerals.decimalMark = mark;
    return numerals;
}

LocaleNumerals UserNumerals() { return NumeralsOf(QLocale::system()); }

}  // namespace qha::runtime::forms

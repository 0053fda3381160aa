// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>

#include "runtime/TextToNumber.h"

namespace qha::runtime::forms {

// The digits and the decimal mark the locale writes numbers with, for the
// text-to-number conversion: a typed number may use them as well as the
// Latin digits and the point ("145,5" where the locale writes a comma). Where the locale's data would make the
// grammar ambiguous (a decimal mark that is a digit, a sign, a blank or an
// exponent letter), only its digits are taken.
LocaleNumerals NumeralsOf(const QLocale& locale);

// The user's: Qt's system locale, which reads LC_ALL, LC_NUMERIC and LANG
// itself, whether or not the C library has that locale generated.
LocaleNumerals UserNumerals();

}  // namespace qha::runtime::forms

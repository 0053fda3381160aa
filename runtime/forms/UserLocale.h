// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>

#include "runtime/TextToNumber.h"

namespace qha::runtime::forms {

// The digits and the decimal mark the locale writes numbers with, for the
// text-to-number conversion: a typed number may use them as well as the
// Latin digits and the point ("145,5" where the locale writes a comma). A
// mark Qt writes with more than one character is not taken.
LocaleNumerals NumeralsOf(const QLocale& locale);

// The user's: Qt's system locale, which reads LC_ALL, LC_NUMERIC and LANG
// itself, whether or not the C library has that locale generated.
LocaleNumerals UserNumerals();

}  // namespace qha::runtime::forms

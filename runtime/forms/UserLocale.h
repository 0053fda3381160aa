// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>

#include "runtime/TextToNumber.h"

namespace qha::runtime::forms {

// Where the locale writes decimals with a comma, a typed number may use a
// comma or a point; anywhere else only the point.
DecimalMark DecimalMarkOf(const QLocale& locale);

// The user's: Qt's system locale, which reads LC_ALL, LC_NUMERIC and LANG
// itself, whether or not the C library has that locale generated.
DecimalMark UserDecimalMark();

}  // namespace qha::runtime::forms

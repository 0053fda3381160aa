// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>

namespace qha::runtime::forms {

// The ellipsis that marks where a shown text was cut.
inline constexpr QChar kEllipsis{0x2026};

// What a box too narrow for `text` shows of it: the longest start of it
// that `fits` with an ellipsis after it. A number in the run-time's
// exponent form ("1.610182E-05") keeps its exponent after the ellipsis
// ("1.61…E-05"), even if no digit of the mantissa is left ("…E-05"): its
// leading digits alone would read as another number. Only where not even
// the exponent fits does it lose it ("1.6…"), as a text that is no number
// does. Gives `text` itself when it fits.
QString CutToFit(const QString& text, const std::function<bool(const QString&)>& fits);

// Whether `shown`, a cut of `text`, is a number in exponent form that lost
// its exponent: its mantissa alone reads as another number.
bool LostItsExponent(const QString& text, const QString& shown);

}  // namespace qha::runtime::forms

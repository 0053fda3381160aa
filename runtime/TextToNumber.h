// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace qha::runtime {

// Which characters mark the decimals in a typed number. The point always
// does; a comma does too where the user's locale writes decimals with one.
// The caller decides: this code reads no locale.
enum class DecimalMark { Point, PointOrComma };

// Text to single. Accepts surrounding spaces and tabs, then an optional sign,
// digits with at most one decimal mark (at least one digit in all) and an
// optional exponent (e or E, optional sign, digits). The value is the single
// nearest the exact decimal, ties to even. A value that rounds beyond the
// single range raises 6 (Overflow); a tiny one rounds to a subnormal or zero
// without error; any other text raises 13 (Type mismatch).
float vbaR4Str(std::string_view text, DecimalMark mark = DecimalMark::Point);

}  // namespace qha::runtime

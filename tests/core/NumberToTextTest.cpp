// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "runtime/NumberToText.h"

namespace qha::runtime {
namespace {

// Each row's test is named after it.
constexpr auto RowName = [](const auto& info) { return std::string(info.param.name); };

// The value is a float, so a literal such as 0.1f is rounded to a single before the conversion
// sees it; the text is what seven digits of that single give.
struct SingleCase {
    const char* name;
    float value;
    const char* text;
};
// Makes GoogleTest show a row by its name instead of dumping its bytes, pointers included.
void PrintTo(const SingleCase& row, std::ostream* out) { *out << row.name; }

// Holds no state; it only ties the suites below to one test body.
class SingleToText : public testing::TestWithParam<SingleCase> {};

TEST_P(SingleToText, ShowsSevenSignificantDigits) {
    EXPECT_EQ(vbaStrR4(GetParam().value), GetParam().text);
}

// The plain form covers decimal exponents from -4 to 6, taken after rounding to seven digits:
// 9999999 has exponent 6 and 0.0001234568 has -4. Trailing zeros go, and the point with them when
// no fraction is left, so 184 has none. Zero loses its sign, other negative values keep theirs.
INSTANTIATE_TEST_SUITE_P(PlainForm, SingleToText, testing::Values(
    SingleCase{"WholeNumber", 184.0f, "184"},
    SingleCase{"Zero", 0.0f, "0"},
    SingleCase{"NegativeZeroShowsZero", -0.0f, "0"},
    SingleCase{"TrailingZerosDropped", 6.5f, "6.5"},
    SingleCase{"LeadingZeroBeforePoint", 0.25f, "0.25"},
    SingleCase{"NoLeadingSpaceForPositive", 12.0f, "12"},
    SingleCase{"Negative", -2.0f, "-2"},
    SingleCase{"SingleNoiseRoundedAway", 0.1f, "0.1"},
    SingleCase{"SevenDigitsWhole", 1234567.0f, "1234567"},
    SingleCase{"LargestPlainWhole", 9999999.0f, "9999999"},
    SingleCase{"SmallestPlainExponent", 0.000123456789f, "0.0001234568"},
    // The single nearest 1E-4 lies below it; its seven-digit rounding is 1E-4,
    // and that rounded exponent keeps it plain.
    SingleCase{"RoundingCarriesIntoPlainRange", 0.0001f, "0.0001"},
    SingleCase{"NegativeSmall", -0.000123456789f, "-0.0001234568"}),
    RowName);

// From exponent 7 up and from -5 down the text has one digit before the point, then E, a sign and
// at least two exponent digits. 12345678 has exponent 7, and its mantissa 1.2345678 rounds to
// 1.234568. The largest single, about 3.4028235E+38, shows 3.402823 because its next digits, 466,
// round down.
INSTANTIATE_TEST_SUITE_P(ExponentForm, SingleToText, testing::Values(
    SingleCase{"EightDigitsWhole", 12345678.0f, "1.234568E+07"},
    SingleCase{"RoundingCarriesIntoExponent", 99999999.0f, "1E+08"},
    SingleCase{"HugeLength", 1.6236e32f, "1.6236E+32"},
    SingleCase{"BelowPlainRange", 1e-5f, "1E-05"},
    SingleCase{"LargestSingle", std::numeric_limits<float>::max(), "3.402823E+38"},
    SingleCase{"SmallestSubnormal", std::numeric_limits<float>::denorm_min(), "1.401298E-45"}),
    RowName);

// A value exactly halfway between two seven-digit texts goes to the even
// last digit, as %G does in the default rounding mode; rounding half up
// would end two of each pair in an odd digit.
INSTANTIATE_TEST_SUITE_P(TiesToEven, SingleToText, testing::Values(
    SingleCase{"PlainTieDown", 1234568.5f, "1234568"},
    SingleCase{"PlainTieUp", 1234567.5f, "1234568"},
    SingleCase{"ExponentTieDown", 12345685.0f, "1.234568E+07"},
    SingleCase{"ExponentTieUp", 12345675.0f, "1.234568E+07"}),
    RowName);

// No frequency text converts to these, but a calculation can reach them.
INSTANTIATE_TEST_SUITE_P(SpecialValues, SingleToText, testing::Values(
    SingleCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), "NAN"},
    SingleCase{"NegativeNotANumberHasNoSign", -std::numeric_limits<float>::quiet_NaN(), "NAN"},
    SingleCase{"Infinity", std::numeric_limits<float>::infinity(), "INF"},
    SingleCase{"NegativeInfinity", -std::numeric_limits<float>::infinity(), "-INF"}),
    RowName);

// Kept apart from SingleCase because a float member would round these values and lose the digits
// beyond the seventh that the rows are about.
struct DoubleCase {
    const char* name;
    double value;
    const char* text;
};
void PrintTo(const DoubleCase& row, std::ostream* out) { *out << row.name; }

class DoubleToText : public testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleToText, ShowsFifteenSignificantDigits) {
    EXPECT_EQ(vbaStrR8(GetParam().value), GetParam().text);
}

// Fifteen digits hide the noise of a double sum: 0.1 * 3 is 0.30000000000000004 and shows 0.3.
// They do not hide that of a widened single, where 0.1f shows 0.100000001490116. The hexadecimal
// literal is a double just below 1E-4: its exponent is -5 before rounding and -4 after, and the
// rounded one picks the plain form.
INSTANTIATE_TEST_SUITE_P(PlainForm, DoubleToText, testing::Values(
    DoubleCase{"CentimetreRemainder", 35.990786447525, "35.990786447525"},
    DoubleCase{"SumNoiseRoundedAway", 0.1 * 3, "0.3"},
    DoubleCase{"Third", 1.0 / 3.0, "0.333333333333333"},
    DoubleCase{"SingleWidenedShowsItsNoise", static_cast<double>(0.1f), "0.100000001490116"},
    DoubleCase{"FifteenDigitsWhole", 123456789012345.0, "123456789012345"},
    DoubleCase{"NegativeZeroShowsZero", -0.0, "0"},
    DoubleCase{"NegativeWhole", -1.0, "-1"},
    DoubleCase{"RoundingCarriesIntoPlainRange", 0x1.a36e2eb1c432cp-14, "0.0001"}),
    RowName);

// The upper limit of the plain form moves with the digits: 15 digits before the point are still
// plain, 16 are not, while the lower limit stays at 1E-4. The exponent has at least two digits and
// grows to three when needed, as in 1E-05 and 1E+100.
INSTANTIATE_TEST_SUITE_P(ExponentForm, DoubleToText, testing::Values(
    DoubleCase{"SixteenDigitsWhole", 1234567890123456.0, "1.23456789012346E+15"},
    DoubleCase{"BelowPlainRange", 0.00001, "1E-05"},
    DoubleCase{"ThreeDigitExponent", 1e100, "1E+100"},
    DoubleCase{"ThreeDigitNegativeExponent", 1.5e-300, "1.5E-300"},
    DoubleCase{"SmallestSubnormal", std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    DoubleCase{"LargestDouble", std::numeric_limits<double>::max(), "1.79769313486232E+308"}),
    RowName);

// Doubles hold all four values exactly, so these are true ties. 123456789012344.5 lies between
// ...344 and ...345 and goes to 344; 123456789012345.5 goes to 346.
INSTANTIATE_TEST_SUITE_P(TiesToEven, DoubleToText, testing::Values(
    DoubleCase{"PlainTieDown", 123456789012344.5, "123456789012344"},
    DoubleCase{"PlainTieUp", 123456789012345.5, "123456789012346"},
    DoubleCase{"ExponentTieDown", 1234567890123445.0, "1.23456789012344E+15"},
    DoubleCase{"ExponentTieUp", 1234567890123455.0, "1.23456789012346E+15"}),
    RowName);

// As for singles, infinity keeps its sign, and neither word carries digits or an exponent.
INSTANTIATE_TEST_SUITE_P(SpecialValues, DoubleToText, testing::Values(
    DoubleCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), "NAN"},
    DoubleCase{"Infinity", std::numeric_limits<double>::infinity(), "INF"},
    DoubleCase{"NegativeInfinity", -std::numeric_limits<double>::infinity(), "-INF"}),
    RowName);

}  // namespace
}  // namespace qha::runtime

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "runtime/RuntimeError.h"
#include "runtime/TextToNumber.h"

namespace qha::runtime {
namespace {

int errorOf(std::string_view text, LocaleNumerals mark = {}) {
    try {
        vbaR4Str(text, mark);
    } catch (const RuntimeError& error) {
        return error.Number();
    }
    return 0;
}

// The decimal mark is the user's locale's: the point alone, or where the
// locale writes a comma, point or comma; a locale that writes digits of its
// own adds them and its own mark. A row is read with the point alone unless
// it says otherwise.
constexpr LocaleNumerals kPoint = DecimalMark::Point;
constexpr LocaleNumerals kPointOrComma = DecimalMark::PointOrComma;
// As Egyptian Arabic and Iranian Persian write numbers: Arabic-Indic or
// Persian digits, and the Arabic decimal mark U+066B.
constexpr LocaleNumerals kArabicEgypt{U'\u0660', U'\u066B'};
constexpr LocaleNumerals kPersianIran{U'\u06F0', U'\u066B'};

struct Accepted {
    const char* name;
    const char* text;
    float value;
    LocaleNumerals mark = kPoint;
};
void PrintTo(const Accepted& row, std::ostream* out) { *out << row.name; }

class AcceptedText : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedText, ConvertsToTheNearestSingle) {
    const Accepted& row = GetParam();
    const float got = vbaR4Str(row.text, row.mark);
    // Bits are compared because == takes -0 and 0 as equal, and the text "-0" must keep its sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(row.value))
        << "text \"" << row.text << "\" gave " << got;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Grammar, AcceptedText, testing::Values(
    Accepted{"PlainDecimal", "137.500", 137.5f},
    Accepted{"Integer", "145", 145.0f},
    Accepted{"LeadingPoint", ".5", 0.5f},
    Accepted{"TrailingPoint", "5.", 5.0f},
    Accepted{"PlusSign", "+145", 145.0f},
    Accepted{"MinusSign", "-145", -145.0f},
    Accepted{"NegativeZeroKeepsSign", "-0", -0.0f},
    Accepted{"SurroundingSpacesAndTabs", " \t 145.1\t ", 145.1f},
    Accepted{"CapitalExponent", "1E-30", 1e-30f},
    Accepted{"ExponentWithPlus", "1.5e+2", 150.0f},
    Accepted{"ExponentWithLeadingZeros", "1e0003", 1000.0f},
    Accepted{"ManyLeadingZeros", "0000000000000000000000000000000137.5", 137.5f},
    Accepted{"ZeroWithHugeExponent", "0e999999999999999999999999", 0.0f},
    Accepted{"ZeroFractionHugeExponent", "0.000e+99999", 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rounding, AcceptedText, testing::Values(
    // 145.1 lies between singles; the nearer one is 145.100006103515625.
    Accepted{"TypedDecimalBecomesSingle", "145.1", 145.100006103515625f},
    // 1 + 2^-24 is exactly half-way between 1 and the next single: ties to even.
    Accepted{"HalfwayTiesToEvenDown", "1.000000059604644775390625", 1.0f},
    // 1 + 3*2^-24 is half-way between 1+2^-23 and 1+2^-22: even is the upper one.
    Accepted{"HalfwayTiesToEvenUp", "1.000000178813934326171875", 1.00000023841857910156250f},
    // A digit far beyond the halfway point still decides: not rounded through a double.
    Accepted{"JustAboveHalfway", "1.0000000596046447753906250000000000000000001", 1.00000011920928955078125f},
    Accepted{"JustBelowHalfway", "1.0000000596046447753906249999999999999999999", 1.0f},
    // Via a double this rounds first to 1+2^-24 (a tie) and then down to 1.
    Accepted{"DoubleRoundingTrap", "1.00000005960464488", 1.00000011920928955078125f},
    Accepted{"LargestSingle", "3.4028235e38", std::numeric_limits<float>::max()},
    Accepted{"RoundsDownToLargest", "3.40282356e38", std::numeric_limits<float>::max()},
    Accepted{"SmallestNormal", "1.17549435e-38", std::numeric_limits<float>::min()},
    Accepted{"Subnormal", "1e-40", 0x1.16c2p-133f},
    Accepted{"SmallestSubnormal", "1.4e-45", std::numeric_limits<float>::denorm_min()},
    Accepted{"JustAboveHalfSmallestSubnormal", "7.1e-46", std::numeric_limits<float>::denorm_min()},
    Accepted{"BelowHalfSmallestSubnormalIsZero", "7e-46", 0.0f},
    Accepted{"TinyNegativeIsNegativeZero", "-1e-50", -0.0f},
    Accepted{"HugeNegativeExponentIsZero", "1e-99999999999999999999", 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(CommaLocale, AcceptedText, testing::Values(
    Accepted{"Comma", "145,5", 145.5f, kPointOrComma},
    Accepted{"PointStill", "145.5", 145.5f, kPointOrComma},
    Accepted{"LeadingComma", ",5", 0.5f, kPointOrComma},
    Accepted{"CommaThenExponent", "1,5e2", 150.0f, kPointOrComma}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The locale's own digits and mark, in the same grammar; UTF-8 texts.
// clang-format off
INSTANTIATE_TEST_SUITE_P(OwnDigits, AcceptedText, testing::Values(
    Accepted{"ArabicIndicWithArabicMark", "\u0661\u0663\u0667\u066B\u0665", 137.5f, kArabicEgypt},
    Accepted{"ArabicIndicWithPoint", "\u0661\u0663\u0667.\u0665", 137.5f, kArabicEgypt},
    Accepted{"LatinWithArabicMark", "137\u066B5", 137.5f, kArabicEgypt},
    Accepted{"LatinStillInArabic", "145.1", 145.100006103515625f, kArabicEgypt},
    Accepted{"ArabicIndicEveryDigit", "\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669", 123456789.0f, kArabicEgypt},
    Accepted{"ArabicIndicSignSpacesExponent", " -\u0661\u066B\u0665E+\u0660\u0662\t", -150.0f, kArabicEgypt},
    Accepted{"ArabicIndicLeadingMark", "\u066B\u0665", 0.5f, kArabicEgypt},
    Accepted{"ArabicIndicRoundsLikeLatin", "\u0661.\u0660\u0660\u0660\u0660\u0660\u0660\u0660\u0665\u0669\u0666\u0660\u0664\u0664\u0667\u0667\u0665\u0663\u0669\u0660\u0666\u0662\u0665", 1.0f, kArabicEgypt},
    Accepted{"PersianWithArabicMark", "\u06F1\u06F3\u06F7\u066B\u06F5", 137.5f, kPersianIran},
    Accepted{"PersianWithPoint", "\u06F1\u06F3\u06F7.\u06F5", 137.5f, kPersianIran},
    Accepted{"PersianEveryDigit", "\u06F9\u06F8\u06F7\u06F6\u06F5\u06F4\u06F3\u06F2\u06F1\u06F0", 9876543210.0f, kPersianIran},
    Accepted{"PersianTinyIsSubnormal", "\u06F1e-\u06F4\u06F0", 0x1.16c2p-133f, kPersianIran}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct Refused {
    const char* name;
    std::string text;
    int error;
    LocaleNumerals mark = kPoint;
};
void PrintTo(const Refused& row, std::ostream* out) { *out << row.name; }

class RefusedText : public testing::TestWithParam<Refused> {};

TEST_P(RefusedText, RaisesItsError) {
    const Refused& row = GetParam();
    // A text that converts after all gives 0 here, which matches no row's error.
    EXPECT_EQ(errorOf(row.text, row.mark), row.error) << "text \"" << row.text << "\"";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(TypeMismatch, RefusedText, testing::Values(
    Refused{"Empty", "", kTypeMismatch},
    Refused{"OnlySpaces", "  \t ", kTypeMismatch},
    Refused{"Letters", "abc", kTypeMismatch},
    Refused{"TrailingLetters", "145MHz", kTypeMismatch},
    Refused{"LonePoint", ".", kTypeMismatch},
    Refused{"LoneSign", "-", kTypeMismatch},
    Refused{"TwoSigns", "+-1", kTypeMismatch},
    Refused{"SpaceAfterSign", "- 1", kTypeMismatch},
    Refused{"SpaceInside", "14 5", kTypeMismatch},
    Refused{"TwoPoints", "1.2.3", kTypeMismatch},
    Refused{"ExponentWithoutDigits", "1e", kTypeMismatch},
    Refused{"ExponentSignWithoutDigits", "1e+", kTypeMismatch},
    Refused{"ExponentAlone", "e5", kTypeMismatch},
    Refused{"PointExponentOnly", ".e5", kTypeMismatch},
    Refused{"FractionalExponent", "1e2.5", kTypeMismatch},
    Refused{"CommaWithoutCommaLocale", "145,5", kTypeMismatch},
    Refused{"GroupSeparator", "1,000.5", kTypeMismatch},
    Refused{"Hex", "0x1p3", kTypeMismatch},
    Refused{"Infinity", "inf", kTypeMismatch},
    Refused{"NotANumber", "nan", kTypeMismatch},
    Refused{"OtherDigits", "\xd9\xa1\xd9\xa2", kTypeMismatch},  // Arabic-Indic one, two
    Refused{"NonBreakingSpace", "\xc2\xa0" "145", kTypeMismatch},
    Refused{"Newline", "145\n", kTypeMismatch},
    Refused{"EmbeddedNul", std::string("14\0" "5", 4), kTypeMismatch}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Overflow, RefusedText, testing::Values(
    Refused{"JustAboveLargestRoundsToInfinity", "3.4028236e38", kOverflow},
    Refused{"HalfwayToNextPowerTiesUp", "340282356779733661637539395458142568448", kOverflow},
    Refused{"TenToThirtyNine", "1e39", kOverflow},
    Refused{"NegativeTooLarge", "-1e39", kOverflow},
    Refused{"HugeExponent", "1e99999999999999999999", kOverflow},
    Refused{"SixtyNines", std::string(60, '9'), kOverflow}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Still only one decimal mark in a text.
// clang-format off
INSTANTIATE_TEST_SUITE_P(CommaLocale, RefusedText, testing::Values(
    Refused{"CommaAndPoint", "1,5.3", kTypeMismatch, kPointOrComma},
    Refused{"PointGroupingCommaDecimals", "1.000,5", kTypeMismatch, kPointOrComma},
    Refused{"LoneComma", ",", kTypeMismatch, kPointOrComma}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Only the user's locale's digits, never two digit systems in one text, and
// no mark or separator the locale does not write as its decimal mark.
// clang-format off
INSTANTIATE_TEST_SUITE_P(OwnDigits, RefusedText, testing::Values(
    Refused{"ArabicIndicInTheCLocale", "\u0661\u0663\u0667", kTypeMismatch, kPoint},
    Refused{"ArabicIndicInACommaLocale", "\u0661\u0663\u0667,\u0665", kTypeMismatch, kPointOrComma},
    Refused{"ArabicMarkInTheCLocale", "137\u066B5", kTypeMismatch, kPoint},
    Refused{"PersianInArabic", "\u06F1\u06F3\u06F7", kTypeMismatch, kArabicEgypt},
    Refused{"ArabicIndicInPersian", "\u0661\u0663\u0667", kTypeMismatch, kPersianIran},
    Refused{"MixedInTheNumber", "\u0661\u06633\u0667", kTypeMismatch, kArabicEgypt},
    Refused{"MixedAcrossTheMark", "\u0661\u0663\u0667\u066B5", kTypeMismatch, kArabicEgypt},
    Refused{"MixedInTheExponent", "\u0661e5", kTypeMismatch, kArabicEgypt},
    Refused{"LatinNumberOwnExponent", "1e\u0665", kTypeMismatch, kPersianIran},
    Refused{"PersianAndArabicIndic", "\u06F1\u0663", kTypeMismatch, kPersianIran},
    Refused{"ArabicGroupSeparator", "\u0661\u066C\u0663\u0667\u0665", kTypeMismatch, kArabicEgypt},
    Refused{"ArabicGroupSeparatorAsMark", "\u0661\u0663\u0667\u066C\u0665", kTypeMismatch, kArabicEgypt},
    Refused{"CommaNotTheArabicMark", "\u0661\u0663\u0667,\u0665", kTypeMismatch, kArabicEgypt},
    Refused{"ArabicCommaNotTheMark", "\u0661\u0663\u0667\u060C\u0665", kTypeMismatch, kPersianIran},
    Refused{"TwoMarks", "\u06F1\u066B\u06F2.\u06F3", kTypeMismatch, kPersianIran},
    Refused{"LoneArabicMark", "\u066B", kTypeMismatch, kArabicEgypt},
    Refused{"ArabicPercentSign", "\u0661\u0663\u0667\u066A", kTypeMismatch, kArabicEgypt},
    Refused{"RightToLeftMarkBefore", "\u200F\u0661\u0663\u0667", kTypeMismatch, kArabicEgypt},
    Refused{"ArabicLetterMarkSign", "\u061C-\u0661", kTypeMismatch, kArabicEgypt},
    Refused{"DigitCutShort", "\u0661\u0663\xd9", kTypeMismatch, kArabicEgypt},
    Refused{"OverlongZero", "\xc0\xb0", kTypeMismatch, kArabicEgypt},
    Refused{"OverlongArabicIndicOne", "\xe0\x99\xa1", kTypeMismatch, kArabicEgypt},
    Refused{"TooLargeInOwnDigits", "\u0661e\u0663\u0669", kOverflow, kArabicEgypt}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(VeryLongText, ConvertsALineEditFullOfDigits) {
    // A frequency box holds up to 32767 characters; every one of them counts.
    std::string text = "137." + std::string(32000, '0') + "1";
    // The last 1 is the 32001st decimal, far too small to move the result off 137.
    EXPECT_EQ(vbaR4Str(text), 137.0f);
    EXPECT_EQ(errorOf(std::string(32767, '7')), kOverflow);
    // The value is 10^-32001, so it ends as 0 without an error, like the short tiny texts above.
    EXPECT_EQ(vbaR4Str("0." + std::string(32000, '0') + "1"), 0.0f);
}

}  // namespace
}  // namespace qha::runtime

// SPDX-License-Identifier: MIT
// Pins the MPFR reference model to known calculator results, and checks it
// against two independent implementations of the same rules: this machine's
// IEEE arithmetic (with <cfenv> for the exceptions) and glibc's strtof and
// printf for the text conversions.

#include "tests/model/ReferenceModel.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <locale.h>
#include <array>
#include <bit>
#include <cerrno>
#include <cfenv>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/known/KnownResults.h"
#include "tests/known/VelocityFactors.h"

// Under LeakSanitizer: glibc keeps the search path it builds from LOCPATH
// (commaLocale below) for the life of the process, which LSan reports as a leak.
extern "C" const char* __lsan_default_suppressions() { return "leak:__argz_add_sep\n"; }

namespace {

using namespace qha::model;

// No coax (0), then each factor of the coax table.
constexpr std::span<const float> kVfs = qha::known::VelocityFactors();
constexpr float kInf = std::numeric_limits<float>::infinity();
// A positive quiet NaN; -kNaN flips just its sign bit, which is how the tests below obtain "-NAN".
// Neither compares equal to anything, so checks on them go through std::isnan, the texts or the
// bits.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Comparing bits is stricter than ==: it tells -0 from +0 (0x80000000 against 0 for a single) and
// lets two NaNs be equal when their sign and payload agree. The tests use it wherever the sign of
// a zero matters.
std::uint32_t bitsOf(float x) { return std::bit_cast<std::uint32_t>(x); }
std::uint64_t bitsOf(double x) { return std::bit_cast<std::uint64_t>(x); }

// Parses with the comma switched off. EXPECT_TRUE does not stop the caller, so a refused text is
// reported here and the test then goes on with the NaN that ParseFrequency returns in value.
float frequency(const char* text) {
    const Parsed p = ParseFrequency(text, false);
    EXPECT_TRUE(p.ok) << text;
    return p.value;
}

// ---------------------------------------------------------------------------
// Known results of the calculator.

TEST(KnownResults, InchAndMetricTexts) {
    for (const qha::known::KnownResult& known : qha::known::kKnownResults) {
        SCOPED_TRACE(known.name);
        const float f = frequency(std::string(known.frequency).c_str());
        const InchOutcome inch = InchFromFrequency(f, known.velocityFactor);
        EXPECT_EQ(inch.error, kNoError);
        EXPECT_EQ(inch.failedCheck, Check::none);
        EXPECT_EQ(inch.texts, (std::array<std::string, 4>{std::string(known.inch[0]), std::string(known.inch[1]),
                                                          "feet", "inches"}));
        const MetricOutcome metric = MetricFromFrequency(f, known.velocityFactor);
        EXPECT_EQ(metric.error, kNoError);
        EXPECT_EQ(metric.texts, (std::array<std::string, 4>{std::string(known.metric[0]), std::string(known.metric[1]),
                                                            "meters", "cm"}));
        // Both calculations store the same Length from the same Freq.
        EXPECT_EQ(bitsOf(inch.length), bitsOf(metric.length));
        EXPECT_EQ(bitsOf(inch.freq), bitsOf(f));
    }
}

TEST(KnownResults, ValuesBehindTheTexts) {
    // 492 / 145 = 3.3931, times 0.79 = 2.68055, halved = 1.340276 ft. The whole part is 1 ft and
    // 0.340276 * 12 gives 4.0833 in. In metric, 1.340276 * 12 * 2.54 / 100 = 0.408516 m, so no
    // whole metre and 40.8516 cm.
    const InchOutcome a = InchFromFrequency(145.0f, 0.79f);
    EXPECT_NEAR(a.length, 1.34028, 1e-5);
    EXPECT_EQ(a.feet, 1.0f);
    EXPECT_NEAR(a.inches, 4.0833, 1e-4);
    const MetricOutcome am = MetricFromFrequency(145.0f, 0.79f);
    EXPECT_NEAR(am.metres, 0.408516, 1e-6);
    EXPECT_EQ(am.wholeMetres, 0.0);
    EXPECT_NEAR(am.remainderCm, 40.8516, 1e-4);

    // A length below one foot: 492 / 435 * 0.75 / 2 = 0.424138, so feet is 0 and all of it goes
    // into inches, 0.424138 * 12 = 5.0897. The whole feet and whole metres are compared exactly
    // because floor leaves no rounding error to allow for.
    const InchOutcome b = InchFromFrequency(435.0f, 0.75f);
    EXPECT_EQ(b.feet, 0.0f);
    EXPECT_NEAR(b.inches, 5.0897, 1e-4);
    const MetricOutcome bm = MetricFromFrequency(435.0f, 0.75f);
    EXPECT_EQ(bm.wholeMetres, 0.0);
    EXPECT_NEAR(bm.remainderCm, 12.9277, 1e-4);

    // 1 MHz at 0.75: 492 * 0.75 / 2 = 184.5 exactly, so 184 ft 6 in; the metric
    // side is 184.5 * 12 * 2.54 / 100 = 56.2356 m up to double rounding.
    const InchOutcome c = InchFromFrequency(1.0f, 0.75f);
    // Equality is right here, where the cases above need a tolerance: 0.75, 184.5 and 6 are exact
    // in binary, so no step of the inch side rounds. The metric side multiplies by 2.54, which is
    // not exact, hence the small tolerance on metres.
    EXPECT_EQ(c.length, 184.5f);
    EXPECT_EQ(c.feet, 184.0f);
    EXPECT_EQ(c.inches, 6.0f);
    const MetricOutcome cm = MetricFromFrequency(1.0f, 0.75f);
    EXPECT_NEAR(cm.metres, 56.2356, 1e-12);
    EXPECT_EQ(cm.wholeMetres, 56.0);
}

// ---------------------------------------------------------------------------
// Errors.

TEST(Errors, ZeroFrequencyIsDivisionByZeroWithLengthStored) {
    for (const float vf : kVfs) {
        SCOPED_TRACE(vf);
        // 492 / 0 = inf; then inf * VF = inf, or NaN when VF is 0 (invalid,
        // but the division by zero came first).
        const InchOutcome inch = InchFromFrequency(frequency("0"), vf);
        // The first exception decides the error. With VF 0 the later inf * 0 is an invalid
        // operation, which alone would give kOverflow, but it must not replace the kDivisionByZero
        // already found.
        EXPECT_EQ(inch.error, kDivisionByZero);
        EXPECT_EQ(inch.failedCheck, Check::length);
        EXPECT_EQ(bitsOf(inch.freq), 0u);
        if (vf == 0.0f) {
            EXPECT_TRUE(std::isnan(inch.length));
        } else {
            EXPECT_EQ(inch.length, kInf);
        }
        // Feet and inches come after the failing check, so they hold NaN as a sign of not having
        // been computed, while length keeps what the failing check produced.
        EXPECT_TRUE(std::isnan(inch.feet));
        EXPECT_TRUE(std::isnan(inch.inches));
        for (const std::string& t : inch.texts) EXPECT_EQ(t, "");

        const MetricOutcome metric = MetricFromFrequency(0.0f, vf);
        EXPECT_EQ(metric.error, kDivisionByZero);
        EXPECT_EQ(metric.failedCheck, Check::length);
        // Both functions compute Length by the same steps, so even the failed value agrees bit for
        // bit, including the NaN made when VF is 0.
        EXPECT_EQ(bitsOf(metric.length), bitsOf(inch.length));
        EXPECT_TRUE(std::isnan(metric.metres));
        EXPECT_TRUE(std::isnan(metric.wholeMetres));
        EXPECT_TRUE(std::isnan(metric.remainderCm));
        for (const std::string& t : metric.texts) EXPECT_EQ(t, "");
    }
    // The sign of a typed "-0" has to survive parsing: 492 / -0 is -inf, and multiplying by 0.66
    // and halving keep it there. If the parser dropped the sign, length would be +inf.
    const InchOutcome negative = InchFromFrequency(frequency("-0"), 0.66f);
    EXPECT_EQ(negative.error, kDivisionByZero);
    EXPECT_EQ(negative.length, -kInf);
}

TEST(Errors, LengthTooLargeForASingleOverflowsAtTheStore) {
    // 492 / 5e-37 * 0.8 / 2 is about 3.9e38: a finite double, beyond FLT_MAX.
    for (const char* text : {"5e-37", "-5e-37"}) {
        SCOPED_TRACE(text);
        const float f = frequency(text);
        // Overflow keeps the sign of the quotient, so each text expects the infinity on its own
        // side of zero.
        const float inf = f > 0 ? kInf : -kInf;
        const InchOutcome inch = InchFromFrequency(f, 0.8f);
        EXPECT_EQ(inch.error, kOverflow);
        EXPECT_EQ(inch.failedCheck, Check::length);
        EXPECT_EQ(inch.freq, f);
        EXPECT_EQ(inch.length, inf);
        EXPECT_TRUE(std::isnan(inch.feet));
        EXPECT_EQ(inch.texts[0], "");
        const MetricOutcome metric = MetricFromFrequency(f, 0.8f);
        EXPECT_EQ(metric.error, kOverflow);
        EXPECT_EQ(metric.length, inf);
        EXPECT_TRUE(std::isnan(metric.metres));
        EXPECT_EQ(metric.texts[0], "");
    }
    // With VF 0 the same frequency gives a zero length and no error.
    EXPECT_EQ(InchFromFrequency(5e-37f, 0.0f).error, kNoError);
}

TEST(Errors, InfiniteAndNaNFrequenciesRaiseNothing) {
    // 492 / inf = 0: no exception, a zero length keeping the sign.
    const InchOutcome pos = InchFromFrequency(kInf, 0.66f);
    EXPECT_EQ(pos.error, kNoError);
    EXPECT_EQ(bitsOf(pos.length), 0u);
    EXPECT_EQ(pos.texts, (std::array<std::string, 4>{"0", "0", "feet", "inches"}));
    const InchOutcome neg = InchFromFrequency(-kInf, 0.66f);
    EXPECT_EQ(neg.error, kNoError);
    // -0.0f == 0.0f is true, so an ordinary comparison would pass for either sign; the bits prove
    // that the minus of -inf reached Length.
    EXPECT_EQ(bitsOf(neg.length), bitsOf(-0.0f));
    EXPECT_EQ(bitsOf(neg.feet), bitsOf(-0.0f));  // floor(-0) = -0, shown as "0"
    EXPECT_EQ(bitsOf(neg.inches), 0u);           // -0 - -0 = +0
    EXPECT_EQ(neg.texts, (std::array<std::string, 4>{"0", "0", "feet", "inches"}));
    const MetricOutcome negm = MetricFromFrequency(-kInf, 0.66f);
    EXPECT_EQ(negm.error, kNoError);
    // -0 * 12 * 2.54 / 100 stays -0 and floor keeps it. The value carries the sign, though the
    // text below shows a plain "0".
    EXPECT_TRUE(std::signbit(negm.wholeMetres));
    EXPECT_EQ(negm.texts, (std::array<std::string, 4>{"0", "0", "meters", "cm"}));

    // A quiet NaN passes through every operation without raising invalid.
    const InchOutcome nan = InchFromFrequency(kNaN, 0.79f);
    EXPECT_EQ(nan.error, kNoError);
    EXPECT_TRUE(std::isnan(nan.length) && std::isnan(nan.feet) && std::isnan(nan.inches));
    EXPECT_EQ(nan.texts, (std::array<std::string, 4>{"NAN", "NAN", "feet", "inches"}));
    // The negated NaN checks that the sign bit travels from the frequency through all the metric
    // steps into both texts.
    const MetricOutcome nanm = MetricFromFrequency(-kNaN, 0.79f);
    EXPECT_EQ(nanm.error, kNoError);
    EXPECT_EQ(nanm.texts, (std::array<std::string, 4>{"-NAN", "-NAN", "meters", "cm"}));
}

// ---------------------------------------------------------------------------
// The frequency box.

struct Accepted {
    const char* text;
    bool comma;
    float value;
};

// 2^-149, about 1.4e-45, the smallest single above zero. Half of it, 2^-150, is the boundary below
// which a typed number becomes a zero.
constexpr float kDenormMin = std::numeric_limits<float>::denorm_min();

// clang-format off
const Accepted kAccepted[] = {
    {"137.500", false, 137.5f},
    {"5.", false, 5.0f},
    {".5", false, 0.5f},
    {"+1", false, 1.0f},
    {"-1", false, -1.0f},
    {" \t 12 \t ", false, 12.0f},
    {"007", false, 7.0f},
    {"1e5", false, 1e5f},
    {"1E+5", false, 1e5f},
    {"2.5e-3", false, 2.5e-3f},
    {"5.e1", false, 50.0f},
    {".5E-0", false, 0.5f},
    {"1,5", true, 1.5f},
    {"1.5", true, 1.5f},
    {",5", true, 0.5f},
    {"-2,", true, -2.0f},
    {"-0", false, -0.0f},
    {"-0.000", false, -0.0f},
    // Largest single, and the numbers just below the halfway point to 2^128.
    {"3.4028235e38", false, FLT_MAX},
    {"-3.4028235e38", false, -FLT_MAX},
    {"340282356779733661637539395458142568447", false, FLT_MAX},
    // Subnormals and underflow to zero: 2^-150 is halfway between 0 and the
    // smallest subnormal and goes to the even one, 0.
    {"1.4e-45", false, kDenormMin},
    {"1e-40", false, 1e-40f},
    {"7e-46", false, 0.0f},
    {"7.006492321624085354618647916449580656401309709382578858785341419448955413429303e-46", false, 0.0f},
    {"7.006492321624085354618647916449580656401309709382578858785341419448955413429304e-46", false,
     kDenormMin},
    {"-7.1e-46", false, -kDenormMin},
    // Rounded once from the decimal: 1 + 2^-24 is halfway between 1 and the
    // next single, so it goes to 1; a hair above it goes up. Through a double
    // the hair would be lost and the result would be 1.
    {"1.000000059604644775390625", false, 1.0f},
    {"1.00000005960464477539062500000001", false, 1.00000011920928955078125f},
    {"16777217", false, 16777216.0f},
    {"16777219", false, 16777220.0f},
    // Exponents far beyond any range, and digits that bring them back.
    {"0e99999999999999999", false, 0.0f},
    {"-0e99999999999999999", false, -0.0f},
    {"1e-99999999999999999", false, 0.0f},
    {"-1e-99999999999999999", false, -0.0f},
    {"1000000000000000000000000000000000000000000000000000000000000e-60", false, 1.0f},
    {"0.000000000000000000000000000000000000000000000000001e51", false, 1.0f},
    {"0.000000000000000000000000000000000000000000000000001e+000000000000000000000000051", false, 1.0f},
};
// clang-format on

TEST(ParseFrequency, AcceptsNumbersAndRoundsThemToNearestSingle) {
    for (const Accepted& a : kAccepted) {
        SCOPED_TRACE(std::string("'") + a.text + "' comma " + (a.comma ? "on" : "off"));
        const Parsed p = ParseFrequency(a.text, a.comma);
        EXPECT_TRUE(p.ok);
        EXPECT_EQ(p.error, kNoError);
        // Compared as bits so that "-0" giving +0 would fail; the values are printed as well
        // because raw bits are hard to read in a failure message.
        EXPECT_EQ(bitsOf(p.value), bitsOf(a.value)) << p.value << " vs " << a.value;
    }
}

struct Rejected {
    // A view rather than a char pointer, because two rows contain a null character. With the sv
    // suffix "1\0" has length 2, so the null reaches the parser; as a C string it would end early
    // and look like the acceptable text "1".
    std::string_view text;
    bool comma;
    int error;
};

using namespace std::string_view_literals;

// clang-format off
const Rejected kRejected[] = {
    {"", false, kTypeMismatch},
    {" \t ", false, kTypeMismatch},
    {"abc", false, kTypeMismatch},
    {".", false, kTypeMismatch},
    {",", true, kTypeMismatch},
    {"+", false, kTypeMismatch},
    {"-.", false, kTypeMismatch},
    {"e5", false, kTypeMismatch},
    {"1e", false, kTypeMismatch},
    {"1e+", false, kTypeMismatch},
    {"1e5.5", false, kTypeMismatch},
    {"1.2.3", false, kTypeMismatch},
    {"1,5", false, kTypeMismatch},   // comma only when the locale uses it
    {"1,000", false, kTypeMismatch},
    {"1,5.3", true, kTypeMismatch},  // one decimal mark at most
    {"1,5,3", true, kTypeMismatch},
    {"1 000", false, kTypeMismatch},
    {"1_000", false, kTypeMismatch},
    {"++1", false, kTypeMismatch},
    {"+-1", false, kTypeMismatch},
    {"- 1", false, kTypeMismatch},
    {"0x10", false, kTypeMismatch},
    {"inf", false, kTypeMismatch},
    {"nan", false, kTypeMismatch},
    {"Infinity", false, kTypeMismatch},
    {"1d5", false, kTypeMismatch},
    {"1\n", false, kTypeMismatch},
    {"\r1", false, kTypeMismatch},
    {"\xc2\xa0" "1", false, kTypeMismatch},  // no-break space
    {"\xd9\xa1", false, kTypeMismatch},      // Arabic-Indic digit one
    {"\xef\xbc\x91", false, kTypeMismatch},  // fullwidth digit one
    {"1\0"sv, false, kTypeMismatch},
    {"\0" "1"sv, false, kTypeMismatch},
    // Numbers beyond the single range.
    {"3.4028236e38", false, kOverflow},
    {"1e39", false, kOverflow},
    {"-1e39", false, kOverflow},
    {"340282356779733661637539395458142568448", false, kOverflow},  // halfway, to even: 2^128
    {"1e999999999999999999999", false, kOverflow},
    {"-1e+999999999999999999999", false, kOverflow},
    {"0.0000000001e99999999999999999999", false, kOverflow},
};
// clang-format on

TEST(ParseFrequency, RejectsWhatIsNotASingle) {
    for (const Rejected& r : kRejected) {
        SCOPED_TRACE(std::string(r.text));
        const Parsed p = ParseFrequency(r.text, r.comma);
        EXPECT_FALSE(p.ok);
        EXPECT_EQ(p.error, r.error);
        // A refused text must leave a NaN in value, so that a caller who forgets to look at ok
        // does not go on with a plausible frequency.
        EXPECT_TRUE(std::isnan(p.value));
    }
}

// A locale's own digits (here Arabic-Indic, with the Arabic decimal mark, as
// Egyptian Arabic writes them) read as their Latin twins do; a text that
// mixes digit systems, or uses another locale's digits, is no number.
TEST(ParseFrequency, ReadsTheLocalesOwnDigitsAsTheirLatinTwins) {
    const Numerals arabic{U'\u0660', U'\u066B'};
    const auto arabicIndic = [](std::string_view latin, bool arabicMark) {
        std::string out;
        for (const char c : latin) {
            if (c >= '0' && c <= '9') {
                out += "\xd9";
                out += static_cast<char>(0xa0 + (c - '0'));
            } else if (c == '.' && arabicMark) {
                out += "\xd9\xab";
            } else {
                out += c;
            }
        }
        return out;
    };
    for (const std::string_view latin : {"137.5", "-0", " 1.5e-3\t", "3.4028235e38", "3.4028236e38", "7e-46", "1e+39",
                                         ".5", "5.", "16777217", "1.2.3", "1e", "e5"}) {
        const Parsed want = ParseFrequency(latin, false);
        for (const bool arabicMark : {false, true}) {
            const std::string typed = arabicIndic(latin, arabicMark);
            SCOPED_TRACE(std::string(latin) + (arabicMark ? " with the Arabic mark" : " with the point"));
            const Parsed got = ParseFrequency(typed, arabic);
            EXPECT_EQ(got.ok, want.ok);
            EXPECT_EQ(got.error, want.error);
            if (want.ok) {
                EXPECT_EQ(bitsOf(got.value), bitsOf(want.value));
            }
            EXPECT_FALSE(ParseFrequency(typed, false).ok) << "read without the locale's digits";
        }
    }
    for (const std::string_view refused :
         {"\u0661\u06633"sv, "\u0661e5"sv, "1e\u0665"sv, "\u06F1\u06F3"sv, "\u0661\u066C\u0663"sv, "\u0661,\u0665"sv,
          "\u0661\xd9"sv, "\xe0\x99\xa1"sv}) {
        SCOPED_TRACE(std::string(refused));
        EXPECT_EQ(ParseFrequency(refused, arabic).error, kTypeMismatch);
    }
}

TEST(ParseFrequency, AgreesWithGlibcStrtofOnRandomDecimals) {
    std::mt19937_64 rng(20240611);
    std::uniform_int_distribution<int> digitCount(1, 24), digit(0, 9), exponent(-70, 60), coin(0, 1);
    for (int i = 0; i < 100000; ++i) {
        std::string text = coin(rng) ? "-" : "";
        const int n = digitCount(rng);
        const int point = std::uniform_int_distribution<int>(0, n)(rng);
        for (int k = 0; k < n; ++k) {
            if (k == point) text += '.';
            text += static_cast<char>('0' + digit(rng));
        }
        if (coin(rng)) {
            text += 'e';
            text += std::to_string(exponent(rng));
        }
        errno = 0;
        const float expected = std::strtof(text.c_str(), nullptr);
        for (const bool comma : {false, true}) {
            std::string typed = text;
            if (comma) {
                for (char& c : typed)
                    if (c == '.') c = ',';
            }
            const Parsed p = ParseFrequency(typed, comma);
            if (std::isinf(expected)) {
                ASSERT_FALSE(p.ok) << typed;
                ASSERT_EQ(p.error, kOverflow) << typed;
            } else {
                ASSERT_TRUE(p.ok) << typed;
                ASSERT_EQ(bitsOf(p.value), bitsOf(expected)) << typed;
            }
        }
    }
}

TEST(ParseFrequency, LongTextsAreHandled) {
    // A hundred thousand digits of 1.000...0001 rounds to 1.
    const std::string longOne = "1." + std::string(100000, '0') + "1";
    const Parsed p = ParseFrequency(longOne, false);
    EXPECT_TRUE(p.ok);
    EXPECT_EQ(p.value, 1.0f);
    // One bad character at the very end must still turn the whole text into a type mismatch,
    // however many valid digits come before it.
    const Parsed q = ParseFrequency(longOne + "x", false);
    EXPECT_EQ(q.error, kTypeMismatch);
}

// ---------------------------------------------------------------------------
// Number to text.

TEST(NumberText, FollowsCPercentGRules) {
    struct R8 {
        double x;
        const char* text;
    };
    // clang-format off
    const R8 r8[] = {
        {0.0001, "0.0001"},                        // exponent -4: still plain
        {0.00001, "1E-05"},                        // -5: E form, two exponent digits
        {9.999999999999995e-5, "0.0001"},          // rounds up into plain range
        {999999999999999.0, "999999999999999"},    // 15 digits: plain
        {999999999999999.5, "1E+15"},              // rounds to 16 digits: E form
        {1e15, "1E+15"},
        {100000000000000.5, "100000000000000"},    // exact tie goes to even
        {100000000000001.5, "100000000000002"},
        {0.5, "0.5"},
        {-65.87080777168270, "-65.8708077716827"},
        {1e100, "1E+100"},
        {5e-324, "4.94065645841247E-324"},
        {DBL_MAX, "1.79769313486232E+308"},
        {-0.0, "0"},
        {0.0, "0"},
        {-1.0 / 0.0, "-INF"},
    };
    // clang-format on
    for (const R8& c : r8) EXPECT_EQ(StrR8(c.x), c.text) << c.x;

    struct R4 {
        float x;
        const char* text;
    };
    // clang-format off
    const R4 r4[] = {
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {1234567.5f, "1234568"},  // exact ties go to even
        {1234568.5f, "1234568"},
        {9999999.0f, "9999999"},
        {1e7f, "1E+07"},
        {1e-4f, "0.0001"},        // 9.99999974738e-05 rounds to 1.000000E-04
        {1e-5f, "1E-05"},
        {2.5f, "2.5"},
        {FLT_MAX, "3.402823E+38"},
        {kDenormMin, "1.401298E-45"},
        {-0.0f, "0"},
        {kInf, "INF"},
        {-kInf, "-INF"},
        {kNaN, "NAN"},
        {-kNaN, "-NAN"},
    };
    // clang-format on
    for (const R4& c : r4) EXPECT_EQ(StrR4(c.x), c.text) << c.x;
}

// The expected text for both StrR4 and StrR8. A single passed as x widens to double without
// changing its value, so rounding to 7 digits starts from the exact number.
std::string glibcG(double x, int digits) {
    // printf writes "-0" for a negative zero, but the model shows "0". The comparison is true for
    // both zeros, so this one line covers them.
    if (x == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", digits, x);
    return buf;
}

TEST(NumberText, AgreesWithGlibcPrintf) {
    std::mt19937_64 rng(7);
    // Random bit patterns, then every single and double near powers of ten,
    // where the switch between plain and E forms and the carries happen.
    for (int i = 0; i < 300000; ++i) {
        // One draw serves both tests: its low 32 bits make the single and all 64 bits make the
        // double.
        const auto b = rng();
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(b));
        ASSERT_EQ(StrR4(f), glibcG(f, 7)) << std::hexfloat << f;
        const double d = std::bit_cast<double>(b);
        ASSERT_EQ(StrR8(d), glibcG(d, 15)) << std::hexfloat << d;
    }
    for (int e = -45; e <= 38; ++e) {
        float f = std::strtof(("1e" + std::to_string(e)).c_str(), nullptr);
        // Steps 40 singles below the power of ten so that the 80 values of the next loop lie on
        // both sides of it. Near 1e-45 the steps stop at 0, as nextafter does not go past its
        // target, and the upward walk then starts from zero.
        for (int k = 0; k < 40; ++k) f = std::nextafter(f, 0.0f);
        for (int k = 0; k < 80; ++k, f = std::nextafter(f, kInf)) {
            ASSERT_EQ(StrR4(f), glibcG(f, 7)) << std::hexfloat << f;
            ASSERT_EQ(StrR4(-f), glibcG(-f, 7)) << std::hexfloat << -f;
        }
    }
    // The same walk for doubles, from the subnormals at 1e-323 up to 1e308, with 20 steps down and
    // 40 values upward. For the highest power the walk stays below DBL_MAX.
    for (int e = -323; e <= 308; ++e) {
        double d = std::strtod(("1e" + std::to_string(e)).c_str(), nullptr);
        for (int k = 0; k < 20; ++k) d = std::nextafter(d, 0.0);
        for (int k = 0; k < 40; ++k, d = std::nextafter(d, std::numeric_limits<double>::infinity())) {
            ASSERT_EQ(StrR8(d), glibcG(d, 15)) << std::hexfloat << d;
        }
    }
}

// A C locale whose decimal mark is a comma: an installed one, or else one
// compiled with localedef from glibc's locale sources into a scratch folder.
locale_t commaLocale() {
    // newlocale returns a null locale for a name that is not installed, so the first name that
    // works wins. The caller owns the result and has to free it.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8"}) {
        if (const locale_t l = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0))) return l;
    }
    const std::string dir = ::testing::TempDir() + "qha-model-locales";
    const std::string make = "mkdir -p '" + dir + "' && localedef -i de_DE -f UTF-8 '" + dir +
                             "/de_DE.UTF-8' >/dev/null 2>&1";
    // When localedef is absent or fails, a null locale goes back and the calling test skips itself
    // instead of failing.
    if (std::system(make.c_str()) != 0) return static_cast<locale_t>(0);
    // glibc looks in LOCPATH for compiled locales while newlocale runs. The variable is set for
    // just this one call, so that later locale lookups do not search the scratch folder.
    setenv("LOCPATH", dir.c_str(), 1);
    const locale_t l = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
    unsetenv("LOCPATH");
    return l;
}

TEST(NumberText, DecimalMarkIsAPointWhateverTheLocale) {
    const locale_t comma = commaLocale();
    if (comma == static_cast<locale_t>(0)) GTEST_SKIP() << "no locale with a decimal comma, and none could be made";
    // The known numbers, read before the comma locale is in force.
    const qha::known::KnownResult& known = qha::known::kWeatherSatelliteRg58;
    const float inches = std::stof(std::string(known.inch[1]));
    const double centimetres = std::stod(std::string(known.metric[1]));
    const float frequency = std::stof(std::string(known.frequency));
    // uselocale changes the locale of this thread alone and returns the one that was in force,
    // which is needed to put it back.
    const locale_t before = uselocale(comma);
    char check[16];
    // Uses the C library directly as a control. If this printed "2.5", the comma locale would not
    // be active and the results below would prove nothing.
    std::snprintf(check, sizeof check, "%.1f", 2.5);
    const std::string r4 = StrR4(inches);
    const std::string r8 = StrR8(centimetres);
    const InchOutcome inch = InchFromFrequency(frequency, known.velocityFactor);
    // The old locale has to be back before the comma one is freed, because freeing a locale still
    // in use is undefined. The expectations come after this, so no failure can leave the comma
    // locale in force.
    uselocale(before);
    freelocale(comma);
    EXPECT_STREQ(check, "2,5");  // the locale really is in force
    EXPECT_EQ(r4, known.inch[1]);
    EXPECT_EQ(r8, known.metric[1]);
    EXPECT_EQ(inch.texts[1], known.inch[1]);
}

// ---------------------------------------------------------------------------
// The calculations against this machine's own IEEE arithmetic.

// Each operation on volatiles, so the compiler neither folds nor moves it,
// with the exceptions it raised read from the floating-point environment.
class Hardware {
public:
    Hardware() { std::feclearexcept(FE_ALL_EXCEPT); }
    double div(double a, double b) {
        volatile double x = a, y = b;
        volatile double r = x / y;
        return done(r);
    }
    double mul(double a, double b) {
        volatile double x = a, y = b;
        volatile double r = x * y;
        return done(r);
    }
    double sub(double a, double b) {
        volatile double x = a, y = b;
        volatile double r = x - y;
        return done(r);
    }
    double floor(double a) {
        volatile double x = a;
        volatile double r = std::floor(x);
        return done(r);
    }
    float store(double a) {
        volatile double x = a;
        volatile float r = static_cast<float>(x);
        const float v = r;
        note();
        return v;
    }
    int error() const { return error_; }

private:
    double done(double r) {
        note();
        return r;
    }
    void note() {
        const int e = std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
        if (error_ == 0 && e != 0) error_ = (e & FE_DIVBYZERO) ? kDivisionByZero : kOverflow;
        std::feclearexcept(FE_ALL_EXCEPT);
    }
    int error_ = 0;
};

InchOutcome hardwareInch(float freq, float vf) {
    // Everything after freq starts as NaN or empty, so an early return leaves the uncomputed
    // fields as the model is expected to. failedCheck stays none even after an error, so the
    // comparison with the model has to leave it out.
    InchOutcome out{freq, kNaN, kNaN, kNaN, 0, {}, Check::none};
    Hardware h;
    // Reads from the inside out: divide, multiply, halve, then one rounding to single. The
    // intermediate values stay doubles; rounding any of them to single would change last digits
    // and move the overflow edge. vf widens as it is, so 0.66f enters as the single nearest 0.66.
    out.length = h.store(h.div(h.mul(h.div(492.0, freq), vf), 2.0));
    if ((out.error = h.error()) != 0) return out;
    // From here on the rounded single in out.length is used, not the double it came from. Feet and
    // inches are both cut from that stored value, and one error check covers the two.
    out.feet = h.store(h.floor(out.length));
    out.inches = h.store(h.mul(h.sub(out.length, h.floor(out.length)), 12.0));
    if ((out.error = h.error()) != 0) return out;
    out.texts = {glibcG(out.feet, 7), glibcG(out.inches, 7), "feet", "inches"};
    return out;
}

MetricOutcome hardwareMetric(float freq, float vf) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    MetricOutcome out{freq, kNaN, nan, nan, nan, 0, {}, Check::none};
    Hardware h;
    out.length = h.store(h.div(h.mul(h.div(492.0, freq), vf), 2.0));
    if ((out.error = h.error()) != 0) return out;
    // Checked apart from the steps that follow, in the same places as the model's metresTimes12,
    // metres and remainder checks. That decides which fields are filled in when an error stops the
    // work.
    const double m1 = h.mul(out.length, 12.0);
    if ((out.error = h.error()) != 0) return out;
    // Multiplying by 2.54 before dividing by 100 is part of the rule: each step rounds, so a
    // single factor of 0.0254 could give another last digit. No metric value after Length is
    // stored as a single, which is why the texts have 15 digits.
    out.metres = h.div(h.mul(m1, 2.54), 100.0);
    if ((out.error = h.error()) != 0) return out;
    out.wholeMetres = h.floor(out.metres);
    // For 1 MHz at 0.75, metres is 56.2356 and wholeMetres 56, so this gives about 23.56 cm. The
    // subtraction magnifies the rounding error in metres, which is why the steps must be followed
    // exactly to match 15 digits.
    out.remainderCm = h.mul(h.sub(out.metres, out.wholeMetres), 100.0);
    if ((out.error = h.error()) != 0) return out;
    out.texts = {glibcG(out.wholeMetres, 15), glibcG(out.remainderCm, 15), "meters", "cm"};
    return out;
}

// Same stored value; NaNs made by an invalid operation differ in sign
// between machines, so only their NaN-ness is compared.
::testing::AssertionResult sameValue(float a, float b) {
    // Equal bits are required of all other values, so +0 against -0 counts as a difference, which
    // == would let pass.
    if (bitsOf(a) == bitsOf(b) || (std::isnan(a) && std::isnan(b))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hexfloat << a << " vs " << b;
}
::testing::AssertionResult sameValue(double a, double b) {
    // The double overload keeps metric values from being narrowed to single, which would hide
    // differences in their lowest 29 bits.
    if (bitsOf(a) == bitsOf(b) || (std::isnan(a) && std::isnan(b))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hexfloat << a << " vs " << b;
}

std::vector<float> frequencySamples() {
    std::vector<float> out = {0.0f,    -0.0f,      kInf,        -kInf, kNaN,   -kNaN,  FLT_MAX, -FLT_MAX,
                              FLT_MIN, kDenormMin, -kDenormMin, 1.0f,  137.5f, 145.0f, 435.0f};
    std::mt19937_64 rng(42);
    for (int i = 0; i < 20000; ++i) {  // any bit pattern, NaNs quieted
        float f = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
        if (std::isnan(f)) f = std::bit_cast<float>(bitsOf(f) | 0x0040'0000u);
        out.push_back(f);
    }
    std::uniform_real_distribution<double> logMHz(-2.0, 5.0);
    for (int i = 0; i < 40000; ++i) {  // 0.01 MHz to 100 GHz
        out.push_back(static_cast<float>(std::pow(10.0, logMHz(rng))));
    }
    for (const float vf : kVfs) {
        if (vf == 0.0f) continue;
        // Where Length crosses FLT_MAX, and where it crosses whole feet.
        float edge = static_cast<float>(492.0 * vf / 2.0 / FLT_MAX);
        for (int k = 0; k < 30; ++k) edge = std::nextafter(edge, 0.0f);
        for (int k = 0; k < 60; ++k, edge = std::nextafter(edge, kInf)) out.push_back(edge);
        for (int feet = 1; feet <= 300; ++feet) {
            float f = static_cast<float>(492.0 * vf / 2.0 / feet);
            for (int k = 0; k < 3; ++k) f = std::nextafter(f, 0.0f);
            for (int k = 0; k < 6; ++k, f = std::nextafter(f, kInf)) {
                out.push_back(f);
                out.push_back(-f);
            }
        }
    }
    return out;
}

TEST(AgainstHardware, InchAndMetricCalculations) {
    int errors = 0;
    for (const float freq : frequencySamples()) {
        for (const float vf : kVfs) {
            const InchOutcome want = hardwareInch(freq, vf);
            const InchOutcome got = InchFromFrequency(freq, vf);
            // gtest evaluates the streamed message on failure alone, so the string is not built
            // for each passing check. Hexadecimal floats give the exact inputs to repeat a failing
            // case.
            const auto where = [&] {
                std::ostringstream s;
                s << std::hexfloat << "freq " << freq << " vf " << vf;
                return s.str();
            };
            ASSERT_EQ(got.error, want.error) << where();
            ASSERT_TRUE(sameValue(got.length, want.length)) << where();
            ASSERT_TRUE(sameValue(got.feet, want.feet)) << where();
            ASSERT_TRUE(sameValue(got.inches, want.inches)) << where();
            // The texts can be compared strictly although they show the sign of a NaN. A NaN made
            // by an invalid operation comes with an error and empty texts, so a NaN that reaches a
            // text came in with the frequency and kept its sign.
            ASSERT_EQ(got.texts, want.texts) << where();

            const MetricOutcome mwant = hardwareMetric(freq, vf);
            const MetricOutcome mgot = MetricFromFrequency(freq, vf);
            ASSERT_EQ(mgot.error, mwant.error) << where();
            ASSERT_TRUE(sameValue(mgot.length, mwant.length)) << where();
            ASSERT_TRUE(sameValue(mgot.metres, mwant.metres)) << where();
            ASSERT_TRUE(sameValue(mgot.wholeMetres, mwant.wholeMetres)) << where();
            ASSERT_TRUE(sameValue(mgot.remainderCm, mwant.remainderCm)) << where();
            ASSERT_EQ(mgot.texts, mwant.texts) << where();
            errors += got.error != 0;
        }
    }
    // The samples reach both sides of the overflow edge and the zero case.
    EXPECT_GT(errors, 100);
}

// ---------------------------------------------------------------------------
// MPFR state and threads.

TEST(MpfrState, CallersRangeAndFlagsAreGivenBack) {
    // A range in which the model's doubles would not fit, and one flag up.
    mpfr_set_emin(-20);
    // With this limit MPFR numbers stay below 2^20, about a million, far too little for the 1e300
    // and 1e39 used below.
    mpfr_set_emax(20);
    mpfr_clear_flags();
    // Exactly one flag is up before the calls. The calls meet inexact and overflowing results, so
    // a flag that leaked out would show, and so would the loss of this one.
    mpfr_set_divby0();
    const qha::known::KnownResult& known = qha::known::kWeatherSatelliteRg58;
    const InchOutcome inch = InchFromFrequency(137.5f, known.velocityFactor);
    const MetricOutcome metric = MetricFromFrequency(5e-37f, 0.8f);
    const Parsed p = ParseFrequency("1e39", false);
    const std::string t = StrR8(1e300);
    EXPECT_EQ(mpfr_get_emin(), -20);
    EXPECT_EQ(mpfr_get_emax(), 20);
    EXPECT_EQ(mpfr_flags_save(), MPFR_FLAGS_DIVBY0);
    // The thread goes on to run other tests, so the narrow range is widened to the largest MPFR
    // allows before anything else is checked.
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    mpfr_clear_flags();
    // And the results did not depend on the caller's range.
    EXPECT_EQ(inch.texts[1], known.inch[1]);
    EXPECT_EQ(metric.error, kOverflow);
    EXPECT_EQ(p.error, kOverflow);
    EXPECT_EQ(t, "1E+300");
}

TEST(MpfrState, MachineExceptionFlagsAreGivenBack) {
    std::feclearexcept(FE_ALL_EXCEPT);
    // ARM's C library raises underflow with an operation that is inexact too.
    std::feraiseexcept(FE_UNDERFLOW);
    // The flags are recorded as they really are, because raising underflow may bring inexact with
    // it. The final comparison is with this value and not with FE_UNDERFLOW alone.
    const int raised = std::fetestexcept(FE_ALL_EXCEPT);
    ASSERT_EQ(raised & (FE_UNDERFLOW | FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), FE_UNDERFLOW);
    // These inputs reach the quiet NaN path, division by zero, overflow at the store and an
    // ordinary result. With VF 0 in the metric call, 5e-37 gives no error, so both outcomes occur
    // for the same frequency.
    for (const float f : {kNaN, -kNaN, 0.0f, 5e-37f, 137.5f}) {
        const InchOutcome inch = InchFromFrequency(f, 0.8f);
        const MetricOutcome metric = MetricFromFrequency(f, 0.0f);
        // The unit word is there exactly when there is no error, so this one line checks success
        // and failure alike without naming the expected error for each input.
        EXPECT_EQ(inch.texts[2].empty(), inch.error != 0);
        EXPECT_EQ(metric.texts[2].empty(), metric.error != 0);
    }
    EXPECT_EQ(ParseFrequency("1e-99", false).value, 0.0f);
    EXPECT_EQ(StrR8(std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), raised);
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(MpfrState, ThreadsGetTheSameResults) {
    std::vector<float> freqs;
    std::mt19937 rng(3);
    for (int i = 0; i < 3000; ++i) freqs.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(rng())));
    // Typed-looking frequencies from 0.01 to 1000 in steps of 0.01, to go with the raw bit
    // patterns above, many of which are extremely large or small.
    for (int i = 0; i < 3000; ++i) freqs.push_back(static_cast<float>(1 + rng() % 100000) / 100.0f);
    std::vector<InchOutcome> inch;
    std::vector<MetricOutcome> metric;
    // The reference results are computed on this thread before the others start. The workers then
    // just read freqs, inch and metric, so these need no lock.
    for (std::size_t i = 0; i < freqs.size(); ++i) {
        inch.push_back(InchFromFrequency(freqs[i], kVfs[i % kVfs.size()]));
        metric.push_back(MetricFromFrequency(freqs[i], kVfs[i % kVfs.size()]));
    }
    // One counter for each thread, allocated before any thread starts. Each worker writes to its
    // own element alone, so the counts do not race.
    std::vector<int> mismatches(8, 0);
    std::vector<std::thread> pool;
    for (int t = 0; t < 8; ++t) {
        // t is copied because the loop changes it while the thread runs. The rest is captured by
        // reference, which holds because all threads are joined before those variables go out of
        // scope.
        pool.emplace_back([&, t] {
            // A fresh thread whose MPFR range could not even hold 492.
            mpfr_set_emin(-3);
            mpfr_set_emax(3);
            for (int round = 0; round < 3; ++round) {
                for (std::size_t i = 0; i < freqs.size(); ++i) {
                    const InchOutcome a = InchFromFrequency(freqs[i], kVfs[i % kVfs.size()]);
                    const MetricOutcome b = MetricFromFrequency(freqs[i], kVfs[i % kVfs.size()]);
                    // Mismatches are counted here and judged after the join, which avoids a flood
                    // of messages from eight threads. The bits of Length can be compared even for
                    // NaNs, since both values come from the same model.
                    mismatches[t] += a.error != inch[i].error || a.texts != inch[i].texts ||
                                     bitsOf(a.length) != bitsOf(inch[i].length) || b.error != metric[i].error ||
                                     b.texts != metric[i].texts;
                }
            }
        });
    }
    for (auto& th : pool) th.join();
    for (int t = 0; t < 8; ++t) EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

}  // namespace

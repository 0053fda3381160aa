// SPDX-License-Identifier: MIT
// The core against the MPFR model over a large random sample of single
// frequencies, the patterns where the arithmetic turns, and random texts.
// tests/exhaustive runs the same comparisons over every single.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "tests/differential/CoreVersusModel.h"
#include "tests/differential/HexBytes.h"

namespace qha::differential {
namespace {

using runtime::DecimalMark;

// A fixed start value for the random numbers: the same sample every run.
constexpr std::mt19937::result_type kStartValue = 20240611;

std::uint32_t bitsOf(float x) { return std::bit_cast<std::uint32_t>(x); }
float singleOf(std::uint32_t bits) { return std::bit_cast<float>(bits); }

// Shows the first differences, and how many there were.
void expectNone(const Differences& differences, const char* over) {
    EXPECT_EQ(differences.size(), 0u) << "differences between the core and the model over " << over;
    for (std::size_t i = 0; i < differences.size() && i < 20; ++i)
        ADD_FAILURE() << differences[i].input << ": " << differences[i].what;
}

void comparePatterns(const std::vector<std::uint32_t>& patterns, Differences& out) {
    for (const std::uint32_t bits : patterns)
        if (std::isfinite(singleOf(bits))) CompareFrequency(singleOf(bits), out);
}

// The patterns from `bits - around` to `bits + around`.
void addAround(std::vector<std::uint32_t>& patterns, std::uint32_t bits, std::uint32_t around) {
    for (std::uint32_t b = bits - around; b != bits + around + 1; ++b) patterns.push_back(b);
}

// The lowest pattern from `low` to `high` (all of one sign) where `turned`
// holds, given that it holds from there on and not before.
std::uint32_t firstWhere(std::uint32_t low, std::uint32_t high, const std::function<bool(float)>& turned) {
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        if (turned(singleOf(middle))) high = middle;
        else low = middle + 1;
    }
    return low;
}

TEST(CoreVersusModel, AgreesOnRandomPatterns) {
    std::mt19937 random(kStartValue);
    std::vector<std::uint32_t> patterns(50'000);
    for (std::uint32_t& bits : patterns) bits = static_cast<std::uint32_t>(random());
    Differences differences;
    comparePatterns(patterns, differences);
    expectNone(differences, "random bit patterns");
}

// Ordinary frequencies are a sliver of all patterns: sample the ones a
// builder types, with their neighbours.
TEST(CoreVersusModel, AgreesOnPatternsAroundTheBandsInUse) {
    std::vector<std::uint32_t> patterns;
    for (const float mhz : {137.5f, 145.0f, -145.0f, 137.1f, 137.9125f, 435.0f, 1.0f})
        addAround(patterns, bitsOf(mhz), 300);
    Differences differences;
    comparePatterns(patterns, differences);
    expectNone(differences, "frequencies in use and their neighbours");
}

TEST(CoreVersusModel, AgreesOnZerosSubnormalsAndTheRangeEnds) {
    std::vector<std::uint32_t> patterns;
    for (const std::uint32_t sign : {0u, 0x8000'0000u}) {
        addAround(patterns, sign | 0x0000'0002u, 2);  // both zeros and the smallest subnormals
        addAround(patterns, sign | 0x0040'0000u, 1);  // middling subnormals
        addAround(patterns, sign | 0x0080'0000u, 2);  // largest subnormal, smallest normals
        addAround(patterns, sign | 0x7f7f'fffdu, 2);  // the largest singles
    }
    Differences differences;
    comparePatterns(patterns, differences);
    expectNone(differences, "zeros, subnormals and the ends of the range");
}

// Where the quarter wave becomes too long for a single: the smallest
// positive frequency whose Length still fits, found with the model for each
// factor, and its neighbours of either sign.
TEST(CoreVersusModel, AgreesWhereLengthOverflows) {
    std::vector<std::uint32_t> patterns;
    for (const float vf : VelocityFactors()) {
        if (vf == 0.0f) continue;  // 0 times any finite quotient fits
        const std::uint32_t fits = firstWhere(
            1, bitsOf(1.0f), [vf](float freq) { return model::InchFromFrequency(freq, vf).error == model::kNoError; });
        ASSERT_EQ(model::InchFromFrequency(singleOf(fits - 1), vf).error, model::kOverflow) << vf;
        ASSERT_EQ(model::InchFromFrequency(singleOf(fits - 1), vf).failedCheck, model::Check::length) << vf;
        addAround(patterns, fits, 3);
        addAround(patterns, fits | 0x8000'0000u, 3);
    }
    Differences differences;
    comparePatterns(patterns, differences);
    expectNone(differences, "the overflow boundary of Length");
}

// A negative Length a hair below zero: Length - Int(Length) is a hair below
// 1 and rounds up to it. Inches is 12 once the single store rounds up (a
// Length under about 4E-8 feet in size), the centimetre remainder 100 once
// the double difference itself does (metres under 2^-54, about 5.6E-17).
// For each factor, the first frequency (largest in size) of each, and its
// neighbours.
TEST(CoreVersusModel, AgreesWhereATinyNegativeLengthRoundsUpToAWholeFootOrMetre) {
    const auto twelveInches = [](float vf) {
        return [vf](float freq) {
            const model::InchOutcome inch = model::InchFromFrequency(freq, vf);
            return inch.feet == -1.0f && inch.inches == 12.0f;
        };
    };
    const auto hundredCentimetres = [](float vf) {
        return [vf](float freq) {
            const model::MetricOutcome metric = model::MetricFromFrequency(freq, vf);
            return metric.wholeMetres == -1.0 && metric.remainderCm == 100.0;
        };
    };
    std::vector<std::uint32_t> patterns;
    for (const float vf : VelocityFactors()) {
        if (vf == 0.0f) continue;  // Length is -0: 0 inches
        for (const std::function<bool(float)>& roundsUp :
             {std::function<bool(float)>(twelveInches(vf)), std::function<bool(float)>(hundredCentimetres(vf))}) {
            // Negative patterns grow with the frequency's size, and Length shrinks.
            const std::uint32_t first = firstWhere(bitsOf(-1.0f), bitsOf(-std::numeric_limits<float>::max()), roundsUp);
            ASSERT_TRUE(roundsUp(singleOf(first))) << vf;
            ASSERT_FALSE(roundsUp(singleOf(first - 1))) << vf;
            addAround(patterns, first, 3);
        }
    }
    Differences differences;
    comparePatterns(patterns, differences);
    expectNone(differences, "tiny negative lengths");
}

// Random texts for the frequency box: mostly numbers by the grammar, with
// and without a decimal comma, blanks and exponents near the ends of the
// single range; exact halfway points between two singles and texts just
// either side of them; and junk from the characters people mistype.
class TextMaker {
public:
    explicit TextMaker(std::mt19937::result_type start) : random_(start) {}

    std::string next() {
        switch (upTo(9)) {
            case 0:
            case 1: return junk();
            case 2:
            case 3: return nearHalfway();
            default: return oneIn(3) ? inOwnDigits(shapedNumber()) : shapedNumber();
        }
    }

private:
    unsigned upTo(unsigned n) { return std::uniform_int_distribution<unsigned>(0, n)(random_); }
    bool oneIn(unsigned n) { return upTo(n - 1) == 0; }

    std::string digits(unsigned most) {
        std::string out;
        for (unsigned n = upTo(most); n > 0; --n) out += static_cast<char>('0' + upTo(9));
        return out;
    }

    std::string blanks() {
        std::string out;
        for (unsigned n = oneIn(3) ? upTo(3) : 0; n > 0; --n) out += oneIn(2) ? ' ' : '\t';
        return out;
    }

    // The number in Arabic-Indic or Persian digits, its mark now and then
    // the Arabic one, and sometimes one digit left Latin or taken from the
    // other system: what a keyboard's number row gives.
    std::string inOwnDigits(const std::string& latin) {
        const char32_t zero = oneIn(2) ? U'\u0660' : U'\u06F0';
        const char32_t otherZero = zero == U'\u0660' ? U'\u06F0' : U'\u0660';
        const bool arabicMark = oneIn(2);
        const std::size_t odd = oneIn(4) ? upTo(static_cast<unsigned>(latin.size())) : latin.size();
        std::string out;
        for (std::size_t i = 0; i < latin.size(); ++i) {
            const char c = latin[i];
            if (c >= '0' && c <= '9') {
                if (i == odd && oneIn(2)) {
                    out += c;
                } else {
                    appendUtf8(out, (i == odd ? otherZero : zero) + static_cast<char32_t>(c - '0'));
                }
            } else if ((c == '.' || c == ',') && arabicMark) {
                appendUtf8(out, U'\u066B');
            } else {
                out += c;
            }
        }
        return out;
    }

    static void appendUtf8(std::string& out, char32_t c) {  // two bytes: every code point here is below U+0800
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }

    std::string shapedNumber() {
        std::string text = blanks();
        if (oneIn(3)) text += oneIn(2) ? '-' : '+';
        text += digits(oneIn(5) ? 45 : 6);
        if (!oneIn(3)) {
            text += oneIn(2) ? '.' : ',';
            text += digits(oneIn(5) ? 45 : 8);
        }
        if (oneIn(2)) {
            text += oneIn(2) ? 'e' : 'E';
            if (oneIn(2)) text += oneIn(2) ? '-' : '+';
            // Around the ends of the single range most of the time.
            const int exponent = oneIn(3) ? static_cast<int>(upTo(99)) : 36 + static_cast<int>(upTo(12));
            text += (oneIn(4) ? "000" : "") + std::to_string(exponent);
        }
        return text + blanks();
    }

    // The exact decimal halfway between a single and the next one up: ties
    // go to the even one. Then a text a hair above it, or a hair below.
    std::string nearHalfway() {
        std::uint32_t bits = static_cast<std::uint32_t>(random_()) & 0x7f7f'ffffu;
        if (bits == 0x7f7f'ffffu) --bits;
        const double half = (static_cast<double>(singleOf(bits)) + static_cast<double>(singleOf(bits + 1))) / 2;
        char text[160];
        std::snprintf(text, sizeof text, "%.120e", oneIn(2) ? -half : half);  // glibc writes the exact decimal
        std::string exact = text;
        const std::size_t e = exact.find('e');
        std::string significand = exact.substr(0, e);
        significand.erase(significand.find_last_not_of('0') + 1);
        const std::string exponent = exact.substr(e);
        switch (upTo(2)) {
            case 0: return significand + exponent;
            case 1: return significand + "000001" + exponent;
            default: return significand.substr(0, significand.size() - 1) + exponent;
        }
    }

    std::string junk() {
        static constexpr std::string_view kCharacters = "0123456789+-.,eE \txX_a\xc2\xa0\x80";
        std::string out;
        for (unsigned n = upTo(10); n > 0; --n) out += kCharacters[upTo(static_cast<unsigned>(kCharacters.size()) - 1)];
        return out;
    }

    std::mt19937 random_;
};

// glibc's printf writes a double's exact decimal.
std::string exactDecimal(double x) {
    char text[200];
    std::snprintf(text, sizeof text, "%.150e", x);
    return text;
}

TEST(CoreVersusModel, AgreesOnTheConversionsEdges) {
    const double halfUlpAboveMax = std::ldexp((1 << 25) - 1, 103);  // FLT_MAX and half its ulp: ties to infinity
    const double halfSmallest = std::ldexp(1.0, -150);              // ties to zero
    // clang-format off
    const std::vector<std::string> texts{
        "3.4028235e38", "3.4028236e38", "1e39", "-1e39", exactDecimal(halfUlpAboveMax),
        exactDecimal(std::nextafter(halfUlpAboveMax, 0.0)), "-" + exactDecimal(std::nextafter(halfUlpAboveMax, 0.0)),
        exactDecimal(halfSmallest), exactDecimal(std::nextafter(halfSmallest, 1.0)), "-" + exactDecimal(halfSmallest),
        "1e-46", "1.4e-45", "0e999999999999999999999", "1e-999999999999999999999", "1e+999999999999999999999",
        "137.500", "137,5", "145,", ",5", ".5", "5.", " \t-0\t ", "+0", "00000000000000000000137.5",
        "", " ", ".", ",", "1.2.3", "1,2", "1.2,3", "1e", "e5", "1e+", "+-1", "1 2", "0x10", "inf", "nan", "1_000",
        "1e5.5", "\xd9\xa1", "1\xc2\xa0", "--1", "1-",
        // The locale's own digits and mark: Arabic-Indic, Persian, mixed, cut short, overlong.
        "\u0661\u0663\u0667\u066B\u0665", "\u06F1\u06F3\u06F7.\u06F5", "137\u066B5", "\u0661\u0663\u06F7",
        "\u0661\u06633", "\u0661e5", "1e\u0665", "\u066B\u0665", "\u066B", "\u0661\u066C\u0663", "\u0661,\u0665",
        "\u0661\u066B\u0662\u066B\u0663", "\u0661\u0663\xd9", "\xe0\x99\xa1", "\u0663\u0669e\u0663\u0669",
        "\u06F7e-\u06F4\u06F6", "-\u0660", "\u0660\u0660\u0660\u0661\u066B"};
    // clang-format on
    Differences differences;
    for (const std::string& text : texts)
        for (const runtime::LocaleNumerals numerals : kComparedNumerals) CompareConversion(text, numerals, differences);
    expectNone(differences, "the conversion's edge cases");
}

TEST(CoreVersusModel, AgreesOnRandomTexts) {
    TextMaker texts(kStartValue);
    Differences differences;
    int numbers = 0;
    for (int i = 0; i < 40'000; ++i) {
        const std::string text = texts.next();
        for (const runtime::LocaleNumerals numerals : kComparedNumerals) CompareConversion(text, numerals, differences);
        numbers += std::ranges::any_of(kComparedNumerals, [&](runtime::LocaleNumerals numerals) {
            return model::ParseFrequency(text, model::Numerals{numerals.zero, numerals.decimalMark}).ok;
        });
    }
    expectNone(differences, "random texts");
    // The sample must reach the conversion's arithmetic, not only its refusals.
    EXPECT_GT(numbers, 20'000);
}

// The comparison must see each kind of fault: a run of the real core,
// spoilt in one place, gives exactly one difference, naming that place.
struct Spoilt {
    const char* name;
    float freq;
    float vf;
    bool metric;
    std::function<void(CoreRun&)> spoil;
    const char* named;  // the start of the difference's description
};
void PrintTo(const Spoilt& row, std::ostream* out) { *out << row.name; }

class ComparisonSees : public testing::TestWithParam<Spoilt> {};

TEST_P(ComparisonSees, TheOneSpoiltThing) {
    const Spoilt& row = GetParam();
    CoreRun run = row.metric ? RunCoreMetric(row.freq, row.vf) : RunCoreInch(row.freq, row.vf);
    row.spoil(run);
    Differences differences;
    if (row.metric) CompareMetric(run, model::MetricFromFrequency(row.freq, row.vf), row.freq, row.vf, differences);
    else CompareInch(run, model::InchFromFrequency(row.freq, row.vf), row.freq, row.vf, differences);
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_EQ(differences[0].what.rfind(row.named, 0), 0u) << differences[0].what;
}

void nextUp(std::optional<float>& x) { x = std::nextafter(x.value(), std::numeric_limits<float>::infinity()); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faults, ComparisonSees, testing::Values(
    Spoilt{"LengthOneUlpOff", 137.5f, 0.66f, false, [](CoreRun& r) { nextUp(r.length); }, "Length: core"},
    Spoilt{"InchesOneUlpOff", 137.5f, 0.66f, false, [](CoreRun& r) { nextUp(r.inches); }, "Inches: core"},
    Spoilt{"FreqNegativeZero", 0.0f, 0.8f, false, [](CoreRun& r) { r.freq = -0.0f; }, "Freq: core"},
    // 492 / 0 * 0 with no coax: the model's Length is a NaN.
    Spoilt{"NaNLengthNeverStored", 0.0f, 0.0f, false, [](CoreRun& r) { r.length.reset(); },
           "Length: not stored"},
    Spoilt{"FeetStoredAfterTheError", 5e-37f, 0.8f, false, [](CoreRun& r) { r.feet = 0.0f; },
           "Feet: stored"},
    Spoilt{"MetricStoresInches", 137.5f, 0.66f, true, [](CoreRun& r) { r.inches = 2.0f; }, "Inches: stored"},
    Spoilt{"OtherErrorNumber", 0.0f, 0.66f, true, [](CoreRun& r) { r.error = 6; }, "error: core 6, model 11"},
    Spoilt{"NotARuntimeError", 137.5f, 0.66f, true,
           [](CoreRun& r) {
               r.error = -1;
               r.thrown = "bad_alloc";
           },
           "error: core not a run-time error"},
    Spoilt{"CentimetresOneUlpOff", 137.5f, 0.66f, true,
           [](CoreRun& r) { r.split.remainderCm = std::nextafter(r.split.remainderCm, 0.0); },
           "centimetre remainder"},
    Spoilt{"InchTextRoundedShort", 137.5f, 0.66f, false, [](CoreRun& r) { r.row.remainder = "2.1696"; },
           "remainder text"},
    Spoilt{"MetricUnitText", 137.5f, 0.66f, true, [](CoreRun& r) { r.row.wholeUnit = "metres"; }, "whole unit text"},
    Spoilt{"CoaxChanged", 137.5f, 0.66f, false, [](CoreRun& r) { r.vf = 0.79f; }, "VF changed"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A NaN is a NaN: IEEE leaves its sign and payload to the machine, and a
// calculation that makes one raises an error before any text. Where the
// model's Length is a NaN, the core's may be any NaN; an infinity is still
// a difference.
struct StoredLength {
    const char* name;
    std::uint32_t bits;
    bool differs;
};
void PrintTo(const StoredLength& row, std::ostream* out) { *out << row.name; }

class ANaNLength : public testing::TestWithParam<StoredLength> {};

TEST_P(ANaNLength, MatchesAnyNaN) {
    const StoredLength& row = GetParam();
    const model::MetricOutcome model = model::MetricFromFrequency(0.0f, 0.0f);
    ASSERT_TRUE(std::isnan(model.length));
    CoreRun run = RunCoreMetric(0.0f, 0.0f);
    run.length = singleOf(row.bits);
    Differences differences;
    CompareMetric(run, model, 0.0f, 0.0f, differences);
    ASSERT_EQ(differences.size(), row.differs ? 1u : 0u);
    if (row.differs) {
        EXPECT_EQ(differences[0].what.rfind("Length: core", 0), 0u) << differences[0].what;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Patterns, ANaNLength, testing::Values(
    StoredLength{"PositiveQuiet", 0x7fc0'0000u, false},
    StoredLength{"NegativeQuiet", 0xffc0'0000u, false},
    StoredLength{"QuietWithPayload", 0x7fe5'5a5au, false},
    StoredLength{"Signalling", 0x7fa5'5a5au, false},
    StoredLength{"Infinity", 0x7f80'0000u, true},
    StoredLength{"Largest", 0x7f7f'ffffu, true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// How a failing check shows a text: every byte, NUL and the high ones too.
TEST(HexBytes, ShowsEachByteAsTwoHexDigits) {
    using namespace std::string_view_literals;
    // clang-format off
    const std::pair<std::string_view, std::string> cases[] = {
        {""sv, ""},
        {"1,5"sv, "31 2c 35"},
        {"1\0" "2"sv, "31 00 32"},
        {"\xc2\xa0"sv, "c2 a0"},  // a no-break space in UTF-8
        {"\xff\x80\x7f"sv, "ff 80 7f"},
    };
    // clang-format on
    for (const auto& [text, shown] : cases) EXPECT_EQ(HexBytes(text), shown) << shown;
}

}  // namespace
}  // namespace qha::differential

// SPDX-License-Identifier: MIT
#include "tests/differential/CoreVersusModel.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>
#include <system_error>

#include "runtime/RuntimeError.h"
#include "tests/differential/HexBytes.h"

namespace qha::differential {
namespace {

// Nine significant digits tell every single apart, and the bits show what the decimal may not,
// such as a NaN's payload. 137.5 gives "137.5 (0x43098000)".
std::string describe(float x) {
    char text[48];
    std::snprintf(text, sizeof text, "%.9g (0x%08x)", static_cast<double>(x), std::bit_cast<std::uint32_t>(x));
    return text;
}

// A double needs 17 digits for the same guarantee. The argument's type picks the overload, so a
// value widened before the call would be shown with a double's bits.
std::string describe(double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (0x%016llx)", x,
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(x)));
    return text;
}

std::string describeText(std::string_view text) {
    std::string shown = "\"";
    bool printable = true;
    // Bytes above 0x7f fail one of the two range tests whether char is signed (they are negative)
    // or unsigned (they exceed '~').
    for (const char c : text.substr(0, 60)) {
        printable = printable && c >= ' ' && c <= '~';
        shown += (c >= ' ' && c <= '~') ? c : '?';
    }
    shown += text.size() > 60 ? "\"... (" + std::to_string(text.size()) + " bytes)" : "\"";
    // The hex is added only when the quoted form has lost something: a byte shown as '?' or a cut
    // at 60. The bytes 31 09 32 give "1?2" and then their hex. A longer text has only its first 60
    // bytes in hex, with its full size given before.
    if (!printable || text.size() > 60) shown += " bytes " + HexBytes(text.substr(0, 60));
    return shown;
}

std::string describeNumerals(runtime::LocaleNumerals numerals) {
    if (numerals == runtime::LocaleNumerals(runtime::DecimalMark::Point)) return "point only";
    if (numerals == runtime::LocaleNumerals(runtime::DecimalMark::PointOrComma)) return "point or comma";
    char described[64];
    std::snprintf(described, sizeof described, "digits from U+%04X, point or U+%04X", unsigned(numerals.zero),
                  unsigned(numerals.decimalMark));
    return described;
}

// The sign of the number carries the case: 0 is no error, a positive number is a run-time error,
// and a negative one marks another exception. Only the negative case uses the thrown text, so
// callers pass an empty one with the model's number.
std::string describeError(int number, const std::string& thrown) {
    if (number == 0) return "none";
    if (number < 0) return "not a run-time error (" + thrown + ")";
    return std::to_string(number);
}

// Same bits, or both NaN: a calculation that makes a NaN fails before any
// text, so its sign and payload are never shown. IEEE leaves both open: the
// model's NaN from an invalid operation is positive, x86 makes a negative
// one and ARM a positive one, and the x87 unit quiets a signalling NaN.
template <typename Float>
bool sameValue(Float core, Float model) {
    using Bits = std::conditional_t<sizeof(Float) == 4, std::uint32_t, std::uint64_t>;
    if (std::isnan(core) && std::isnan(model)) return true;
    // Comparing bits instead of using == keeps the two zeros apart: 0x00000000 and 0x80000000 are
    // equal as numbers but count as a difference here.
    return std::bit_cast<Bits>(core) == std::bit_cast<Bits>(model);
}

// Collects the differences of one calculation; the input is described only
// once there is a difference, which is almost never.
class Recorder {
public:
    Recorder(Differences& out, float freq, float velocityFactor, const char* calculation)
        : out_(out), freq_(freq), velocityFactor_(velocityFactor), calculation_(calculation) {}

    // Each call appends one entry, so a single run can give several, all with the same input text.
    void add(std::string what) {
        out_.push_back(
            {"Freq " + describe(freq_) + ", VF " + describe(velocityFactor_) + ", " + calculation_, std::move(what)});
    }

    void error(const CoreRun& core, int model) {
        if (core.error != model)
            add("error: core " + describeError(core.error, core.thrown) + ", model " + describeError(model, {}));
    }

    // A variable the model says was stored before the calculation ended.
    void stored(const char* name, const std::optional<float>& core, float model) {
        // The empty case must come first, since the other branch reads through the optional.
        if (!core) add(std::string(name) + ": not stored by the core, the model stores " + describe(model));
        else if (!sameValue(*core, model))
            add(std::string(name) + ": core " + describe(*core) + ", model " + describe(model));
    }

    // A variable the calculation must not store: it ends before it, or it
    // is not one of its variables.
    void untouched(const char* name, const std::optional<float>& core) {
        // Any stored value counts, even a zero: what matters is that the store took place.
        if (core) add(std::string(name) + ": stored by the core (" + describe(*core) + ") but not by the model");
    }

    void dbl(const char* name, double core, double model) {
        if (!sameValue(core, model)) add(std::string(name) + ": core " + describe(core) + ", model " + describe(model));
    }

    void coaxKept(const CoreRun& core) {
        // Bits are compared directly, without the NaN allowance of sameValue: the factor is an
        // input that must come through unchanged, not a result.
        if (std::bit_cast<std::uint32_t>(core.vf) != std::bit_cast<std::uint32_t>(velocityFactor_))
            add("VF changed to " + describe(core.vf));
        if (std::bit_cast<std::uint32_t>(core.coaxIndex) != std::bit_cast<std::uint32_t>(answers::kStartCoaxIndex))
            add("CoaxIndex changed to " + describe(core.coaxIndex));
    }

    void texts(const calc::ResultRow& core, const std::array<std::string, 4>& model) {
        // Pointers avoid copying the strings. The order here, in the names below and in the
        // model's array must agree, because one index serves all three.
        const std::array<const std::string*, 4> shown{&core.whole, &core.remainder, &core.wholeUnit,
                                                      &core.remainderUnit};
        static constexpr std::array<const char*, 4> names{"whole text", "remainder text", "whole unit text",
                                                          "remainder unit text"};
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (*shown[i] != model[i])
                add(std::string(names[i]) + ": core \"" + *shown[i] + "\", model \"" + model[i] + "\"");
    }

private:
    // Held by reference, so entries from earlier calculations stay in place and the vector must
    // outlive the recorder.
    Differences& out_;
    float freq_;
    // Serves both as the label of a difference and as the value coaxKept expects the core still to
    // hold.
    float velocityFactor_;
    const char* calculation_;
};

}  // namespace

void CompareInch(const CoreRun& core, const model::InchOutcome& model, float freq, float velocityFactor,
                 Differences& out) {
    Recorder r(out, freq, velocityFactor, "INCH");
    // A wrong error number doesn't end the comparison: the stores below are still checked against
    // the model's.
    r.error(core, model.error);
    r.stored("Freq", core.freq, model.freq);
    // Length must be stored even when its own check fails. Frequency 0 with factor 0 leaves a NaN
    // there, and that store is still required.
    r.stored("Length", core.length, model.length);
    // Feet and Inches are stored before their check: only an error at the
    // length leaves them as they were.
    if (model.failedCheck == model::Check::length) {
        // For example, 5e-37 with factor 0.8 gives 492 / 5e-37 * 0.8, about 7.9e38, which is
        // beyond the largest single (about 3.4e38), so Feet and Inches must both be empty.
        r.untouched("Feet", core.feet);
        r.untouched("Inches", core.inches);
    } else {
        r.stored("Feet", core.feet, model.feet);
        r.stored("Inches", core.inches, model.inches);
    }
    r.coaxKept(core);
    // Both sides must have succeeded. If only one failed, the error entry already tells it, and
    // comparing texts would only add noise.
    if (core.error == 0 && model.error == model::kNoError) r.texts(core.row, model.texts);
}

void CompareMetric(const CoreRun& core, const model::MetricOutcome& model, float freq, float velocityFactor,
                   Differences& out) {
    Recorder r(out, freq, velocityFactor, "METRIC");
    r.error(core, model.error);
    // Whichever check fails, Freq and Length were stored before it; the
    // metric split stores nothing.
    r.stored("Freq", core.freq, model.freq);
    r.stored("Length", core.length, model.length);
    r.untouched("Feet", core.feet);
    r.untouched("Inches", core.inches);
    r.coaxKept(core);
    if (core.error == 0 && model.error == model::kNoError) {
        // The doubles are compared as well as the texts, so that a drift of one ulp is seen even
        // where the text would not show it.
        r.dbl("metres", core.split.metres, model.metres);
        r.dbl("whole metres", core.split.wholeMetres, model.wholeMetres);
        r.dbl("centimetre remainder", core.split.remainderCm, model.remainderCm);
        r.texts(core.row, model.texts);
    }
}

void CompareCalculations(float freq, Differences& out) {
    for (const float velocityFactor : VelocityFactors()) {
        CompareInch(RunCoreInch(freq, velocityFactor), model::InchFromFrequency(freq, velocityFactor), freq,
                    velocityFactor, out);
        CompareMetric(RunCoreMetric(freq, velocityFactor), model::MetricFromFrequency(freq, velocityFactor), freq,
                      velocityFactor, out);
    }
}

void CompareNineDigitText(float x, Differences& out) {
    char text[32];
    // A precision of 8 puts 8 digits after the point, 9 in all. The longest finite result, such as
    // "-1.17549435e-38", has 15 characters, and the mark is '.' whatever the locale.
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, 8);
    if (written.ec != std::errc{}) {
        out.push_back({"single " + describe(x), "std::to_chars could not write it"});
        return;
    }
    // std::to_chars writes no terminating NUL, so the end must come from written.ptr.
    const std::string typed(text, written.ptr);
    // An exception becomes a difference like a wrong value does, so the remaining spellings are
    // still tried.
    const auto expectBack = [&](const std::string& shown, runtime::LocaleNumerals numerals) {
        try {
            const float back = runtime::vbaR4Str(shown, numerals);
            if (std::bit_cast<std::uint32_t>(back) != std::bit_cast<std::uint32_t>(x))
                out.push_back({"text " + describeText(shown) + " (" + describeNumerals(numerals) + ")",
                               "converts to " + describe(back) + ", not to " + describe(x)});
        } catch (const std::exception& error) {
            out.push_back({"text " + describeText(shown) + " (" + describeNumerals(numerals) + ")",
                           std::string("raises \"") + error.what() + "\" instead of giving " + describe(x)});
        }
    };
    expectBack(typed, runtime::DecimalMark::Point);
    std::string comma = typed;
    // The text has a single point, so only the decimal mark changes: "1.37500000e+02" becomes
    // "1,37500000e+02".
    std::replace(comma.begin(), comma.end(), '.', ',');
    expectBack(comma, runtime::DecimalMark::PointOrComma);
    // The same text as a locale with digits of its own writes it: every
    // digit its twin (two bytes of UTF-8 from the zero's), the point the
    // locale's mark or left a point.
    const auto inOwnDigits = [&](const char* zero, const char* mark) {
        std::string own;
        for (const char c : typed) {
            // The exponent's digits are changed too, while its 'e' and sign stay as they are.
            if (c >= '0' && c <= '9') {
                own += zero[0];
                // Adding to the second byte alone is enough: the zeros end in 0xa0 and 0xb0, so a
                // nine ends in 0xa9 or 0xb9, still within the continuation bytes. A 5 after d9 a0
                // becomes d9 a5, U+0665.
                own += static_cast<char>(zero[1] + (c - '0'));
            } else {
                own += c == '.' ? mark : std::string(1, c);
            }
        }
        return own;
    };
    // The indexes here and below depend on the order of kComparedNumerals: reordering that array
    // would pair these digits with the wrong numerals.
    expectBack(inOwnDigits("\xd9\xa0", "\xd9\xab"), kComparedNumerals[2]);  // Arabic-Indic, the Arabic mark
    expectBack(inOwnDigits("\xdb\xb0", "."), kComparedNumerals[3]);         // Persian, the point
}

void CompareFrequency(float freq, Differences& out) {
    CompareCalculations(freq, out);
    CompareNineDigitText(freq, out);
}

void CompareConversion(std::string_view text, runtime::LocaleNumerals numerals, Differences& out) {
    const model::Parsed want = model::ParseFrequency(text, model::Numerals{numerals.zero, numerals.decimalMark});
    int error = 0;
    std::string thrown;
    float got = 0.0f;
    try {
        got = runtime::vbaR4Str(text, numerals);
    } catch (const runtime::RuntimeError& raised) {
        error = raised.Number();
    } catch (const std::exception& other) {
        // -1 can't match the model's 0, 6 or 13, so an unexpected exception is always reported,
        // with its text.
        error = -1;
        thrown = other.what();
    }
    const std::string input = "text " + describeText(text) + " (" + describeNumerals(numerals) + ")";
    // The singles are compared only when the errors agree and the model accepted the text; after
    // an error, got is still its initial 0 and means nothing.
    if (error != want.error)
        out.push_back(
            {input, "error: core " + describeError(error, thrown) + ", model " + describeError(want.error, {})});
    else if (want.ok && std::bit_cast<std::uint32_t>(got) != std::bit_cast<std::uint32_t>(want.value))
        out.push_back({input, "single: core " + describe(got) + ", model " + describe(want.value)});
}

}  // namespace qha::differential

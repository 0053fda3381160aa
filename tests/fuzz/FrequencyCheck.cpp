// SPDX-License-Identifier: MIT
#include "FrequencyCheck.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <type_traits>

#include "ReferenceModel.h"
#include "calc/Module1.h"
#include "calc/QuarterWave.h"
#include "calc/ResultRow.h"
#include "runtime/RuntimeError.h"
#include "runtime/TextToNumber.h"

namespace qha::fuzz {
namespace {

using calc::Module1;
using calc::ResultRow;
using runtime::DecimalMark;

// No coax picked yet, then the velocity factor of each row of the coax table.
constexpr std::array<float, 5> kVelocityFactors{0.0f, 0.66f, 0.79f, 0.8f, 0.75f};

// What a variable holds before a calculation: a NaN with a payload no
// arithmetic makes, so "left as it was" can be told from "stored".
constexpr float kUntouched = std::bit_cast<float>(0x7fa5'5a5au);
constexpr float kCoaxIndex = 3.0f;

// The text the check is on, and where in it we are, for the report.
struct Context {
    std::string_view text;
    DecimalMark mark;
    float velocityFactor;
    const char* step;
};

std::string hexBytes(std::string_view text) {
    std::string out;
    char byte[4];
    for (const char c : text) {
        std::snprintf(byte, sizeof byte, "%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
        if (!out.empty()) out += ' ';
        out += byte;
    }
    return out.empty() ? "(empty)" : out;
}

// Up to 80 bytes as typed, anything outside printable ASCII as '?'.
std::string printable(std::string_view text) {
    std::string out;
    for (const char c : text.substr(0, 80)) out += (c >= ' ' && c <= '~') ? c : '?';
    if (text.size() > 80) out += "...";
    return out;
}

[[noreturn]] void mismatch(const Context& at, const std::string& what) {
    std::fprintf(stderr,
                 "\nfuzz_frequency: the core and the MPFR model disagree\n"
                 "  text:     \"%s\" (%zu bytes: %s)\n"
                 "  decimals: %s\n"
                 "  velocity factor: %.9g\n"
                 "  step:     %s\n"
                 "  %s\n",
                 printable(at.text).c_str(), at.text.size(), hexBytes(at.text).c_str(),
                 at.mark == DecimalMark::Point ? "point only" : "point or comma", at.velocityFactor, at.step,
                 what.c_str());
    std::abort();
}

std::string describe(float x) {
    char out[64];
    std::snprintf(out, sizeof out, "%.9g (0x%08x)", static_cast<double>(x), std::bit_cast<std::uint32_t>(x));
    return out;
}

std::string describe(double x) {
    char out[80];
    std::snprintf(out, sizeof out, "%.17g (0x%016llx)", x,
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(x)));
    return out;
}

// Same bits, or both NaN: a NaN's sign and payload are never shown, since a
// calculation that makes one fails before any text.
template <typename Float>
bool sameValue(Float core, Float model) {
    if (std::isnan(core) && std::isnan(model)) return true;
    return std::bit_cast<std::conditional_t<sizeof(Float) == 4, std::uint32_t, std::uint64_t>>(core) ==
           std::bit_cast<std::conditional_t<sizeof(Float) == 4, std::uint32_t, std::uint64_t>>(model);
}

template <typename Float>
void expectValue(const Context& at, const char* name, Float core, Float model) {
    if (!sameValue(core, model)) mismatch(at, std::string(name) + ": core " + describe(core) + ", model " + describe(model));
}

void expectUntouched(const Context& at, const char* name, float core) {
    if (std::bit_cast<std::uint32_t>(core) != std::bit_cast<std::uint32_t>(kUntouched))
        mismatch(at, std::string(name) + " was written (" + describe(core) + ") but the model stops before it");
}

void expectError(const Context& at, int core, int model) {
    if (core != model)
        mismatch(at, "error: core " + std::to_string(core) + ", model " + std::to_string(model) + " (0 = none)");
}

void expectTexts(const Context& at, const ResultRow& core, const std::array<std::string, 4>& model) {
    const std::array<const std::string*, 4> shown{&core.whole, &core.remainder, &core.wholeUnit, &core.remainderUnit};
    static constexpr std::array<const char*, 4> names{"whole", "remainder", "whole unit", "remainder unit"};
    for (std::size_t i = 0; i < model.size(); ++i)
        if (*shown[i] != model[i])
            mismatch(at, std::string(names[i]) + " text: core \"" + *shown[i] + "\", model \"" + model[i] + "\"");
}

Module1 startState(float velocityFactor) {
    Module1 state;
    state.Freq = state.Length = state.Feet = state.Inches = kUntouched;
    state.VF = velocityFactor;
    state.CoaxIndex = kCoaxIndex;
    return state;
}

// The calculations never write the coax choice.
void expectCoaxKept(const Context& at, const Module1& state) {
    expectValue(at, "VF", state.VF, at.velocityFactor);
    expectValue(at, "CoaxIndex", state.CoaxIndex, kCoaxIndex);
}

// Runs `calculation`; its error number, 0 when it raised none.
template <typename Calculation>
int errorOf(const Context& at, Calculation&& calculation) {
    try {
        calculation();
        return 0;
    } catch (const runtime::RuntimeError& error) {
        return error.number();
    } catch (const std::exception& other) {
        mismatch(at, std::string("raised something other than a run-time error: ") + other.what());
    } catch (...) {
        mismatch(at, "raised something other than a run-time error");
    }
}

void checkConversion(const Context& at, const model::Parsed& parsed) {
    float value = 0.0f;
    const int error = errorOf(at, [&] { value = runtime::vbaR4Str(at.text, at.mark); });
    expectError(at, error, parsed.error);
    if (parsed.ok) expectValue(at, "the single", value, parsed.value);
}

// A text the conversion refuses stops the calculation before Freq is stored.
void expectNothingStored(const Context& at, const Module1& state) {
    expectUntouched(at, "Freq", state.Freq);
    expectUntouched(at, "Length", state.Length);
    expectUntouched(at, "Feet", state.Feet);
    expectUntouched(at, "Inches", state.Inches);
}

void checkInch(Context at, const model::Parsed& parsed) {
    at.step = "INCH";
    Module1 state = startState(at.velocityFactor);
    ResultRow row;
    const int error = errorOf(at, [&] { row = calc::CalcInch(state, at.text, at.mark); });
    expectCoaxKept(at, state);
    if (!parsed.ok) {
        expectError(at, error, parsed.error);
        expectNothingStored(at, state);
        return;
    }
    const model::InchOutcome want = model::inchFromFrequency(parsed.value, at.velocityFactor);
    expectError(at, error, want.error);
    expectValue(at, "Freq", state.Freq, want.freq);
    expectValue(at, "Length", state.Length, want.length);
    if (want.failedCheck == model::Check::length) {
        expectUntouched(at, "Feet", state.Feet);
        expectUntouched(at, "Inches", state.Inches);
        return;
    }
    expectValue(at, "Feet", state.Feet, want.feet);
    expectValue(at, "Inches", state.Inches, want.inches);
    if (want.error == model::kNoError) expectTexts(at, row, want.texts);
}

void checkMetric(Context at, const model::Parsed& parsed) {
    at.step = "METRIC";
    Module1 state = startState(at.velocityFactor);
    ResultRow row;
    const int error = errorOf(at, [&] { row = calc::CalcMetric(state, at.text, at.mark); });
    expectCoaxKept(at, state);
    // The metric calculation has no business with feet and inches.
    expectUntouched(at, "Feet", state.Feet);
    expectUntouched(at, "Inches", state.Inches);
    if (!parsed.ok) {
        expectError(at, error, parsed.error);
        expectNothingStored(at, state);
        return;
    }
    const model::MetricOutcome want = model::metricFromFrequency(parsed.value, at.velocityFactor);
    expectError(at, error, want.error);
    expectValue(at, "Freq", state.Freq, want.freq);
    expectValue(at, "Length", state.Length, want.length);
    if (want.error != model::kNoError) return;

    // The doubles behind the texts, from the stored length.
    at.step = "METRIC, the metric split of Length";
    const calc::MetricLength split = calc::SplitMetres(state.Length);
    expectValue(at, "metres", split.metres, want.metres);
    expectValue(at, "whole metres", split.wholeMetres, want.wholeMetres);
    expectValue(at, "centimetre remainder", split.remainderCm, want.remainderCm);
    at.step = "METRIC";
    expectTexts(at, row, want.texts);
}

}  // namespace

void checkFrequencyText(std::string_view text) {
    for (const DecimalMark mark : {DecimalMark::Point, DecimalMark::PointOrComma}) {
        Context at{text, mark, 0.0f, "text to single"};
        const model::Parsed parsed = model::parseFrequency(text, mark == DecimalMark::PointOrComma);
        checkConversion(at, parsed);
        for (const float velocityFactor : kVelocityFactors) {
            at.velocityFactor = velocityFactor;
            checkInch(at, parsed);
            checkMetric(at, parsed);
        }
    }
}

}  // namespace qha::fuzz

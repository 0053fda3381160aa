// SPDX-License-Identifier: MIT
#pragma once

// Reference model of the quarter-wave coax calculation, written on MPFR.
//
// The calculator keeps its variables in IEEE singles and does its arithmetic
// in IEEE doubles, rounding to single only where a value is stored. This model
// does every double operation as an MPFR operation at 53 bits in double's
// exponent range with subnormals, and every single store as an MPFR rounding
// to 24 bits in single's range with subnormals, so each result is what an
// IEEE machine rounding to nearest-even produces. Floating-point exceptions are
// read from MPFR's own flags.
//
// It shares no code with the calculator and exists to check its digits.
// All functions are thread-safe: MPFR's exponent range and flags are
// per thread, each call sets what it needs and gives the caller's back.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qha::model {

// Error numbers the calculator shows.
inline constexpr int kNoError = 0;
inline constexpr int kOverflow = 6;  // overflow or invalid operation
inline constexpr int kDivisionByZero = 11;
inline constexpr int kTypeMismatch = 13;  // frequency text is not a number

// The frequency box. ok is true when the text is a number that fits a single;
// then value holds it (tiny values may be subnormal or a signed zero) and
// error is 0. Otherwise value is NaN and error is kTypeMismatch (the text is
// not a number) or kOverflow (it is, but rounds beyond the single range).
struct Parsed {
    bool ok;
    float value;
    int error;
};

// The digits and decimal mark a locale writes besides the Latin digits and
// '.': its zero (the other nine follow it) and its mark, as code points.
struct Numerals {
    char32_t zero = U'0';
    char32_t mark = U'.';
};

// Accepts (UTF-8): spaces/tabs around; optional + or -; digits with at most
// one decimal mark and at least one digit; optional exponent e/E, optional
// sign, at least one digit. The digits are all Latin or all the locale's;
// the mark is '.' or the locale's.
Parsed ParseFrequency(std::string_view text, Numerals numerals);
// The Latin digits, with '.' as the mark, and also ',' when commaIsDecimal.
Parsed ParseFrequency(std::string_view text, bool commaIsDecimal);

// C's "%.7G" of a single and "%.15G" of a double, except that negative zero
// gives "0". Always written with '.' as the decimal mark, whatever the C
// locale says. Infinities are "INF"/"-INF", NaNs "NAN"/"-NAN" by sign bit.
std::string StrR4(float x);
std::string StrR8(double x);

// Which check raised the error of a calculation.
enum class Check : std::uint8_t {
    none,           // no error
    length,         // 492 / Freq * VF / 2 and the store into Length
    feetInches,     // Feet and Inches (inch calculation)
    metresTimes12,  // Length * 12 (metric calculation)
    metres,         // * 2.54 / 100 (metric calculation)
    remainder,      // (M - W) * 100 (metric calculation)
};

// When error is not 0, failedCheck says which check raised it; the values
// computed up to that check keep what was computed (Length may be an
// infinity or a NaN), those after it are NaN, and all texts are empty.
// A NaN made by an invalid operation is a positive quiet NaN here (x86 makes
// a negative one): compare such values as NaNs, not by their bits.
// A NaN frequency goes through quietly, as IEEE arithmetic propagates a
// quiet NaN without an exception; the results are that NaN, quieted, with
// its sign and payload, and the texts "NAN" or "-NAN".
struct InchOutcome {
    float freq, length, feet, inches;
    int error;                         // 0, kOverflow or kDivisionByZero
    std::array<std::string, 4> texts;  // feet, inches, "feet", "inches"
    Check failedCheck;
};

struct MetricOutcome {
    float freq, length;
    double metres, wholeMetres, remainderCm;
    int error;                         // 0, kOverflow or kDivisionByZero
    std::array<std::string, 4> texts;  // whole metres, cm, "meters", "cm"
    Check failedCheck;
};

// vf is the velocity factor of the chosen coax as a single
// (0, 0.66f, 0.79f, 0.8f or 0.75f in the calculator; any value works here).
InchOutcome InchFromFrequency(float freq, float vf);
MetricOutcome MetricFromFrequency(float freq, float vf);

}  // namespace qha::model

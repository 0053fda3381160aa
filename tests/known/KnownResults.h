// SPDX-License-Identifier: MIT
#pragma once

// The calculator's known results: a frequency as typed, a coax picked from
// the list, and the texts INCH and METRIC show. The core's tests, the MPFR
// model's tests and the window's event tests all check against this one
// table, so a number is written down once.
//
// 137.5 MHz on RG 58, 1 MHz on RG 8x mini, -145 MHz on RG 58 and the inch
// side of 1E-30 MHz on RG 58 are the calculator's known outputs. 145 and
// 435 MHz were worked out separately in Python (its floats are IEEE doubles,
// struct packing rounds to single, '%.15G' is C's rule): 145 MHz at 0.79
// gives Length 1.3402759, 1 ft 4.0833 in, 0 m 40.8516 cm; 435 MHz at 0.75
// gives 0.4241379, 0 ft 5.0897 in, 0 m 12.9277 cm.

#include <array>
#include <ostream>
#include <string_view>

namespace qha::known {

struct KnownResult {
    std::string_view name;
    std::string_view frequency;              // typed into the frequency box, in MHz
    int coax;                                // the row picked in the coax list
    float velocityFactor;                    // that row's factor
    std::array<std::string_view, 2> inch;    // whole feet, inches
    std::array<std::string_view, 2> metric;  // whole metres, centimetres
};

// How a test names a row in its messages (GoogleTest finds this by the type).
inline void PrintTo(const KnownResult& row, std::ostream* out) { *out << row.name; }

// The frequency the window starts with, on the first coax.
inline constexpr KnownResult kWeatherSatelliteRg58{"WeatherSatelliteRg58",  "137.500", 0, 0.66f, {"1", "2.169601"},
                                                   {"0", "35.990786447525"}};

inline constexpr KnownResult kKnownResults[] = {
    kWeatherSatelliteRg58,
    {"Rg8SharesRg58sFactor", "137.500", 2, 0.66f, {"1", "2.169601"}, {"0", "35.990786447525"}},
    {"TwoMetreBandFoam", "145", 1, 0.79f, {"1", "4.083311"}, {"0", "40.8516089344025"}},
    {"SeventyCentimetreMini", "435", 4, 0.75f, {"0", "5.089655"}, {"0", "12.9277238059044"}},
    // 492 / 1 * 0.75 / 2 is exactly 184.5 feet; the metric remainder shows
    // the double arithmetic's own last digit.
    {"ExactLength", "1", 4, 0.75f, {"184", "6"}, {"56", "23.5600000000005"}},
    // A negative frequency is no error: Int rounds down.
    {"NegativeFrequency", "-145", 0, 0.66f, {"-2", "10.56331"}, {"-1", "65.8708077716827"}},
    {"TinyFrequencyHugeLength", "1E-30", 0, 0.66f, {"1.6236E+32", "0"}, {"4.94873323281326E+31", "0"}},
    {"HugeFrequencyTinyLength", "1e30", 0, 0.66f, {"0", "1.94832E-27"}, {"0", "4.94873276799716E-27"}},
    // With the factor taken as the decimal 0.66 in double this would show
    // "2.1696" and "35.9907828140259".
    {"FactorIsASingle", "137.5", 0, 0.66f, {"1", "2.169601"}, {"0", "35.990786447525"}},
    // Typed 145.1 is used as the single 145.100006...
    {"FrequencyIsASingle", "145.1", 0, 0.66f, {"1", "1.427429"}, {"0", "34.1056689548492"}},
};

}  // namespace qha::known

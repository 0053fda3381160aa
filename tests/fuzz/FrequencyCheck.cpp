// SPDX-License-Identifier: MIT
#include "tests/fuzz/FrequencyCheck.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/TextToNumber.h"
#include "tests/differential/CoreVersusModel.h"
#include "tests/differential/HexBytes.h"
#include "tests/model/ReferenceModel.h"

namespace qha::fuzz {
namespace {

[[noreturn]] void report(std::string_view text, const differential::Differences& found) {
    std::fprintf(stderr, "\nfuzz_frequency: the core and the MPFR model disagree on a text of %zu bytes: %s\n",
                 text.size(), text.empty() ? "(empty)" : differential::HexBytes(text).c_str());
    for (const differential::Difference& d : found)
        std::fprintf(stderr, "  %s\n    %s\n", d.input.c_str(), d.what.c_str());
    std::abort();
}

}  // namespace

// The comparisons are those of the differential test and the exhaustive
// check, so that all three hold the core to the same things.
void CheckFrequencyText(std::string_view text) {
    differential::Differences found;
    bool calculated = false;
    std::uint32_t calculatedBits = 0;
    for (const runtime::LocaleNumerals numerals : differential::kComparedNumerals) {
        differential::CompareConversion(text, numerals, found);
        const model::Parsed parsed = model::ParseFrequency(text, model::Numerals{numerals.zero, numerals.decimalMark});
        if (!parsed.ok) continue;
        // The calculations start from the single: a text that gives the
        // same single with other numerals needs them once.
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(parsed.value);
        if (calculated && bits == calculatedBits) continue;
        differential::CompareCalculations(parsed.value, found);
        calculated = true;
        calculatedBits = bits;
    }
    if (!found.empty()) report(text, found);
}

}  // namespace qha::fuzz

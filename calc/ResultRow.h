// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace qha::calc {

// The four texts of a calculation, in the order they are produced and shown:
// whole number, remainder, unit of the whole number, unit of the remainder.
struct ResultRow {
    std::string whole;
    std::string remainder;
    std::string wholeUnit;
    std::string remainderUnit;

    bool operator==(const ResultRow&) const = default;
};

}  // namespace qha::calc

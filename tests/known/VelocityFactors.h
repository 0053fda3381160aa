// SPDX-License-Identifier: MIT
#pragma once

// The velocity factors a test runs each calculation with: 0 (no coax picked
// yet), then each factor of the coax table the first time it comes. Taken
// from calc/CoaxTable.h, so a new coax is tested wherever a factor is.

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "calc/CoaxTable.h"

namespace qha::known {

// Room for every row, of which the first `count` are filled.
struct DistinctFactors {
    std::array<float, calc::CoaxTable.size() + 1> factors{};
    std::size_t count = 1;
};

constexpr DistinctFactors DistinctVelocityFactors() {
    DistinctFactors distinct;
    for (const calc::CoaxType& coax : calc::CoaxTable) {
        const auto end = distinct.factors.begin() + static_cast<std::ptrdiff_t>(distinct.count);
        if (std::find(distinct.factors.begin(), end, coax.velocityFactor) == end)
            distinct.factors[distinct.count++] = coax.velocityFactor;
    }
    return distinct;
}

inline constexpr DistinctFactors kDistinctVelocityFactors = DistinctVelocityFactors();

inline constexpr std::span<const float> VelocityFactors() {
    return std::span(kDistinctVelocityFactors.factors).first(kDistinctVelocityFactors.count);
}

}  // namespace qha::known

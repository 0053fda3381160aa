// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

namespace qha::calc {

struct CoaxType {
    std::string_view listText;
    float velocityFactor;  // a single: 0.66f is not 0.66, and the digits shown depend on it
};

// The coax types in list order: list position k picks row k, so the list
// must hold them in exactly this order, unsorted. A new row is all a new
// coax takes here: the size follows the rows.
inline constexpr auto CoaxTable = std::to_array<CoaxType>({
    {"RG 58", 0.66f},
    {"RG 58 foam", 0.79f},
    {"RG 8", 0.66f},
    {"RG 8 foam", 0.8f},
    {"RG 8x mini", 0.75f},
});

}  // namespace qha::calc

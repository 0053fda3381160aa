// SPDX-License-Identifier: MIT
#include "calc/CoaxList.h"

#include <cstddef>

#include "calc/CoaxTable.h"

namespace qha::calc {

void SelectCoax(Module1& state, std::int16_t listIndex) {
    state.CoaxIndex = static_cast<float>(listIndex);  // exact for every 16-bit value
    for (std::size_t row = 0; row < CoaxTable.size(); ++row) {
        if (state.CoaxIndex == static_cast<float>(row)) state.VF = CoaxTable[row].velocityFactor;
    }
}

}  // namespace qha::calc

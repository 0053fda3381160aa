// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "Module1.h"
#include "runtime/ItemList.h"

namespace qha::calc {

// Empties the coax list and appends the coax types in table order; nothing
// is selected afterwards.
void FillCoaxList(runtime::ItemList& list);

// Turns the list position the user picked into a velocity factor. A position
// outside the table (-1 when nothing is selected) is stored in CoaxIndex but
// leaves VF as it was. Nothing is recomputed: the new factor counts from the
// next calculation on.
void SelectCoax(Module1& state, std::int16_t listIndex);

}  // namespace qha::calc

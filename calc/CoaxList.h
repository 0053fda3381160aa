// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "calc/CoaxTable.h"
#include "calc/Module1.h"

namespace qha::calc {

// Empties the coax list and appends the coax types in table order (the
// index argument left out); nothing is selected afterwards. The list is the
// form's ListBox, which the core, having no Qt, knows only by these two calls.
template <class List>
void FillCoaxList(List& list) {
    list.Clear();
    for (const CoaxType& coax : CoaxTable) list.AddItem(coax.listText);
}

// Turns the list position the user picked into a velocity factor. A position
// outside the table (-1 when nothing is selected) is stored in CoaxIndex but
// leaves VF as it was. Nothing is recomputed: the new factor counts from the
// next calculation on.
void SelectCoax(Module1& state, std::int16_t listIndex);

}  // namespace qha::calc

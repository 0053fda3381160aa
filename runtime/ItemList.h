// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

namespace qha::runtime {

// A list of texts, one of which the user may pick: the members of the forms
// run-time's list box that the calculator uses. The window's list box is one;
// tests use a small fake.
class ItemList {
public:
    virtual ~ItemList() = default;

    // Removes every item.
    virtual void Clear() = 0;
    // Appends an item at the end (the index argument left out).
    virtual void AddItem(std::string_view text) = 0;
    // The 0-based position of the selected item, -1 when none is selected.
    virtual std::int16_t ListIndex() const = 0;
};

}  // namespace qha::runtime

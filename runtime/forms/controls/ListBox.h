// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/forms/controls/Control.h"

class QItemSelection;
class QListWidget;
class QWidget;

namespace qha::runtime::forms {

// An unsorted, single-selection list. Its Click is raised whenever the user
// changes the selection, by mouse or by arrow key; a Ctrl+click that clears
// it is a Click too, with ListIndex -1. Tabbing into the list picks nothing.
// A pick while the form's events are held is taken back.
class ListBox final : public Control {
public:
    static constexpr ControlKind kKind = ControlKind::ListBox;

    ListBox(Form& form, QWidget& parent, const ControlProperties& properties);

    // Removes every item.
    void Clear();
    // Appends an item at the end (the index argument left out).
    void AddItem(std::string_view text);
    // The 0-based position of the selected item, -1 when none is selected.
    std::int16_t ListIndex() const;

    void OnClick(EventHandler handler) { click_ = std::move(handler); }

private:
    void TakeBack(const QItemSelection& selected, const QItemSelection& deselected);

    QListWidget* list_;
    EventHandler click_;
    bool takingBack_ = false;
};

}  // namespace qha::runtime::forms

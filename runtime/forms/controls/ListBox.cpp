// SPDX-License-Identifier: MIT
#include "runtime/forms/controls/ListBox.h"

#include <QItemSelectionModel>
#include <QListWidget>
#include <QString>

#include "runtime/forms/Form.h"
#include "runtime/forms/ToQString.h"
#include "runtime/forms/controls/ListWidget.h"

namespace qha::runtime::forms {

ListBox::ListBox(Form& form, QWidget& parent, const ControlProperties& properties)
    : Control(form, properties, new ListWidget(&parent), QPalette::Base, QPalette::Text),
      list_(static_cast<QListWidget*>(&Widget())) {
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSortingEnabled(false);
    list_->setFrameShape(properties.border == Border::Framed ? QFrame::StyledPanel : QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every row is one line in the list's one font, so one row's size is
    // every row's: the list is laid out without measuring each item.
    list_->setUniformItemSizes(true);
    // Only a change of the selection is a Click; a move of the current row alone is not.
    QObject::connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, list_,
                     [this](const QItemSelection& selected, const QItemSelection& deselected) {
                         if (form_.EventsHeld()) {
                             TakeBack(selected, deselected);
                         } else {
                             form_.RaiseEvent(click_);
                         }
                     });
}

// A pick made behind a message box is undone, so the list never shows a
// coax other than the one the calculations go on with.
void ListBox::TakeBack(const QItemSelection& selected, const QItemSelection& deselected) {
    if (takingBack_) return;  // the undoing changes the selection too
    takingBack_ = true;
    list_->selectionModel()->select(selected, QItemSelectionModel::Deselect);
    list_->selectionModel()->select(deselected, QItemSelectionModel::Select);
    takingBack_ = false;
}

void ListBox::Clear() { list_->clear(); }

void ListBox::AddItem(std::string_view text) { list_->addItem(ToQString(text)); }

std::int16_t ListBox::ListIndex() const {
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? std::int16_t{-1} : static_cast<std::int16_t>(selected.front().row());
}

}  // namespace qha::runtime::forms

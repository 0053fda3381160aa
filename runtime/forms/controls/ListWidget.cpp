// SPDX-License-Identifier: MIT
#include "runtime/forms/controls/ListWidget.h"

#include <QAccessible>
#include <QColor>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>

#include "runtime/forms/look/ClassicLook.h"

namespace qha::runtime::forms {

QAccessibleInterface* ListWidget::CurrentRow() const {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return nullptr;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(const_cast<ListWidget*>(this));
    QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
    return table ? table->cellAt(current.row(), current.column()) : nullptr;
}

// Qt makes the first row current when the list is tabbed into, so the
// first Down would pick the second row. The run-time's list has no
// current row until one is picked: the first arrow key picks the first.
// With a row picked, that row is current again: the arrow keys go on
// from it. Without scrolling: a click that gave the focus lands on the
// row that was under the pointer.
void ListWidget::focusInEvent(QFocusEvent* event) {
    takingFocus_ = true;
    QListWidget::focusInEvent(event);
    const QModelIndexList picked = selectionModel()->selectedIndexes();
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(picked.isEmpty() ? QModelIndex() : picked.front(), QItemSelectionModel::NoUpdate);
    setAutoScroll(scrolls);
    takingFocus_ = false;
}

// Qt tells assistive technology that the current row has the focus
// whether or not the list has it, so a screen reader found a focused
// row besides the box that has the focus. Without the focus the list
// has no current row.
void ListWidget::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
}

// A click that misses every row leaves the pick as it is (Qt would clear
// it, and the calculations would go on with a coax no longer shown);
// only a Ctrl+click on the picked row clears it.
void ListWidget::mousePressEvent(QMouseEvent* event) {
    if (indexAt(event->position().toPoint()).isValid()) QListWidget::mousePressEvent(event);
}

// With the focus the list draws the run-time's dotted focus rectangle
// round the row the keys act on: the current row, or, while nothing is
// picked, the first row, which the first arrow key picks. It selects
// nothing. Where that row is scrolled out of sight, round the rows in
// sight. Qt's own style shows the focus only after a key moved it and
// not on the picked row, so Tab or a message handing the focus to the
// list would change no pixel.
void ListWidget::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (!hasFocus() || count() == 0) return;
    const QModelIndex row = currentIndex().isValid() ? currentIndex() : model()->index(0, 0);
    QRect rectangle = visualRect(row);
    if (!viewport()->rect().contains(rectangle)) rectangle = viewport()->rect();
    const bool picked = selectionModel()->isSelected(row) && rectangle == visualRect(row);
    QPainter painter(viewport());
    const QColor colour = palette().color(picked ? QPalette::HighlightedText : QPalette::WindowText);
    DrawFocusRectangle(painter, rectangle, colour);
}

// A rectangle round the rows in sight would scroll along with them.
void ListWidget::scrollContentsBy(int dx, int dy) {
    QListWidget::scrollContentsBy(dx, dy);
    if (hasFocus()) viewport()->update();
}

}  // namespace qha::runtime::forms

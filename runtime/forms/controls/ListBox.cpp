// SPDX-License-Identifier: MIT
#include "runtime/forms/controls/ListBox.h"

#include <QColor>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QString>

#include "runtime/forms/Form.h"
#include "runtime/forms/ToQString.h"
#include "runtime/forms/look/ClassicLook.h"

namespace qha::runtime::forms {
namespace {

class ListWidget final : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    // Qt makes the first row current when the list is tabbed into, so the
    // first Down would pick the second row. The run-time's list has no
    // current row until one is picked: the first arrow key picks the first.
    // With a row picked, that row is current again: the arrow keys go on
    // from it. Without scrolling: a click that gave the focus lands on the
    // row that was under the pointer.
    void focusInEvent(QFocusEvent* event) override {
        QListWidget::focusInEvent(event);
        const QModelIndexList picked = selectionModel()->selectedIndexes();
        const bool scrolls = hasAutoScroll();
        setAutoScroll(false);
        selectionModel()->setCurrentIndex(picked.isEmpty() ? QModelIndex() : picked.front(),
                                          QItemSelectionModel::NoUpdate);
        setAutoScroll(scrolls);
    }

    // Qt tells assistive technology that the current row has the focus
    // whether or not the list has it, so a screen reader found a focused
    // row besides the box that has the focus. Without the focus the list
    // has no current row.
    void focusOutEvent(QFocusEvent* event) override {
        QListWidget::focusOutEvent(event);
        if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
            selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    }

    // A click that misses every row leaves the pick as it is (Qt would clear
    // it, and the calculations would go on with a coax no longer shown);
    // only a Ctrl+click on the picked row clears it.
    void mousePressEvent(QMouseEvent* event) override {
        if (indexAt(event->position().toPoint()).isValid()) QListWidget::mousePressEvent(event);
    }

    // With the focus the list draws the run-time's dotted focus rectangle
    // round the row the keys act on: the current row, or, while nothing is
    // picked, the first row, which the first arrow key picks. It selects
    // nothing. Where that row is scrolled out of sight, round the rows in
    // sight. Qt's own style shows the focus only after a key moved it and
    // not on the picked row, so Tab or a message handing the focus to the
    // list would change no pixel.
    void paintEvent(QPaintEvent* event) override {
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
    void scrollContentsBy(int dx, int dy) override {
        QListWidget::scrollContentsBy(dx, dy);
        if (hasFocus()) viewport()->update();
    }
};

}  // namespace

ListBox::ListBox(Form& form, QWidget& parent, const ControlProperties& properties)
    : Control(form, properties, new ListWidget(&parent), QPalette::Base, QPalette::Text),
      list_(static_cast<QListWidget*>(&Widget())) {
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSortingEnabled(false);
    list_->setFrameShape(properties.border == Border::Framed ? QFrame::StyledPanel : QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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

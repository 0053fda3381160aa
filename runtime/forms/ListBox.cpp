// SPDX-License-Identifier: MIT
#include "ListBox.h"

#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMouseEvent>
#include <QString>

#include "Form.h"

namespace qha::runtime::forms {
namespace {

class ListWidget final : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    // Qt makes the first row current when the list is tabbed into, so the
    // first Down would pick the second row. The run-time's list has no
    // current row until one is picked: the first arrow key picks the first.
    void focusInEvent(QFocusEvent* event) override {
        QListWidget::focusInEvent(event);
        if (!selectionModel()->hasSelection()) selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    }

    // A click that misses every row leaves the pick as it is (Qt would clear
    // it, and the calculations would go on with a coax no longer shown);
    // only a Ctrl+click on the picked row clears it.
    void mousePressEvent(QMouseEvent* event) override {
        if (indexAt(event->position().toPoint()).isValid()) QListWidget::mousePressEvent(event);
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
                     [this] { form_.RaiseEvent(click_); });
}

void ListBox::Clear() { list_->clear(); }

void ListBox::AddItem(std::string_view text) {
    list_->addItem(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

std::int16_t ListBox::ListIndex() const {
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? std::int16_t{-1} : static_cast<std::int16_t>(selected.front().row());
}

}  // namespace qha::runtime::forms

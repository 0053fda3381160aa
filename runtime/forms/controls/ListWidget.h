// SPDX-License-Identifier: MIT
#pragma once

#include <QListWidget>

class QAccessibleInterface;

namespace qha::runtime::forms {

// The list widget of a list box: the run-time's current row, click and
// focus rectangle on Qt's list (each told beside its override).
class ListWidget final : public QListWidget {
public:
    using QListWidget::QListWidget;

    // While the list takes the focus: the row it makes current then is told
    // to assistive technology after the list itself (see CurrentRow).
    bool TakingFocus() const { return takingFocus_; }

    // The current row as assistive technology sees it, or null when there
    // is none. Qt tells the row's focus while the list takes the focus,
    // before it tells the list's own, and a screen reader ends on the list
    // and never says the pick: the row's focus is told again after the list's.
    QAccessibleInterface* CurrentRow() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    bool takingFocus_ = false;
};

}  // namespace qha::runtime::forms

// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <QRect>

namespace qha::test {

// How far a line edit's caret moves from before the first character of its
// text to after the last, as Qt draws the box (shown or not): as wide as the
// text when the box shows it whole, less when the box scrolls it. Leaves the
// caret at the end.
inline int CaretSpan(QLineEdit& box) {
    box.setCursorPosition(0);
    box.grab();
    const int start = box.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    box.setCursorPosition(int(box.text().size()));
    box.grab();
    const int end = box.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    return end - start;
}

}  // namespace qha::test

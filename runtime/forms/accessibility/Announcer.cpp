// SPDX-License-Identifier: MIT
#include "runtime/forms/accessibility/Announcer.h"

namespace qha::runtime::forms {

// Hides the widget before it takes new words and shows again, so each message appears afresh;
// empty words leave it hidden.
Announcer::Announcer(QWidget& form) : QWidget(&form) {
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::Say(const QString& words) {
    hide();
    if (words.isEmpty()) return;
    setAccessibleName(words);
    show();
}

}  // namespace qha::runtime::forms

// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

namespace qha::runtime::forms {

// A widget of no size on a form, exposed as a notification, through which
// the form tells a screen reader what a press wrote into boxes away from the
// focus. A screen reader speaks a notification when it appears. Qt 6.4 sends
// a changed name or description to the accessibility bus without the new
// text, and Orca 43 speaks nothing of it; a notification it speaks whole.
class Announcer final : public QWidget {
public:
    explicit Announcer(QWidget& form);

    // Shown anew, so that the same words said again are heard again.
    void Say(const QString& words);
};

}  // namespace qha::runtime::forms

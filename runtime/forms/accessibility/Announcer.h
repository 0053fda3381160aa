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
//
// What Qt lacks: a way to ask a screen reader to say words that are in no
// widget. Qt 6.8 has it, QAccessibleAnnouncementEvent sent with
// QAccessible::updateAccessibility() (Debian 12 has Qt 6.4.2). When every Qt
// the program is built with is 6.8 or later, Form::Announce can send that
// event from the form's window, and this class, its case in
// AccessibleFactory.cpp and the search for it in the window's tests
// (tests/ui/LayoutTest.cpp, ListeningTest.cpp) go; the screen-reader test
// says whether Orca still speaks each press whole.
class Announcer final : public QWidget {
public:
    explicit Announcer(QWidget& form);

    // Shown anew, so that the same words said again are heard again.
    void Say(const QString& words);
};

}  // namespace qha::runtime::forms

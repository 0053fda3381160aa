// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/forms/ControlProperties.h"
#include "runtime/forms/Project.h"
#include "runtime/forms/Twips.h"
#include "runtime/forms/controls/Control.h"
#include "runtime/forms/look/Colour.h"

class QIcon;
class QWidget;

namespace qha::runtime::forms {

class Announcer;

struct FormProperties {
    std::string_view name;  // also the Qt object name
    std::string_view caption;
    Colour backColour;
    Twips clientWidth, clientHeight;
};

// A form of a project: a top-level window holding the controls of its
// table, in a sizable frame at the window system's default place. Nothing is
// laid out: resizing moves no control. Tab walks the controls in tab order
// and wraps.
class Form {
public:
    Form(const ProjectHeader& project, const FormProperties& properties, std::span<const ControlProperties> controls);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // The run-time's part: Load once after creating the form, then Show.
    void Load();
    void Show();

    QWidget& Widget() const { return *widget_; }
    // The name of the project the form belongs to: the title of its message boxes.
    const std::string& ProjectName() const { return projectName_; }
    void SetIcon(const QIcon& icon);

    // The control made from row `row` of the form's table, as its kind. A
    // derived form binds its typed members with it, from the same rows the
    // table is written in, so the kind always matches; a mismatch is a
    // programming error and stops the program at once, saying which.
    template <class Kind>
    Kind& ControlAt(std::size_t row) const {
        Control& control = At(row, Kind::kKind);
        return static_cast<Kind&>(control);
    }

    // Runs one event's handler, one at a time on the UI thread. A run-time
    // error that leaves the handler is reported in the run-time's standard
    // message and the program goes on: the old run-time ended it here.
    // Nothing runs while events are held.
    void RaiseEvent(const EventHandler& handler);

    // While a message box of the program is open. The modal box keeps mouse
    // and keys from the form, but an assistive technology can still press a
    // button or pick a row through its accessibility interface; such a press
    // or pick does nothing, then or afterwards.
    bool EventsHeld() const;

    // Runs a press's handler as RaiseEvent does and gives what a listener
    // should hear of it, who would otherwise hear nothing of boxes away from
    // the focus: the texts the handler wrote into boxes, in reading order
    // (top to bottom, then left to right), the empty ones left out, joined
    // by spaces. Nothing when it opened a message box, which is heard itself.
    QString RaiseEventHeard(const EventHandler& handler);
    // A text box tells its form each time the program writes its text.
    void TextWritten(const Control& box, const QString& text);
    // Tells a screen reader `words` at once, wherever the focus is (Announcer).
    void Announce(const QString& words);

protected:
    void OnLoad(EventHandler handler) { load_ = std::move(handler); }
    // What the program does once the report of a run-time error is closed.
    void OnResumeAfterError(EventHandler handler) { resumeAfterError_ = std::move(handler); }

private:
    Control& At(std::size_t row, ControlKind kind) const;

    std::string projectName_;
    std::string name_;
    EventHandler load_;
    EventHandler resumeAfterError_;
    bool unloaded_ = false;
    Announcer* announcer_ = nullptr;                                      // a child of widget_
    std::vector<std::pair<const Control*, QString>>* written_ = nullptr;  // while RaiseEventHeard runs
    std::vector<std::unique_ptr<Control>> controls_;
    std::unique_ptr<QWidget> widget_;  // last: its widgets go before the controls that point at them
};

}  // namespace qha::runtime::forms

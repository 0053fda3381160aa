// SPDX-License-Identifier: MIT
#include "runtime/forms/Form.h"

#include <QIcon>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>
#include <algorithm>

#include "runtime/RuntimeError.h"
#include "runtime/forms/MsgBox.h"
#include "runtime/forms/ToQString.h"
#include "runtime/forms/accessibility/AccessibleFactory.h"
#include "runtime/forms/accessibility/Announcer.h"
#include "runtime/forms/controls/CommandButton.h"
#include "runtime/forms/controls/ListBox.h"
#include "runtime/forms/controls/PictureBox.h"
#include "runtime/forms/controls/TextBox.h"
#include "runtime/forms/look/ClassicLook.h"

namespace qha::runtime::forms {
namespace {

// Builds a window from a table of control rows and runs its event handlers. The constructor makes
// one control per row, in row order, so At can find a control by its row number and check its
// kind. Handlers pass through RaiseEvent, which turns a thrown RuntimeError into a message box.
// RaiseEventHeard wraps that call, gathers what TextWritten is told meanwhile and returns the
// texts joined in reading order.
std::unique_ptr<Control> MakeControl(Form& form, QWidget& parent, const ControlProperties& properties) {
    switch (properties.kind) {
        case ControlKind::TextBox: return std::make_unique<TextBox>(form, parent, properties);
        case ControlKind::ListBox: return std::make_unique<ListBox>(form, parent, properties);
        case ControlKind::CommandButton: return std::make_unique<CommandButton>(form, parent, properties);
        case ControlKind::PictureBox: return std::make_unique<PictureBox>(form, parent, properties);
    }
    // Reached only by a value outside the four enumerators. The name is printed with its length
    // because a string_view need not end in a zero byte.
    qFatal("control %.*s has no kind", int(properties.name.size()), properties.name.data());
}

// The run-time's standard report: "Run-time error '13':", an empty line, the description.
void ReportRuntimeError(const Form& owner, const RuntimeError& error) {
    MsgBox(owner, "Run-time error '" + std::to_string(error.Number()) + "':\n\n" + error.Description(),
           MsgBoxStyle::Critical);
}

}  // namespace

// The comma expression installs the accessible factory before the QWidget is constructed, so it is
// in place for the form's widget and the controls made after it.
Form::Form(const ProjectHeader& project, const FormProperties& properties, std::span<const ControlProperties> controls)
    : projectName_(project.projectName),
      name_(properties.name),
      widget_((InstallAccessibleFactory(), std::make_unique<QWidget>())) {
    widget_->setObjectName(ToQString(properties.name));
    widget_->setWindowTitle(ToQString(properties.caption));
    QPalette palette = ClassicPalette();
    palette.setColor(QPalette::Window, properties.backColour.ToQColor());
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
    // The form's text is English and its layout the table's: a right-to-left
    // direction given to the application (-reverse, a right-to-left
    // translation) would mirror the list and shift the picture, and nothing else.
    widget_->setLayoutDirection(Qt::LeftToRight);
    KeepClassicLook(*widget_);
    widget_->resize(properties.clientWidth.ToPixels(), properties.clientHeight.ToPixels());

    for (const ControlProperties& row : controls) controls_.push_back(MakeControl(*this, *widget_, row));
    announcer_ = new Announcer(*widget_);

    // Tab order follows TabIndex, not the table, so a separate list is sorted and controls_ keeps
    // its row positions for At. Neighbours are then linked in pairs: rows 0, 1, 2 with indexes 2,
    // 0, 1 chain as row 1, row 2, row 0.
    std::vector<Control*> tabOrder;
    for (const auto& control : controls_) tabOrder.push_back(control.get());
    std::ranges::sort(tabOrder, {}, &Control::TabIndex);
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(&tabOrder[i - 1]->Widget(), &tabOrder[i]->Widget());
}

Form::~Form() {
    // Tearing down the widgets can emit signals; the handlers they would
    // reach belong to a derived form that is already gone.
    unloaded_ = true;
    // Reset in the body, the widget goes while controls_ and the other members still exist.
    widget_.reset();
}

void Form::Load() { RaiseEvent(load_); }

void Form::Show() { widget_->show(); }

void Form::SetIcon(const QIcon& icon) { widget_->setWindowIcon(icon); }

// An event that comes after unloading, without a handler or while events are held is dropped, not
// queued. Only RuntimeError is caught here; other exceptions pass to the caller.
// resumeAfterError_, where set, runs after the report.
void Form::RaiseEvent(const EventHandler& handler) {
    if (unloaded_ || !handler || EventsHeld()) return;
    try {
        handler();
    } catch (const RuntimeError& error) {
        ReportRuntimeError(*this, error);
        if (resumeAfterError_) resumeAfterError_();
    }
}

bool Form::EventsHeld() const { return MessageBoxOpen(); }

QString Form::RaiseEventHeard(const EventHandler& handler) {
    std::vector<std::pair<const Control*, QString>> written;
    const int messagesBefore = MessageBoxesShown();
    // The list is local, so written_ may point at it only while the handler runs; null tells
    // TextWritten that nobody is collecting.
    written_ = &written;
    RaiseEvent(handler);
    written_ = nullptr;
    // If a message box was shown meanwhile, the collected texts are discarded and the result is
    // empty.
    if (MessageBoxesShown() != messagesBefore) return {};
    // Sorts by top edge, then left edge: boxes at (top 40, left 10), (8, 90) and (8, 20) are read
    // as (8, 20), (8, 90), (40, 10).
    std::ranges::stable_sort(written, {}, [](const auto& entry) {
        const QRect place = entry.first->Widget().geometry();
        return std::pair(place.top(), place.left());
    });
    QStringList heard;
    for (const auto& entry : written) {
        if (!entry.second.isEmpty()) heard << entry.second;
    }
    return heard.join(QLatin1Char(' '));
}

void Form::Announce(const QString& words) { announcer_->Say(words); }

// A box written twice in one event is heard once, with its last text.
void Form::TextWritten(const Control& box, const QString& text) {
    if (!written_) return;
    const auto same = std::ranges::find(*written_, &box, [](const auto& entry) { return entry.first; });
    if (same != written_->end()) {
        same->second = text;
    } else {
        written_->emplace_back(&box, text);
    }
}

// The row counts from 0. A wrong row or kind is a programming error, so qFatal ends the program
// instead of raising a RuntimeError.
Control& Form::At(std::size_t row, ControlKind kind) const {
    if (row >= controls_.size() || controls_[row]->Kind() != kind) {
        qFatal("Form %s has no %s in row %zu%s%s", name_.c_str(), KindName(kind).data(), row,
               row < controls_.size() ? ": it is a " : "",
               row < controls_.size() ? KindName(controls_[row]->Kind()).data() : "");
    }
    return *controls_[row];
}

}  // namespace qha::runtime::forms

// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/forms/ControlProperties.h"

class QWidget;

namespace qha::runtime::forms {

class Form;

using EventHandler = std::function<void()>;

std::string_view KindName(ControlKind kind);

// What every control on a form has: its name, its kind and the Qt widget it
// lives in, placed and coloured from its row of the control table. The form's
// widget owns the Qt widget; the form owns this.
class Control {
public:
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    ControlKind Kind() const { return kind_; }
    int TabIndex() const { return tabIndex_; }
    QWidget& Widget() const { return *widget_; }

    void SetFocus();

protected:
    // Applies what all kinds share: object name, rectangle, font (unless
    // the kind applies it itself, Font::ByTheKind), accessible name, and the
    // colours, which the kind paints with backRole and foreRole.
    enum class Font { Now, ByTheKind };
    Control(Form& form, const ControlProperties& properties, QWidget* widget, QPalette::ColorRole backRole,
            QPalette::ColorRole foreRole, Font font = Font::Now);

    Form& form_;  // raises this control's events

private:
    std::string name_;
    ControlKind kind_;
    int tabIndex_;
    QWidget* widget_;
};

}  // namespace qha::runtime::forms

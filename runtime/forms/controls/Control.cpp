// SPDX-License-Identifier: MIT
#include "runtime/forms/controls/Control.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include "runtime/forms/ToQString.h"
#include "runtime/forms/look/ClassicLook.h"

namespace qha::runtime::forms {

// Gives every control its shared place and look from its properties, and turns control kinds into
// text. The constructor works on a widget the derived kind has already made, which must not be
// null; the kind then sets up the rest itself.
std::string_view KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::TextBox: return "TextBox";
        case ControlKind::ListBox: return "ListBox";
        case ControlKind::CommandButton: return "CommandButton";
        case ControlKind::PictureBox: return "PictureBox";
    }
    // Reached only by a value outside the enumerators; with no default case, a compiler can warn
    // when a new kind is left out.
    return "?";
}

Control::Control(Form& form, const ControlProperties& properties, QWidget* widget, QPalette::ColorRole backRole,
                 QPalette::ColorRole foreRole, Font font)
    : form_(form), name_(properties.name), kind_(properties.kind), tabIndex_(properties.tabIndex), widget_(widget) {
    widget_->setObjectName(ToQString(properties.name));
    widget_->setGeometry(QRect(properties.left.ToPixels(), properties.top.ToPixels(), properties.width.ToPixels(),
                               properties.height.ToPixels()));
    if (font == Font::Now) widget_->setFont(ToQFont(properties.font));
    // With no name set here, ButtonAccessible::text() falls back to the button's caption.
    if (!properties.accessibleName.empty()) {
        widget_->setAccessibleName(ToQString(properties.accessibleName));
    }

    // A whole palette of the control's own, so the form's background does
    // not pass down to a control whose row says "default".
    QPalette palette = ClassicPalette();
    // A colour that is absent leaves the classic palette's own entry for that role.
    if (properties.backColour) palette.setColor(backRole, properties.backColour->ToQColor());
    if (properties.foreColour) palette.setColor(foreRole, properties.foreColour->ToQColor());
    widget_->setPalette(palette);
}

void Control::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

}  // namespace qha::runtime::forms

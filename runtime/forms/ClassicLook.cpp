// SPDX-License-Identifier: MIT
#include "ClassicLook.h"

#include <QApplication>
#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QStyleFactory>

#include "FormFont.h"

namespace qha::runtime::forms {
namespace {

// Gives the application a fixed look that does not depend on the desktop's own theme or colours.
// UseClassicLook sets the style, palette and font for the whole application, while ClassicPalette
// hands out the same colours to code that adjusts a copy for one widget. DrawFocusRectangle stands
// apart and only paints with the painter it is given.
QPalette MakeClassicPalette() {
    const QColor buttonFace(0xD4, 0xD0, 0xC8);
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor greyText(0x80, 0x80, 0x80);

    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Only window, box and button text turn grey when disabled; the other roles get the same
        // colour in all three groups.
        const bool disabled = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, buttonFace);
        palette.setColor(group, QPalette::WindowText, disabled ? greyText : black);
        palette.setColor(group, QPalette::Base, white);
        palette.setColor(group, QPalette::AlternateBase, white);
        palette.setColor(group, QPalette::Text, disabled ? greyText : black);
        palette.setColor(group, QPalette::PlaceholderText, greyText);
        palette.setColor(group, QPalette::Button, buttonFace);
        palette.setColor(group, QPalette::ButtonText, disabled ? greyText : black);
        palette.setColor(group, QPalette::BrightText, white);
        palette.setColor(group, QPalette::Light, white);
        palette.setColor(group, QPalette::Midlight, QColor(0xE6, 0xE4, 0xDF));
        palette.setColor(group, QPalette::Mid, QColor(0xA0, 0x9C, 0x94));
        palette.setColor(group, QPalette::Dark, QColor(0x80, 0x80, 0x80));
        palette.setColor(group, QPalette::Shadow, QColor(0x40, 0x40, 0x40));
        palette.setColor(group, QPalette::Highlight, QColor(0x0A, 0x24, 0x6A));
        palette.setColor(group, QPalette::HighlightedText, white);
        palette.setColor(group, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
        palette.setColor(group, QPalette::ToolTipText, black);
        palette.setColor(group, QPalette::Link, QColor(0x00, 0x00, 0xFF));
        palette.setColor(group, QPalette::LinkVisited, QColor(0x80, 0x00, 0x80));
    }
    return palette;
}

}  // namespace

// Made once: every control takes a copy (which QPalette shares) and
// changes its own two colours.
QPalette ClassicPalette() {
    static const QPalette palette = MakeClassicPalette();
    return palette;
}

void UseClassicLook() {
    // QApplication takes ownership of the style object, so nothing here deletes it.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(ClassicPalette());
    QApplication::setFont(ToQFont(kDefaultFont));  // for the message boxes; each control sets its own
}

void DrawFocusRectangle(QPainter& painter, const QRect& rectangle, const QColor& colour) {
    QPen dotted(colour, 1);
    // Dash lengths count in pen widths, so with a width of 1 this is one pixel on, one pixel off.
    dotted.setDashPattern({1, 1});
    painter.setPen(dotted);
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size, so
    // both are pulled in: a 10 by 10 rectangle covers exactly 10 by 10 pixels. The painter's
    // current brush still fills the inside, and the dotted pen stays set afterwards.
    painter.drawRect(rectangle.adjusted(0, 0, -1, -1));
}

}  // namespace qha::runtime::forms

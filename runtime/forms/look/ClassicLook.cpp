// SPDX-License-Identifier: MIT
#include "runtime/forms/look/ClassicLook.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QString>
#include <QStyleFactory>
#include <QWidget>

#include "runtime/forms/look/FormFont.h"

namespace qha::runtime::forms {
namespace {

QPalette MakeClassicPalette() {
    const QColor buttonFace(0xD4, 0xD0, 0xC8);
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor greyText(0x80, 0x80, 0x80);

    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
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

namespace {

// Why the run-time takes no application-wide style sheet: Qt draws a widget
// through its style-sheet style as soon as the application has any sheet,
// even one that names no widget of ours, and that style paints a frameless
// box in the application's base colour rather than the box's own (the
// peach captions turn white) and reads the sheet's frames, fonts and
// padding in place of the form's. A sheet of the form's own could outweigh
// the colours and frames, but not the box model, and would change how the
// plain window is drawn.
// A Qt built without style sheets (the Windows program's) never has one.
bool HasApplicationStyleSheet() {
#if QT_CONFIG(style_stylesheet)
    return !qApp->styleSheet().isEmpty();
#else
    return false;
#endif
}

void DropApplicationStyleSheet() {
#if QT_CONFIG(style_stylesheet)
    if (HasApplicationStyleSheet()) qApp->setStyleSheet(QString());
#endif
}

// A style sheet set while the window lives reaches it as a style change,
// sent while Qt is still restyling widget after widget: the sheet is dropped
// once that is done, not in the middle of it.
class StyleSheetDropper final : public QObject {
public:
    explicit StyleSheetDropper(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::StyleChange && HasApplicationStyleSheet())
            QMetaObject::invokeMethod(qApp, DropApplicationStyleSheet, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void UseClassicLook() {
    DropApplicationStyleSheet();  // from -stylesheet on the command line
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(ClassicPalette());
    QApplication::setFont(ToQFont(kDefaultFont));  // for the message boxes; each control sets its own
}

void KeepClassicLook(QWidget& window) { new StyleSheetDropper(window); }

void DrawFocusRectangle(QPainter& painter, const QRect& rectangle, const QColor& colour) {
    QPen dotted(colour, 1);
    dotted.setDashPattern({1, 1});
    painter.setPen(dotted);
    painter.drawRect(rectangle.adjusted(0, 0, -1, -1));
}

}  // namespace qha::runtime::forms

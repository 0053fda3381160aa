// SPDX-License-Identifier: MIT
#include "runtime/forms/controls/LineEdit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>
#include <utility>

#include "runtime/forms/controls/CutToFit.h"
#include "runtime/forms/controls/OneLine.h"
#include "runtime/forms/look/FormFont.h"

namespace qha::runtime::forms {
namespace {

// Where Qt's line edit writes its line inside the contents rectangle: two
// pixels in from the left and right, one below the top for a box aligned
// to the top, as every box of the run-time is.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;
// The window's default text, 8.25 points: no cut is drawn smaller.
constexpr int kSmallestCutPixels = 11;

// One line of `text` laid out as the line edit lays out its own.
struct LaidOutLine {
    LaidOutLine(const QString& text, const QFont& font) : layout(text, font) {
        QTextOption option = layout.textOption();
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.beginLayout();
        line = layout.createLine();
        layout.endLayout();
    }
    QTextLayout layout;
    QTextLine line;
};

}  // namespace

LineEdit::LineEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new OneLineValidator(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!text.isEmpty()) ReleaseHeldFont();
        Recut();
    });
}

void LineEdit::HoldFontUntilShown(const QFont& font) {
    heldFont_ = font;
    if (!text().isEmpty() || hasFocus()) ReleaseHeldFont();
}

void LineEdit::ReleaseHeldFont() {
    if (heldFont_) setFont(*std::exchange(heldFont_, std::nullopt));
}

QString LineEdit::ShownWithoutFocus() const { return cut_.isNull() ? text() : cut_; }

void LineEdit::focusInEvent(QFocusEvent* event) {
    ReleaseHeldFont();  // before the cursor is drawn
    editing_ = true;
    changingFocus_ = true;
    QLineEdit::focusInEvent(event);
    // Tab selects the whole text with the cursor at its end, and the line
    // scrolls to the end: the box showed "45463562" of 32.9915545463562,
    // which reads as another number. The same selection with the cursor at
    // the start shows the number's start.
    const Qt::FocusReason reason = event->reason();
    const bool selectsAll = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                            reason == Qt::ShortcutFocusReason;
    const int length = int(text().size());
    if (selectsAll && hasSelectedText() && selectedText() == text()) setSelection(length, -length);
    changingFocus_ = false;
    // Qt works out how far its line is scrolled only while it paints it, and
    // measures a click against that. It last painted the line while the box
    // had the focus before, maybe scrolled to its end; painting it now, with
    // the cursor at the start, lets the click that gave the focus land on
    // the character under the pointer.
    repaint();
}

void LineEdit::focusOutEvent(QFocusEvent* event) {
    changingFocus_ = true;
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::PopupFocusReason) {  // its context menu: still copying or pasting here
        editing_ = false;
        // Qt keeps the cursor, and the line scrolled to it, when the focus
        // leaves. A window that merely went inactive keeps its selection, as
        // Qt keeps it; the box shows its start all the same.
        if (reason != Qt::ActiveWindowFocusReason) setCursorPosition(0);
    }
    changingFocus_ = false;
    update();
}

void LineEdit::paintEvent(QPaintEvent* event) {
    if (editing_ || cut_.isNull()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // As Qt paints the box, with the cut in place of the text and no cursor.
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect area = TextArea();
    const QRect line = Line(area);
    painter.setClipRect(area);
    painter.setPen(palette().text().color());
    const LaidOutLine shown(cut_, cutFace_);
    // Qt keeps the baseline where the font puts it whatever the line's own ascent.
    const int ascent = QFontMetrics(font()).ascent();
    shown.layout.draw(&painter, line.topLeft() - QPoint(0, qRound(shown.line.ascent()) - ascent));
}

void LineEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    Recut();
}

void LineEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) Recut();
}

QRect LineEdit::TextArea() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
}

QRect LineEdit::Line(const QRect& textArea) const {
    return {textArea.left() + kHorizontalMargin, textArea.top() + kVerticalMargin,
            textArea.width() - 2 * kHorizontalMargin, QFontMetrics(font()).height()};
}

// Qt scrolls the line as soon as the text and the cursor after it need more
// than the line's width.
bool LineEdit::Fits(const QString& text, const QFont& face) const {
    return qRound(LaidOutLine(text, face).line.naturalTextWidth()) + 1 <= Line(TextArea()).width();
}

void LineEdit::Recut() {
    const QString whole = text();
    if (whole.isEmpty()) {  // nothing to cut, and no face to measure it in
        cut_ = QString();
        cutFor_.reset();
        setToolTip(QString());
        update();
        return;
    }
    // The cut depends on the text, the face, the line's width and the
    // screen's pixels alone: the resize Qt sends as the window first shows,
    // to the size the box had, need not lay the text out again.
    CutFor cutFor{whole, font(), Line(TextArea()).width(), devicePixelRatioF()};
    if (cutFor_ == cutFor) return;
    cutFor_ = std::move(cutFor);
    // 1.6236E+32 in the whole-number box was "1.6…": a number of two
    // digits to a reader. The narrow face, then the narrow face at the
    // size of the window's default text, keep room for its exponent.
    QFont smallest = NarrowOf(font());
    smallest.setPixelSize(std::min(font().pixelSize(), kSmallestCutPixels));
    QString shown;
    for (const QFont& face : {font(), NarrowOf(font()), smallest}) {
        cutFace_ = face;
        shown = CutToFit(whole, [&](const QString& candidate) { return Fits(candidate, face); });
        if (!LostItsExponent(whole, shown)) break;
    }
    cut_ = shown == whole ? QString() : shown;
    setToolTip(cut_.isNull() ? QString() : whole);
    update();
}

}  // namespace qha::runtime::forms

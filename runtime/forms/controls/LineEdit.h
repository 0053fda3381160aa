// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QLineEdit>
#include <QString>
#include <optional>

namespace qha::runtime::forms {

// The line edit of a single-line text box. While it has the focus it is
// Qt's line edit: cursor, selection and scrolling as the user makes them.
// Without the focus it shows the start of its text, whatever was scrolled
// while it had the focus; a text too long for it is drawn cut with an
// ellipsis (CutToFit) and is the box's tooltip. A number in exponent form
// whose exponent does not fit in the box's face is cut in the narrow face,
// and if need be at the window's smallest size, rather than shown as a
// mantissa alone. The text itself never
// changes: text(), copying and what assistive technology reads stay whole.
class LineEdit final : public QLineEdit {
public:
    explicit LineEdit(QWidget* parent);

    // What the box shows of its text without the focus: the text itself
    // when it fits, else its cut.
    QString ShownWithoutFocus() const;

    // While the box takes or gives up the focus: the selection it changes
    // then is told by the focus announcement.
    bool ChangingFocus() const { return changingFocus_; }

    // Gives the box `font` once it first shows a text or takes the focus;
    // at once if it has either. Until then it draws no letter and no cursor
    // and carries its parent's font, so a face that only this box uses is
    // not loaded before it is needed.
    void HoldFontUntilShown(const QFont& font);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QRect TextArea() const;
    QRect Line(const QRect& textArea) const;
    bool Fits(const QString& text, const QFont& face) const;
    void Recut();
    void ReleaseHeldFont();

    bool editing_ = false;
    bool changingFocus_ = false;  // has the focus, or lent it to its own context menu
    QString cut_;                 // null while the text fits
    QFont cutFace_;               // what the cut is drawn in
    struct CutFor {
        QString text;
        QFont font;
        int lineWidth;
        qreal pixelRatio;
        bool operator==(const CutFor&) const = default;
    };
    std::optional<CutFor> cutFor_;  // what cut_ was made for
    std::optional<QFont> heldFont_;
};

}  // namespace qha::runtime::forms

// SPDX-License-Identifier: MIT
#include "PictureBox.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "ClassicLook.h"
#include "Picture.h"

namespace qha::runtime::forms {
namespace {

// With the focus the box draws the run-time's dotted focus rectangle just
// inside its frame, over the picture, as the list does round its row: a Tab
// stop that changed no pixel would leave the keyboard user lost.
class PictureLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!hasFocus()) return;
        QPainter painter(this);
        DrawFocusRectangle(painter, contentsRect(), palette().color(QPalette::WindowText));
    }
};

}  // namespace

PictureBox::PictureBox(Form& form, QWidget& parent, const ControlProperties& properties)
    : Control(form, properties, new PictureLabel(&parent), QPalette::Window, QPalette::WindowText),
      label_(static_cast<QLabel*>(&Widget())) {
    label_->setFrameStyle(properties.border == Border::Framed ? QFrame::StyledPanel | QFrame::Sunken
                                                               : QFrame::NoFrame);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setAutoFillBackground(true);
    label_->setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::SetPicture(const QString& path) {
    label_->setPixmap(QPixmap::fromImage(LoadPicture(path, label_->devicePixelRatioF())));
}

}  // namespace qha::runtime::forms

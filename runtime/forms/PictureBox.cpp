// SPDX-License-Identifier: MIT
#include "PictureBox.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "Picture.h"

namespace qha::runtime::forms {

PictureBox::PictureBox(Form& form, QWidget& parent, const ControlProperties& properties)
    : Control(form, properties, new QLabel(&parent), QPalette::Window, QPalette::WindowText),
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

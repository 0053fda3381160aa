// SPDX-License-Identifier: MIT
#include "runtime/forms/controls/PictureBox.h"

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <functional>
#include <utility>

#include "runtime/forms/images/Picture.h"
#include "runtime/forms/look/ClassicLook.h"

namespace qha::runtime::forms {
namespace {

// A label that says when the device pixel ratio it is shown at may have
// changed: its window went to another screen. Qt 6.4 tells every widget of
// the window so with ScreenChangeInternal; from 6.6 a change of ratio on the
// same screen comes as DevicePixelRatioChange. With the focus it draws the
// run-time's dotted focus rectangle just inside its frame, over the
// picture, as the list does round its row: a Tab stop that changed no pixel
// would leave the keyboard user lost.
class PictureLabel final : public QLabel {
public:
    PictureLabel(QWidget& parent, std::function<void()> ratioMayHaveChanged)
        : QLabel(&parent), ratioMayHaveChanged_(std::move(ratioMayHaveChanged)) {}

protected:
    bool event(QEvent* event) override {
        const bool handled = QLabel::event(event);
        if (event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
            || event->type() == QEvent::DevicePixelRatioChange
#endif
        ) {
            ratioMayHaveChanged_();
        }
        return handled;
    }

    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!hasFocus()) return;
        QPainter painter(this);
        DrawFocusRectangle(painter, contentsRect(), palette().color(QPalette::WindowText));
    }

private:
    std::function<void()> ratioMayHaveChanged_;
};

}  // namespace

PictureBox::PictureBox(Form& form, QWidget& parent, const ControlProperties& properties)
    : Control(form, properties, new PictureLabel(parent, [this] { ShowPictureForRatio(); }), QPalette::Window,
              QPalette::WindowText),
      label_(static_cast<QLabel*>(&Widget())) {
    label_->setFrameStyle(properties.border == Border::Framed ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setAutoFillBackground(true);
    label_->setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::SetPicture(const QString& path) {
    path_ = path;
    shownRatio_ = 0;
    ShowPictureForRatio();
}

void PictureBox::ShowPictureForRatio() {
    const qreal ratio = label_->devicePixelRatioF();
    if (path_.isEmpty() || ratio == shownRatio_) return;
    shownRatio_ = ratio;
    label_->setPixmap(QPixmap::fromImage(LoadPicture(path_, ratio)));
}

}  // namespace qha::runtime::forms

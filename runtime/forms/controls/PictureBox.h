// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

#include "runtime/forms/controls/Control.h"

class QLabel;
class QWidget;

namespace qha::runtime::forms {

// A framed box showing a picture at its top left, on the grey of a face.
// It takes the focus in its turn, as the run-time's picture box did.
class PictureBox final : public Control {
public:
    static constexpr ControlKind kKind = ControlKind::PictureBox;

    PictureBox(Form& form, QWidget& parent, const ControlProperties& properties);

    // The picture in the file `path` and the ones beside it for larger
    // device pixel ratios (LoadPicture), shown at its own size in logical
    // pixels in the image for the box's ratio: sharp on a scaled screen too.
    // When the window moves to a screen of another ratio, the box picks the
    // image for that one.
    void SetPicture(const QString& path);

private:
    void ShowPictureForRatio();

    QLabel* label_;
    QString path_;
    qreal shownRatio_ = 0;
};

}  // namespace qha::runtime::forms

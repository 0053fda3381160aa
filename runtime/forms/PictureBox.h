// SPDX-License-Identifier: MIT
#pragma once

#include "Control.h"
#include "Picture.h"

class QLabel;
class QWidget;

namespace qha::runtime::forms {

// A framed box showing a picture at its top left, on the grey of a face.
// It takes the focus in its turn, as the run-time's picture box did.
class PictureBox final : public Control {
public:
    static constexpr ControlKind kKind = ControlKind::PictureBox;

    PictureBox(Form& form, QWidget& parent, const ControlProperties& properties);

    // Shown at the picture's own size in logical pixels, in the image made
    // for the box's device pixel ratio: sharp on a scaled screen too.
    void SetPicture(const Picture& picture);

private:
    QLabel* label_;
};

}  // namespace qha::runtime::forms

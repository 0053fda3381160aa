// SPDX-License-Identifier: MIT
#include "LAMBDORA.h"

#include <QWidget>

#include "LambdoraLayout.h"
#include "calc/CoaxList.h"
#include "ui/drawing/MatchingSectionDrawing.h"
#include "ui/drawing/WindowIcon.h"

namespace qha::ui {

using runtime::forms::ListBox;
using runtime::forms::PictureBox;

LAMBDORA::LAMBDORA(calc::Module1& module1)
    : Form(LambdoraForm(), LambdoraControls()),
      module1_(module1),
      List1(ControlNamed<ListBox>("List1")),
      Picture1(ControlNamed<PictureBox>("Picture1")) {
    SetIcon(WindowIcon());
    // Painted at the screen's pixel ratio, so it stays sharp on a scaled screen.
    Picture1.SetPicture(MatchingSectionDrawing(Picture1.Widget().devicePixelRatioF()));

    OnLoad([this] { Form_Load(); });
}

void LAMBDORA::Form_Load() { calc::FillCoaxList(List1); }

}  // namespace qha::ui

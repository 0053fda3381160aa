// SPDX-License-Identifier: MIT
#pragma once

#include <span>

#include "runtime/forms/ControlProperties.h"
#include "runtime/forms/Form.h"

namespace qha::ui {

// The window LAMBDORA: caption "Form1", the peach background, a client area
// of 470 by 353 pixels.
const runtime::forms::FormProperties& LambdoraForm();

// Its twelve controls, one row each, in tab order.
std::span<const runtime::forms::ControlProperties> LambdoraControls();

}  // namespace qha::ui

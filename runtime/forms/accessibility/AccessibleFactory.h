// SPDX-License-Identifier: MIT
#pragma once

namespace qha::runtime::forms {

// Puts the run-time's own accessible interfaces in front of Qt's for the
// widgets of a form: its window, its single-line boxes and its buttons.
// Once per process; every form calls it before it makes its widgets.
void InstallAccessibleFactory();

}  // namespace qha::runtime::forms

// SPDX-License-Identifier: MIT
// One member bound to a row of LAMBDORA's control table, as the build gives
// it (QHA_PROBE_KIND, QHA_PROBE_ROW, QHA_PROBE_NAME). The bound_control tests
// compile it once for each binding of their table: the right one must build,
// each wrong one must be refused with the reason BoundControl gives.
#include "runtime/forms/controls/CommandButton.h"
#include "runtime/forms/controls/TextBox.h"
#include "ui/BoundControl.h"

void Probe(const qha::runtime::forms::Form& form) {
    qha::ui::BoundControl<qha::runtime::forms::QHA_PROBE_KIND, QHA_PROBE_ROW, QHA_PROBE_NAME>(form);
}

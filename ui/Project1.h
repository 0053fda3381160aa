// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/forms/Project.h"

namespace qha::ui {

// The project header: Project1's names. Its start-up object is the form
// LAMBDORA (there is no start-up procedure), its one standard module the
// calculator state Module1.
runtime::forms::ProjectHeader Project1();

}  // namespace qha::ui

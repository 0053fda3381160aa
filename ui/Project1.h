// SPDX-License-Identifier: MIT
#pragma once

#include "calc/Module1.h"
#include "runtime/forms/Project.h"

namespace qha::ui {

// The project header: Project1, whose one form LAMBDORA is the start-up
// object (there is no start-up procedure) and whose one standard module is
// the calculator state, lent to the form for the life of the process.
runtime::forms::ProjectHeader Project1(calc::Module1& module1);

}  // namespace qha::ui

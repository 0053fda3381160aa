// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "calc/Module1.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/Project.h"

namespace qha::ui {

// The project header: Project1's names.
runtime::forms::ProjectHeader Project1();

// Project1's start-up object, its one form LAMBDORA (there is no start-up
// procedure); its one standard module is the calculator state, lent to the
// form for the life of the process.
std::unique_ptr<runtime::forms::Form> StartupForm(calc::Module1& module1);

}  // namespace qha::ui

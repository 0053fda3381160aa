// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace qha::runtime::forms {

// The Windows program carries the faces the form is measured for, Liberation
// Sans and Liberation Sans Narrow, regular and bold: Windows has neither, and
// its own "MS Sans Serif" is a bitmap face at fixed sizes that does not scale
// with the screen. Elsewhere the system's fonts are used and these do nothing.

// What QT_QPA_PLATFORM should be so that Qt's windows platform draws text
// with its FreeType engine, the one the Linux build draws with: the native
// engine's hinted advances cut texts that fit on Linux. `asked` is the
// variable's value ("" when unset); a platform other than windows, or one
// that names its font engine itself, is kept as asked.
std::string WithFreeTypeFontEngine(const std::string& asked);

// Before the application is made: on Windows, sets QT_QPA_PLATFORM to
// WithFreeTypeFontEngine of its value.
void PrepareCarriedFaces();

// Once the application exists and before the first widget: on Windows,
// registers the carried faces from the program's resources. Returns false
// when one of them could not be registered.
bool RegisterCarriedFaces();

}  // namespace qha::runtime::forms

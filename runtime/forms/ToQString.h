// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string_view>

namespace qha::runtime::forms {

// The program's texts are UTF-8 (the control table, the project's names,
// what the handlers set); Qt's widgets take them as QString.
inline QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace qha::runtime::forms

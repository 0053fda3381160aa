// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace qha::differential {

// The bytes of a text in hex, two digits each, separated by spaces
// ("31 2c 35"; nothing for no bytes): how a failing check shows a text that
// may hold anything, NUL, invalid UTF-8 and all.
std::string HexBytes(std::string_view bytes);

}  // namespace qha::differential

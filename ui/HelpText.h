// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace qha::ui {

// The help of Text1, as it was typed at design time: eight lines joined by
// CR LF with one after the last, a space ending each of the first seven, and
// two spaces after "has an". The box wraps it; no line here is wider than
// the box in the fonts we use.
inline constexpr std::string_view kHelpText =
    "The QHA has an  impedance of 25 ohms or less. To match we \r\n"
    "require a step down transformer. The easiest way is to use two or \r\n"
    "three 1/4 wave pieces of coax connected together in parallel. \r\n"
    "Two will reduce the impedance to 25 ohms and 3 will give you 16 \r\n"
    "ohms. We also have to use a balun to go from the coax to the \r\n"
    "balanced antenna. The easiest way here is to wind the parallel \r\n"
    "cables around the mast 4 to 6 times. Do this as close to the \r\n"
    "antenna connection as possible.\r\n";

}  // namespace qha::ui

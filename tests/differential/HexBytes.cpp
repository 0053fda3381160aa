// SPDX-License-Identifier: MIT
#include "tests/differential/HexBytes.h"

namespace qha::differential {

// Turns each byte into two digits by its high and low four bits, going through unsigned char so
// that bytes from 0x80 up cannot index negatively.
std::string HexBytes(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (!out.empty()) out += ' ';
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0xf];
    }
    return out;
}

}  // namespace qha::differential

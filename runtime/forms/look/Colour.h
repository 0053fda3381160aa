// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <cstdint>

namespace qha::runtime::forms {

// A colour value as the forms run-time writes it, &H00BBGGRR&: blue in the
// high byte, red in the low one, the reverse of the usual #RRGGBB.
struct Colour {
    constexpr Colour(std::uint32_t bgr) : value(bgr) {}  // implicit, so the control table reads as values

    QColor ToQColor() const { return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF)); }

    std::uint32_t value;
};

}  // namespace qha::runtime::forms

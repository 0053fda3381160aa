// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

namespace qha::runtime::forms {

// The forms run-time places everything in twips, 1/1440 inch. At 96 dots per
// inch 15 of them make one pixel; here they make one logical pixel, so the
// window keeps its design-time proportions at any scale factor.
inline constexpr int kTwipsPerPixel = 15;

struct Twips {
    constexpr Twips(int twips) : value(twips) {}  // implicit, so the control table reads as numbers

    // Rounded to the nearest pixel as the run-time does; every size on our
    // form is a whole number of pixels anyway.
    int ToPixels() const { return static_cast<int>(std::lround(value / double(kTwipsPerPixel))); }

    int value;
};

}  // namespace qha::runtime::forms

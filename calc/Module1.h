// SPDX-License-Identifier: MIT
#pragma once

namespace qha::calc {

// The calculator's whole state: six singles, all 0 at start, never reset,
// shared by every event handler for the life of the process.
struct Module1 {
    float Freq = 0.0f;       // frequency in MHz, as last read from the frequency box
    float Length = 0.0f;     // one quarter-wave piece of coax, in feet
    float Feet = 0.0f;       // whole feet of Length (the imperial calculation only)
    float Inches = 0.0f;     // inch remainder of Length (the imperial calculation only)
    float VF = 0.0f;         // velocity factor of the coax last picked; 0 until one is
    float CoaxIndex = 0.0f;  // list position last picked, held as a single
};

}  // namespace qha::calc

// SPDX-License-Identifier: MIT
#pragma once

// Everything the core answers for one single taken as the frequency, as
// text that is the same on every build that computes the same numbers:
// for each velocity factor and both calculations the error number, each
// calculated variable stored (its bits, "nan" for any NaN, "-" when not
// stored), the coax choice after the run, the metric doubles and the four
// texts; and the 9-digit text of the single read back with either decimal
// mark. Builds are compared by these lines, or by a digest of them.

#include <cstdint>
#include <string>

namespace qha::answers {

// Appends the lines for the frequency with these bits, each ended by '\n'.
void AppendAnswerLines(std::uint32_t frequencyBits, std::string& out);

}  // namespace qha::answers

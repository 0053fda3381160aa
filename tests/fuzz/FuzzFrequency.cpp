// SPDX-License-Identifier: MIT
// libFuzzer entry point: every input is one text typed into the frequency box.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/fuzz/FrequencyCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qha::fuzz::CheckFrequencyText(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

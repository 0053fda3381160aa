// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

namespace qha::runtime::forms {

// Where fonts come from fontconfig, reading its configuration and font
// caches is a good part of a first window's start-up, done when the first
// control asks for a font. This reads them on a second thread while the
// application connects to the display; the font database then finds them
// read. Wait() before any control is made. Without fontconfig it does nothing.
// It is the program's one second thread and ends before the first control
// is made; everything else runs on the one thread.
class FontConfigurationWarmUp {
public:
    FontConfigurationWarmUp();
    ~FontConfigurationWarmUp();
    FontConfigurationWarmUp(const FontConfigurationWarmUp&) = delete;
    FontConfigurationWarmUp& operator=(const FontConfigurationWarmUp&) = delete;

    void Wait();

private:
    std::thread reader_;
};

}  // namespace qha::runtime::forms

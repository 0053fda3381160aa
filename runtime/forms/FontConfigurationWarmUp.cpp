// SPDX-License-Identifier: MIT
#include "FontConfigurationWarmUp.h"

#ifdef QHA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace qha::runtime::forms {

FontConfigurationWarmUp::FontConfigurationWarmUp() {
#ifdef QHA_HAVE_FONTCONFIG
    // FcInit loads the default configuration once per process, the one Qt's
    // font database uses; a second call returns at once.
    reader_ = std::thread([] { FcInit(); });
#endif
}

FontConfigurationWarmUp::~FontConfigurationWarmUp() { Wait(); }

void FontConfigurationWarmUp::Wait() {
    if (reader_.joinable()) reader_.join();
}

}  // namespace qha::runtime::forms

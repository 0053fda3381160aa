// SPDX-License-Identifier: MIT
// The platform the Windows program asks Qt for, so that its text is drawn
// by the FreeType engine whatever else QT_QPA_PLATFORM says.
#include <gtest/gtest.h>

#include <string>

#include "runtime/forms/look/CarriedFaces.h"

namespace qha::runtime::forms {
namespace {

struct PlatformRow {
    const char* name;
    const char* asked;
    const char* given;
};

class FreeTypeEngine : public testing::TestWithParam<PlatformRow> {};

TEST_P(FreeTypeEngine, IsAskedForUnlessAnotherPlatformOrEngineIs) {
    const PlatformRow& row = GetParam();
    EXPECT_EQ(WithFreeTypeFontEngine(row.asked), row.given);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FreeTypeEngine,
    testing::Values(PlatformRow{"Unset", "", "windows:fontengine=freetype"},
                    PlatformRow{"WindowsAlone", "windows", "windows:fontengine=freetype"},
                    // The user's own options stay, the engine is added to them.
                    PlatformRow{"WindowsWithOptions", "windows:darkmode=2", "windows:darkmode=2,fontengine=freetype"},
                    PlatformRow{"EngineNamed", "windows:fontengine=native", "windows:fontengine=native"},
                    PlatformRow{"EngineNamedAfterOthers", "windows:dpiawareness=1,fontengine=directwrite",
                                "windows:dpiawareness=1,fontengine=directwrite"},
                    PlatformRow{"OtherPlatform", "offscreen", "offscreen"},
                    // Not the windows platform with options, another name.
                    PlatformRow{"NameStartingLikeIt", "windowsx", "windowsx"},
                    PlatformRow{"OtherWithOptions", "minimal:enable_fonts", "minimal:enable_fonts"}),
    [](const testing::TestParamInfo<PlatformRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qha::runtime::forms

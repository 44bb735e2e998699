// The platform (QT_QPA_PLATFORM) the Windows program starts with: the Windows platform drawing
// with the FreeType engine, and whatever the environment names for itself kept.

#include "ui/foundation/font_engine.h"

#include <gtest/gtest.h>

namespace {

struct Given
{
    const char *environment;
    const char *started;
};

const Given cases[] = {
    {"", "windows:fontengine=freetype"},
    {"windows", "windows:fontengine=freetype"},
    {"windows:darkmode=2", "windows:darkmode=2:fontengine=freetype"},
    {"windows:fontengine=gdi", "windows:fontengine=gdi"},
    {"windows:darkmode=1:fontengine=directwrite", "windows:darkmode=1:fontengine=directwrite"},
    {"offscreen", "offscreen"},
    {"minimal:enable_fonts", "minimal:enable_fonts"},
    {"windowsfoo", "windowsfoo"},
    {"offscreen;windows", "offscreen;windows"},
};

TEST(WindowsFontEngine, TheWindowsPlatformDrawsWithFreeTypeUnlessTheEnvironmentChoseOtherwise)
{
    for (const Given &c : cases) {
        SCOPED_TRACE(c.environment);
        EXPECT_EQ(windowsPlatformWithFontEngine(c.environment).toStdString(), c.started);
    }
}

} // namespace

// The page's Screenshot button writes its pHYs chunk in JavaScript
// (site/screenshot.js), the snapshots and F12 in C++ (lib/screen_png.hpp):
// both must give every picture the pixel shape of platform/pixel_aspect.hpp.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display_modes.hpp"
#include "platform/pixel_aspect.hpp"
#include "tests/support/shell_quote.hpp"

namespace dorven::frontend {
namespace {

using test_support::ShellQuote;

TEST(ScreenshotAspect, ThePagesPhysChunkIsTheSnapshotsOne) {
    const std::string node = DORVEN_NODE;
    ASSERT_FALSE(node.empty()) << "node was not found when the build was configured (Debian's nodejs)";
    std::vector<std::pair<int, int>> sizes;
    for (int mode = 0; mode <= 12; ++mode) {
        platform::DisplayMode d;
        if (platform::LookUpDisplayMode(mode, d)) sizes.emplace_back(d.width, d.height);
    }
    // Sizes with little or nothing to cancel, and one past 16 bits.
    for (const auto& s :
         {std::pair{37, 5}, std::pair{1, 1}, std::pair{641, 479}, std::pair{720, 348}, std::pair{70000, 3}})
        sizes.push_back(s);

    std::string command = ShellQuote(node) + " " + ShellQuote(DORVEN_SOURCE_DIR "/tests/web/pixel_shape.mjs") + " " +
                          ShellQuote(DORVEN_SOURCE_DIR "/frontend/web/site/screenshot.js");
    for (const auto& [w, h] : sizes) command += " " + std::to_string(w) + " " + std::to_string(h);
    std::FILE* out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
    ASSERT_EQ(pclose(out), 0) << text;

    std::istringstream lines(text);
    size_t n = 0;
    int w = 0, h = 0;
    uint32_t across = 0, down = 0;
    while (lines >> w >> h >> across >> down) {
        ASSERT_LT(n, sizes.size());
        EXPECT_EQ(w, sizes[n].first);
        EXPECT_EQ(h, sizes[n].second);
        const platform::PixelsPerUnit shape = platform::PixelShape(w, h);
        EXPECT_EQ(across, shape.across) << w << " x " << h;
        EXPECT_EQ(down, shape.down) << w << " x " << h;
        ++n;
    }
    EXPECT_EQ(n, sizes.size()) << text;
}

}  // namespace
}  // namespace dorven::frontend

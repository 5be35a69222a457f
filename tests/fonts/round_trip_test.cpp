// Every real font we have, read and written again: the same bytes (for
// gzip files, the same decompressed bytes), as PSF and by way of BDF.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fonts/font_files.hpp"

namespace dorven::fonts {
namespace {

namespace fs = std::filesystem;

// Debian's console-setup-linux puts its fonts here (./dev test installs it).
const char* const kConsoleFonts = "/usr/share/consolefonts";

std::vector<std::string> FontsIn(const fs::path& dir) {
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        if (e.is_regular_file() && name.find(".psf") != std::string::npos) found.push_back(e.path().string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<uint8_t> Plain(const std::string& path) {
    std::vector<uint8_t> bytes, plain;
    std::string error;
    bool compressed = false;
    EXPECT_TRUE(ReadFontFileBytes(path, bytes, error)) << path << ": " << error;
    EXPECT_TRUE(Decompress(bytes, plain, compressed, error)) << path << ": " << error;
    return plain;
}

// Checks one font file; false (with a failure recorded) when it fails.
void CheckRoundTrips(const std::string& path, int& viaBdf) {
    Font font;
    std::string error;
    ASSERT_TRUE(LoadFont(path, font, error)) << error;
    const std::vector<uint8_t> original = Plain(path);
    std::vector<uint8_t> again;
    ASSERT_TRUE(EncodeFont(font, font.origin, again, error)) << path << ": " << error;
    ASSERT_TRUE(again == original) << path << ": written back differs (" << again.size() << " bytes, not "
                                   << original.size() << ")";

    std::vector<uint8_t> bdf, psf;
    ASSERT_TRUE(EncodeFont(font, FontFormat::Bdf, bdf, error)) << path << ": " << error;
    Font fromBdf;
    ASSERT_TRUE(ReadBdf(bdf, fromBdf, error)) << path << ": " << error;
    ASSERT_TRUE(EncodeFont(fromBdf, FormatForName(path, fromBdf), psf, error)) << path << ": " << error;
    ASSERT_TRUE(psf == original) << path << ": PSF to BDF to PSF differs";
    std::vector<uint8_t> bdfAgain;
    ASSERT_TRUE(EncodeFont(fromBdf, FontFormat::Bdf, bdfAgain, error)) << error;
    ASSERT_TRUE(bdfAgain == bdf) << path << ": BDF read and written again differs";
    ++viaBdf;
}

TEST(RoundTrip, CommittedFontsComeBackByteForByte) {
    const auto paths = FontsIn(fs::path(DORVEN_SOURCE_DIR) / "data/fonts");
    ASSERT_EQ(paths.size(), 7u);
    int viaBdf = 0;
    for (const std::string& path : paths) CheckRoundTrips(path, viaBdf);
    EXPECT_EQ(viaBdf, 7);
}

TEST(RoundTrip, ConsoleFontsComeBackByteForByte) {
    const auto paths = FontsIn(kConsoleFonts);
    ASSERT_FALSE(paths.empty()) << "no console fonts in " << kConsoleFonts
                                << " (./dev test installs console-setup-linux)";
    int viaBdf = 0;
    for (const std::string& path : paths) CheckRoundTrips(path, viaBdf);
    EXPECT_EQ(size_t(viaBdf), paths.size());
    std::cout << "[ fonts    ] " << viaBdf << " console fonts round trip as PSF and by way of BDF\n";
}

}  // namespace
}  // namespace dorven::fonts

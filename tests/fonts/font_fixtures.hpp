// Small font files made by the tests, byte by byte, and a scratch folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace dorven::fonts::testing {

inline void Le32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// A PSF2 header and glyphs; glyph g's bytes are all g.
inline std::vector<uint8_t> Psf2Bytes(uint32_t width, uint32_t height, uint32_t count, uint32_t flags,
                                      uint32_t headerSize = 32) {
    std::vector<uint8_t> b = {0x72, 0xB5, 0x4A, 0x86};
    const uint32_t charSize = height * ((width + 7) / 8);
    Le32(b, 0);
    Le32(b, headerSize);
    Le32(b, flags);
    Le32(b, count);
    Le32(b, charSize);
    Le32(b, height);
    Le32(b, width);
    while (b.size() < headerSize) b.push_back(uint8_t(0xA0 + b.size()));
    for (uint32_t g = 0; g < count; ++g) b.insert(b.end(), charSize, uint8_t(g));
    return b;
}

inline std::vector<uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }

class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() / ("dorven-fonts-" + std::to_string(getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string write(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::string path = (dir_ / name).string();
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return path;
    }
    std::vector<uint8_t> read(const std::string& path) {
        std::vector<uint8_t> b;
        if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
            int c;
            while ((c = std::fgetc(f)) != EOF) b.push_back(uint8_t(c));
            std::fclose(f);
        }
        return b;
    }

    std::filesystem::path dir_;
};

}  // namespace dorven::fonts::testing

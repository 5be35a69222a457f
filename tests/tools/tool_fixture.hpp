// Shared helpers of the tools' tests: a scratch folder and running the
// built programs.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/picture.hpp"

namespace dorven::tools::test {

class ScratchDir : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("dorven-tools-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                std::to_string(getpid()));  // two builds' tests may run at once
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // Runs a command line; returns its exit code, its stderr in `errors`.
    int run(const std::string& command, std::string* errors = nullptr) {
        std::string err = path("stderr.txt");
        int status = std::system((command + " >" + path("stdout.txt") + " 2>" + err).c_str());
        if (errors) *errors = readText(err);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static std::string readText(const std::string& file);

private:
    std::filesystem::path dir_;
};

inline std::string ScratchDir::readText(const std::string& file) {
    FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return {};
    std::string text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
    std::fclose(f);
    return text;
}

// A picture with shapes in several colours and runs of every kind: longer
// than 255, of one pixel, and rows that end and start in the same colour.
inline Picture SamplePicture(int width = 300, int height = 7) {
    Picture p(width, height, 1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (y == 1) p.pixels[size_t(y) * width + x] = uint8_t(x % 16);
            if (y == 2 && x > 100) p.pixels[size_t(y) * width + x] = 14;
            if (y >= 3 && (x - y) % 37 < 5) p.pixels[size_t(y) * width + x] = uint8_t(y);
        }
    return p;
}

// Every pixel a run of its own, in colours 0..3: 3 bytes per two pixels.
inline Picture NoisyPicture(int width, int height) {
    Picture p(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) p.pixels[size_t(y) * width + x] = uint8_t((x + y) % 4);
    return p;
}

}  // namespace dorven::tools::test

// The real program, run as a user runs it, in a scratch folder of the
// test's own with a minimal BINARY.BIN in data/.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/file_text.hpp"
#include "tests/support/shell_quote.hpp"

namespace dorven::test {

namespace fs = std::filesystem;

using test_support::ReadFile;
using test_support::ShellQuote;

struct Result {
    int code = -1;
    std::string out, err;
};

class Program : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("dorven-program-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
        fs::create_directories(dir_ / "empty");
        // A minimal memory image: marker, segment, offset, length, then zero bytes.
        std::ofstream(dir_ / "data" / "BINARY.BIN", std::ios::binary)
            << std::string("\xFD\0\xA0\0\0\x10\0", 7) << std::string(16, '\0');
    }
    void TearDown() override { fs::remove_all(dir_); }

    // `as`: a command that runs the program as another user ("" for none);
    // `out`: where standard output goes ("" for out.txt, read back).
    Result run(const std::vector<std::string>& args, const std::string& as = "", const std::string& out = "") {
        std::string command = as + ShellQuote(program_.string());
        for (const std::string& a : args) command += " " + ShellQuote(a);
        command += (out.empty() ? " >" + ShellQuote((dir_ / "out.txt").string()) : " " + out) + " 2>" +
                   ShellQuote((dir_ / "err.txt").string()) + " </dev/null";
        fs::remove(dir_ / "out.txt");
        const int status = std::system(command.c_str());
        Result r;
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = ReadFile(dir_ / "out.txt");
        r.err = ReadFile(dir_ / "err.txt");
        return r;
    }
    std::string data() const { return (dir_ / "data").string(); }
    // Runs a copy of the program from `folder` instead of the build folder,
    // where BINARY.BIN lies beside it.
    void runCopyIn(const fs::path& folder) {
        fs::create_directories(folder);
        program_ = folder / "dorven-demo";
        fs::copy_file(DORVEN_BUILD_DIR "/dorven-demo", program_, fs::copy_options::overwrite_existing);
    }
    fs::path program_ = DORVEN_BUILD_DIR "/dorven-demo";
    std::vector<std::string> pngs(const fs::path& folder) {
        std::vector<std::string> names;
        if (!fs::is_directory(folder)) return names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Height of a PNG from its header.
    int pngHeight(const fs::path& p) {
        const std::string s = ReadFile(p);
        if (s.size() < 24) return -1;
        return (uint8_t(s[20]) << 24) | (uint8_t(s[21]) << 16) | (uint8_t(s[22]) << 8) | uint8_t(s[23]);
    }
    fs::path dir_;
};

}  // namespace dorven::test

// A scratch folder of the test's own, and the device nodes, FIFOs and links
// the output tests write to: never the system's.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace dorven::test {

class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("dorven-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // A character device of our own (1,3 is the null device, 1,7 the full
    // one); false when not root.
    bool makeDevice(const std::string& name, unsigned minor) const {
        return geteuid() == 0 && mknod(path(name).c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0;
    }
    bool isCharDevice(const std::string& name) const {
        struct stat st {};
        return lstat(path(name).c_str(), &st) == 0 && S_ISCHR(st.st_mode);
    }
    static std::string read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
    }
    // The names in the folder, hidden ones (temporary files) included.
    std::vector<std::string> names(const std::string& sub = "") const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_ / sub))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path dir_;
};

}  // namespace dorven::test

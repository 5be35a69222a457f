// LoadDataFile: the demo's data file into the machine's DataBuffer, found in
// the host's data folders in order, in any spelling of its name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "lib/dorven.hpp"
#include "platform/host_error.hpp"

namespace dorven::lib {
namespace {

namespace fs = std::filesystem;

// Gives each test a temporary folder of its own with two subfolders, a and b, which serve as data
// folders or as plain places for files.
class DataFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's files.
        dir_ = fs::temp_directory_path() / ("dorven-data-file-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "a");
        fs::create_directories(dir_ / "b");
    }
    void TearDown() override { fs::remove_all(dir_); }
    // A memory image whose data bytes are `first` and then 1, 2, 3...
    void write(const fs::path& path, uint8_t first, size_t length) {
        // The explicit length 5 is needed because the literal holds zero bytes; without it the
        // string would end after the first byte. With the two length bytes, low byte first, the
        // header is 7 bytes: a length of 300 (0x012C) is stored as 2C 01.
        std::string bytes("\xFD\0\xA0\0\0", 5);
        bytes += char(length & 0xFF);
        bytes += char(length >> 8);
        // Values wrap at 256, so the byte at offset 299 is 43.
        for (size_t i = 0; i < length; ++i) bytes += char(i == 0 ? first : uint8_t(i));
        std::ofstream(path, std::ios::binary) << bytes;
    }
    uint8_t at(const platform::Machine& m, uint16_t segment, uint16_t offset) {
        return m.memory.peek(platform::AddressSpace::linear(segment, offset));
    }
    fs::path dir_;
};

TEST_F(DataFile, LoadsIntoANewDataBufferTheStrokeEngineReads) {
    platform::Machine m;
    write(dir_ / "a" / "data.bin", 0x5A, 300);
    const uint16_t segment = LoadDataFile(m, (dir_ / "a" / "data.bin").string());
    EXPECT_NE(segment, 0);
    EXPECT_EQ(m.host.dataBufferSegment(), segment);
    EXPECT_EQ(m.host.dataBufferWords(), kDataBufferWords);
    EXPECT_EQ(at(m, segment, 0), 0x5A);
    EXPECT_EQ(at(m, segment, 299), uint8_t(299));
    // The file's last byte is at offset 299, so this one lies just past the loaded data.
    EXPECT_EQ(at(m, segment, 300), 0);
    // A second load reuses the buffer.
    write(dir_ / "a" / "data.bin", 0x33, 10);
    EXPECT_EQ(LoadDataFile(m, (dir_ / "a" / "data.bin").string()), segment);
    EXPECT_EQ(at(m, segment, 0), 0x33);
}

TEST_F(DataFile, ANameAloneIsLookedForInTheDataFoldersInOrder) {
    platform::Machine m;
    m.host.setDataFolders({(dir_ / "a").string(), (dir_ / "b").string()});
    // Folder a is still empty here, so the search has to go on to b and match a lower-case name.
    write(dir_ / "b" / "binary.bin", 2, 4);
    // The load is an argument of at(), so it has finished before the byte is read.
    EXPECT_EQ(at(m, LoadDataFile(m, kDataFileName), 0), 2);  // any spelling
    write(dir_ / "a" / "BINARY.BIN", 1, 4);
    EXPECT_EQ(at(m, LoadDataFile(m, kDataFileName), 0), 1);  // the first folder wins
}

// The error a program reports names the file and every folder it tried.
TEST_F(DataFile, AMissingFileIsReportedWithEveryFolderTried) {
    platform::Machine m;
    const std::string a = (dir_ / "a").string(), b = (dir_ / "b").string();
    m.host.setDataFolders({a, b});
    try {
        LoadDataFile(m, kDataFileName);
        // Reached only when the load did not throw, which would otherwise let the test pass
        // without checking anything.
        ADD_FAILURE() << "loaded";
    } catch (const platform::HostError& e) {
        EXPECT_EQ(e.code(), platform::kFileNotFound);
        EXPECT_EQ(e.detail(), std::string(kDataFileName) + " is in none of: " + a + ", " + b);
    }
    // The file now exists in b, so the error must change from not found to refused, still listing
    // both folders.
    std::ofstream(dir_ / "b" / "BINARY.BIN", std::ios::binary) << "\xFD";  // too short for a memory image
    try {
        LoadDataFile(m, kDataFileName);
        ADD_FAILURE() << "loaded";
    } catch (const platform::HostError& e) {
        EXPECT_EQ(e.detail(), "BINARY.BIN refused: shorter than a memory image's 7-byte header (the first found in: " +
                                  a + ", " + b + ")");
    }
}

TEST_F(DataFile, RefusedFilesLeaveTheBufferAsItWas) {
    platform::Machine m;
    m.host.setDataFolders({(dir_ / "a").string()});
    // Loaded by its full path from b, which is not a data folder here, so the bare names below are
    // looked for in a alone. Its first byte, 7, is the mark that must survive.
    write(dir_ / "b" / "good.bin", 7, 4);
    const uint16_t segment = LoadDataFile(m, (dir_ / "b" / "good.bin").string());
    struct Case {
        const char* name;
        size_t length;
        int code;
    };
    // A length of 0 means that no file is written. The other case is one byte longer than the
    // buffer holds and must be refused with a different code.
    for (const Case& c : {Case{"missing.bin", 0, platform::kFileNotFound},
                          Case{"BINARY.BIN", kDataBufferBytes + 1, platform::kBadFileMode}}) {
        if (c.length) write(dir_ / "a" / c.name, 9, c.length);
        try {
            LoadDataFile(m, c.name);
            ADD_FAILURE() << c.name << " loaded";
        } catch (const platform::HostError& e) {
            EXPECT_EQ(e.code(), c.code) << c.name;
        }
        // The oversized file starts with 9, so a 7 here shows that the refused load did not
        // overwrite the start of the buffer.
        EXPECT_EQ(at(m, segment, 0), 7) << c.name;
    }
}

}  // namespace
}  // namespace dorven::lib

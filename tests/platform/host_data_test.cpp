// Typed data reads, memory-image loading and arrays in conventional memory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host_error.hpp"
#include "platform/machine.hpp"

namespace dorven::platform {
namespace {

namespace fs = std::filesystem;

int ErrorCode(const std::function<void()>& f) {
    try {
        f();
    } catch (const HostError& e) {
        return e.code();
    }
    return 0;
}

TEST(HostData, TypedReads) {
    Machine m;
    DataBlocks blocks;
    blocks.add("NumbersData", {int32_t(5), 2.5, 3.5, -2.5, std::string("text"), int32_t(-7), 0.25});
    m.host.useData(blocks);
    m.host.RestoreData("NumbersData");
    EXPECT_EQ(m.host.ReadInteger(), 5);
    EXPECT_EQ(m.host.ReadInteger(), 2);  // halves to even
    EXPECT_EQ(m.host.ReadInteger(), 4);
    EXPECT_EQ(m.host.ReadInteger(), -2);
    EXPECT_EQ(ErrorCode([&] { m.host.ReadInteger(); }), kTypeMismatch);
    EXPECT_EQ(m.host.ReadText(), "-7");
    EXPECT_EQ(m.host.ReadText(), " .25");
    EXPECT_EQ(ErrorCode([&] { m.host.ReadText(); }), kOutOfData);
    m.host.RestoreData("NumbersData");
    EXPECT_EQ(m.host.ReadReal(), 5.0);
    EXPECT_EQ(m.host.ReadReal(), 2.5);
    EXPECT_EQ(m.host.ReadText(), " 3.5");
    EXPECT_EQ(m.host.ReadReal(), -2.5);
    EXPECT_EQ(ErrorCode([&] { m.host.ReadReal(); }), kTypeMismatch);
}

// The guard gives the host other blocks for one scope; whichever way the
// scope is left, the blocks before come back at the item they had reached.
TEST(HostData, ScopedDataRestoresTheBlocksBeforeOnEveryWayOut) {
    Machine m;
    DataBlocks outer, inner;
    outer.add("OuterData", {std::string("first"), std::string("second")});
    inner.add("InnerData", {std::string("inside")});
    m.host.useData(outer);
    m.host.RestoreData("OuterData");
    EXPECT_EQ(m.host.ReadText(), "first");

    struct Thrown {};
    EXPECT_THROW(
        {
            const Host::ScopedData scope(m.host, inner);
            m.host.RestoreData("InnerData");
            EXPECT_EQ(m.host.ReadText(), "inside");
            throw Thrown{};
        },
        Thrown);
    EXPECT_EQ(m.host.ReadText(), "second");
    EXPECT_THROW(m.host.RestoreData("InnerData"), std::invalid_argument);

    // A host error from inside (Out of DATA) leaves the same way.
    EXPECT_EQ(ErrorCode([&] {
                  const Host::ScopedData scope(m.host, inner);
                  m.host.ReadText();
              }),
              kOutOfData);
    m.host.RestoreData("OuterData");
    EXPECT_EQ(m.host.ReadText(), "first");
}

TEST(HostData, ScopedDataOverNoBlocksLeavesNoneInUse) {
    Machine m;
    DataBlocks inner;
    inner.add("InnerData", {int32_t(1)});
    {
        const Host::ScopedData scope(m.host, inner);
        EXPECT_EQ(m.host.ReadInteger(), 1);
    }
    EXPECT_EQ(ErrorCode([&] { m.host.ReadInteger(); }), kOutOfData);
}

class LoadMemoryImage : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("dorven-h2-" + std::to_string(getpid()) + "-" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (uint32_t i = 0; i < kGuard; ++i) m.memory.poke(kBase + i, 0xAA);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string write(const std::string& name, const std::vector<uint8_t>& bytes) {
        const fs::path p = folder / name;
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return p.string();
    }
    static std::vector<uint8_t> image(uint16_t length, size_t dataBytes, uint8_t marker = 0xFD) {
        std::vector<uint8_t> b = {marker, 0x00, 0x20, 0x00, 0x00, uint8_t(length), uint8_t(length >> 8)};
        for (size_t i = 0; i < dataBytes; ++i) b.push_back(uint8_t(i * 7 + 1));
        return b;
    }
    bool untouched() const {
        for (uint32_t i = 0; i < kGuard; ++i)
            if (m.memory.peek(kBase + i) != 0xAA) return false;
        return true;
    }
    int load(const std::string& path, uint32_t maxBytes = 0xFFFF) {
        return ErrorCode([&] { m.host.LoadMemoryImage(path, 0x2000, 0x0010, maxBytes); });
    }

    static constexpr uint32_t kBase = 0x20010;
    static constexpr uint32_t kGuard = 64;
    Machine m;
    fs::path folder;
};

TEST_F(LoadMemoryImage, RefusedFilesLeaveMemoryUntouched) {
    struct Case {
        const char* what;
        std::string path;
        uint32_t maxBytes;
        int code;
    };
    fs::create_directories(folder / "A.BIN");
    const Case cases[] = {
        {"missing", (folder / "NONE.BIN").string(), 0xFFFF, kFileNotFound},
        {"directory", (folder / "A.BIN").string(), 0xFFFF, kFileNotFound},
        {"empty", write("EMPTY.BIN", {}), 0xFFFF, kBadFileMode},
        {"3 bytes", write("SHORT.BIN", {0xFD, 0, 0}), 0xFFFF, kBadFileMode},
        {"6-byte header", write("HEAD.BIN", {0xFD, 0, 0, 0, 0, 1}), 0xFFFF, kBadFileMode},
        {"wrong marker", write("MARK.BIN", image(16, 16, 0xFE)), 0xFFFF, kBadFileMode},
        {"longer than file", write("LONG.BIN", image(20, 19)), 0xFFFF, kBadFileMode},
        {"too big", write("BIG.BIN", image(33, 33)), 32, kBadFileMode},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(load(c.path, c.maxBytes), c.code) << c.what;
        EXPECT_TRUE(untouched()) << c.what;
    }
}

TEST_F(LoadMemoryImage, AGoodFileLandsAtTheDestinationWhateverItsHeaderSays) {
    const std::vector<uint8_t> file = image(32, 40);  // extra bytes after the data are ignored
    EXPECT_EQ(load(write("BINARY.BIN", file), 32), 0);
    for (uint32_t i = 0; i < 32; ++i) EXPECT_EQ(m.memory.peek(kBase + i), file[7 + i]) << i;
    EXPECT_EQ(m.memory.peek(kBase + 32), 0xAA);
}

TEST_F(LoadMemoryImage, NamesAreMatchedWithoutRegardToCase) {
    write("binary.bin", image(4, 4));
    EXPECT_EQ(load((folder / "BINARY.BIN").string()), 0);
    EXPECT_EQ(m.memory.peek(kBase), 1);
}

TEST(HostArrays, FirstFitZeroFilledAndOutOfMemory) {
    Machine m;
    Host& h = m.host;
    const uint16_t a = h.AllocateArray(100);  // 7 paragraphs
    EXPECT_EQ(a, 0x1000);
    m.memory.poke(AddressSpace::linear(a, 5), 0x55);
    const uint16_t b = h.AllocateArray(16);
    EXPECT_EQ(b, 0x1007);
    const uint16_t c = h.AllocateArray(21402);
    EXPECT_EQ(c, 0x1008);
    h.FreeArray(a);
    // The freed hole takes a block that fits and comes back zero-filled.
    const uint16_t d = h.AllocateArray(112);
    EXPECT_EQ(d, 0x1000);
    EXPECT_EQ(m.memory.peek(AddressSpace::linear(d, 5)), 0);
    // REDIM frees the old block first.
    const uint16_t e = h.ReallocateArray(d, 50);
    EXPECT_EQ(e, 0x1000);
    EXPECT_EQ(ErrorCode([&] { h.AllocateArray(0x90000); }), kOutOfMemory);
    EXPECT_EQ(ErrorCode([&] { h.AllocateArray(0xFFFFFFFFu); }), kOutOfMemory);
    const uint16_t rest = h.AllocateArray(uint32_t(0xA000 - 0x1008 - 0x53A) * 16);
    EXPECT_EQ(rest, 0x1008 + 0x53A);
    EXPECT_EQ(ErrorCode([&] { h.AllocateArray(16 * 4); }), kOutOfMemory);
    EXPECT_EQ(h.AllocateArray(16 * 3), 0x1004);
}

}  // namespace
}  // namespace dorven::platform

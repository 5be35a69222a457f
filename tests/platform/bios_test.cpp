#include "platform/bios.hpp"

#include <gtest/gtest.h>

#include "platform/adapter.hpp"
#include "platform/address_space.hpp"

namespace dorven::platform {
namespace {

struct Rig {
    Adapter adapter;
    AddressSpace memory{adapter};
    Bios bios{memory};

    uint16_t vectorOffset() const { return memory.peek16(0x010C); }
    uint16_t vectorSegment() const { return memory.peek16(0x010E); }
    uint16_t height() const { return memory.peek16(0x0485); }
    uint8_t rowsLessOne() const { return memory.peek(0x0484); }
    Registers call(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0x003C) {
        Registers in, out;
        in.ax = ax;
        in.bx = bx;
        in.cx = cx;
        in.dx = dx;
        bios.interrupt(0x10, in, out);
        return out;
    }
};

TEST(Bios, StartsWithTheFourteenLineFontInstalled) {
    Rig r;
    EXPECT_EQ(r.vectorSegment(), 0xC000);
    EXPECT_EQ(r.vectorOffset(), 0x2000);
    EXPECT_EQ(r.height(), 14);
    EXPECT_EQ(r.bios.fontHeight(), 14);
    EXPECT_EQ(r.bios.fontSegment(), 0xC000);
    EXPECT_EQ(r.bios.fontOffset(), 0x2000);
}

TEST(Bios, RomFontsSitInTheVideoBiosArea) {
    Rig r;
    struct Where {
        int height;
        uint16_t offset;
    };
    for (const Where w : {Where{8, 0x1000}, Where{14, 0x2000}, Where{16, 0x3000}}) {
        const codepage::RomFont& f = BuiltInRomFont(w.height);
        ASSERT_EQ(f.glyphs.size(), 256u * w.height);
        for (size_t b = 0; b < f.glyphs.size(); ++b)
            ASSERT_EQ(r.memory.peek(AddressSpace::linear(0xC000, uint16_t(w.offset + b))), f.glyphs[b])
                << "height " << w.height << " byte " << b;
    }
}

TEST(Bios, FontServicesSetVectorHeightAndRows) {
    struct Case {
        uint16_t ax;
        uint16_t offset;
        uint16_t height;
    };
    const Case cases[] = {{0x1123, 0x1000, 8}, {0x1122, 0x2000, 14}, {0x1124, 0x3000, 16}};
    for (const Case& c : cases) {
        Rig r;
        r.memory.poke(0x0484, 0);
        const Registers out = r.call(c.ax);
        EXPECT_EQ(r.vectorSegment(), 0xC000) << std::hex << c.ax;
        EXPECT_EQ(r.vectorOffset(), c.offset) << std::hex << c.ax;
        EXPECT_EQ(r.height(), c.height) << std::hex << c.ax;
        EXPECT_EQ(r.rowsLessOne(), 0x3C - 1) << "BL = 0: DL gives the rows";
        EXPECT_EQ(out.ax, c.ax);
        EXPECT_EQ(out.dx, 0x003C);
    }
}

TEST(Bios, UserTableFromEsBp) {
    Rig r;
    Registers in, out;
    in.ax = 0x1121;
    in.es = 0x1234;
    in.bp = 0x0056;
    in.cx = 14;
    in.bx = 0;
    in.dx = 0x003C;
    r.bios.interrupt(0x10, in, out);
    EXPECT_EQ(r.vectorSegment(), 0x1234);
    EXPECT_EQ(r.vectorOffset(), 0x0056);
    EXPECT_EQ(r.height(), 14);
    EXPECT_EQ(r.rowsLessOne(), 59);
    // The library reads glyphs through the vector: they are the caller's bytes.
    r.memory.poke(AddressSpace::linear(0x1234, 0x0056 + 'A' * 14), 0x5A);
    EXPECT_EQ(r.memory.read8(r.bios.fontSegment(), uint16_t(r.bios.fontOffset() + 'A' * 14)), 0x5A);
    // Selecting a ROM font again points back into the ROM.
    r.call(0x1122);
    EXPECT_EQ(r.vectorSegment(), 0xC000);
    EXPECT_EQ(r.vectorOffset(), 0x2000);
}

TEST(Bios, RowCodesInBl) {
    struct Case {
        uint8_t bl;
        uint8_t rowsLessOne;
    };
    for (const Case c : {Case{1, 13}, Case{2, 24}, Case{3, 42}}) {
        Rig r;
        r.call(0x1123, c.bl, 0, 0x0000);
        EXPECT_EQ(r.rowsLessOne(), c.rowsLessOne) << int(c.bl);
    }
}

TEST(Bios, OtherCallsChangeNothing) {
    Rig r;
    r.call(0x1123);
    const uint16_t off = r.vectorOffset(), seg = r.vectorSegment(), h = r.height();
    for (uint16_t ax : {0x1120, 0x1125, 0x1130, 0x1100, 0x1023, 0x0F00, 0x0007}) {
        r.call(ax);
        EXPECT_EQ(r.vectorOffset(), off) << std::hex << ax;
        EXPECT_EQ(r.vectorSegment(), seg) << std::hex << ax;
        EXPECT_EQ(r.height(), h) << std::hex << ax;
    }
    Registers in, out;
    in.ax = 0x1124;
    r.bios.interrupt(0x13, in, out);  // not the video BIOS
    EXPECT_EQ(r.height(), h);
    EXPECT_EQ(r.adapter.counters().accesses(), 0u) << "font services are no bus traffic";
}

TEST(Bios, ModeSetThroughInt10) {
    Rig r;
    r.adapter.setPacked(0, 0xFFFFFFFF);
    r.call(0x0012);
    EXPECT_EQ(r.adapter.mode().number, 12);
    EXPECT_EQ(r.adapter.packed(0), 0u);
    EXPECT_EQ(r.height(), 16);
    EXPECT_EQ(r.rowsLessOne(), 29);
    r.call(0x000D);  // 320 x 200: not a mode of this adapter
    EXPECT_EQ(r.adapter.mode().number, 12);
}

TEST(Bios, FontForEachMode) {
    struct Case {
        int mode;
        uint16_t height;
    };
    const Case cases[] = {{8, 8}, {9, 14}, {10, 14}, {11, 16}, {12, 16}, {0, 16}};
    for (const Case& c : cases) {
        Rig r;
        r.call(0x1121, 0, 99, 0x003C);  // an odd height, to see it replaced
        r.bios.selectFontForMode(c.mode);
        EXPECT_EQ(r.height(), c.height) << "mode " << c.mode;
        EXPECT_EQ(r.vectorSegment(), 0xC000) << "mode " << c.mode;
    }
    Rig r;
    r.bios.selectRomFont(8);
    r.bios.selectFontForMode(7);
    r.bios.selectRomFont(12);
    EXPECT_EQ(r.height(), 8) << "unknown modes and heights leave the font";
}

TEST(Bios, ReplacedRomFontTakesItsPlace) {
    Rig r;
    codepage::RomFont f{16, std::vector<uint8_t>(256 * 16, 0xAA)};
    r.bios.replaceRomFont(f);
    EXPECT_EQ(r.memory.peek(AddressSpace::linear(0xC000, 0x3000)), 0xAA);
    EXPECT_EQ(r.memory.peek(AddressSpace::linear(0xC000, 0x3FFF)), 0xAA);
    EXPECT_EQ(r.bios.romFont(16).glyphs, f.glyphs);
    EXPECT_EQ(r.memory.peek(AddressSpace::linear(0xC000, 0x2000 + 'A' * 14 + 5)),
              BuiltInRomFont(14).glyphs['A' * 14 + 5]);
    r.bios.install();
    EXPECT_EQ(r.memory.peek(AddressSpace::linear(0xC000, 0x3000)), 0xAA) << "kept on reinstall";
    // Fonts of other heights, or short ones, would overrun their slot.
    r.bios.replaceRomFont(codepage::RomFont{12, std::vector<uint8_t>(256 * 12, 0x55)});
    r.bios.replaceRomFont(codepage::RomFont{8, std::vector<uint8_t>(100, 0x55)});
    EXPECT_EQ(r.bios.romFont(8).glyphs, BuiltInRomFont(8).glyphs);
    EXPECT_TRUE(r.bios.romFont(12).glyphs.empty());
}

}  // namespace
}  // namespace dorven::platform

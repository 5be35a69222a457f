// The video BIOS as the library uses it: INT 10h AX = 1121h..1124h (graphics
// font services), the INT 43h vector at 0000:010Ch, the font height word at
// 0040:0085 and the three ROM fonts in the video BIOS area. All of it lives in
// the address space, so a program can point the vector at its own table.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "codepage/rom_font.hpp"

namespace dorven::platform {

class AddressSpace;

// The register record of a software interrupt call.
struct Registers {
    uint16_t ax = 0, bx = 0, cx = 0, dx = 0, bp = 0, si = 0, di = 0, flags = 0, ds = 0, es = 0;
};

// The built-in fonts, made at build time from the committed console fonts.
const codepage::RomFont& BuiltInRomFont(int height);

class Bios {
public:
    // Where the ROM fonts sit: C000:xxxx.
    static constexpr uint16_t kRomSegment = 0xC000;
    static constexpr uint16_t kFont8Offset = 0x1000;
    static constexpr uint16_t kFont14Offset = 0x2000;
    static constexpr uint16_t kFont16Offset = 0x3000;
    static constexpr uint32_t kInt43Vector = 0x010C;
    static constexpr uint32_t kFontHeightWord = 0x0485;  // 0040:0085
    static constexpr uint32_t kTextRowsByte = 0x0484;    // 0040:0084, rows - 1

    explicit Bios(AddressSpace& memory);

    // Copies the ROM fonts into the ROM area (at start-up, or after a
    // replacement font was loaded) and selects the 8 x 14 font.
    void install();
    void replaceRomFont(const codepage::RomFont& font);  // by its height: 8, 14 or 16

    // INT n with the register record; only INT 10h does anything: AX = 1121h
    // to 1124h (graphics fonts, with the rows byte from BL and DL) and AH = 00h
    // (mode set by the BIOS's numbers 03h, 0Eh, 0Fh, 10h, 11h, 12h, with the
    // mode's font). The record comes back unchanged.
    void interrupt(uint8_t number, const Registers& in, Registers& out);

    // Who carries out a mode set by our mode numbers: the machine hands it to
    // the host, so the viewport, the cursor and the front end follow. Without
    // one the BIOS sets the adapter's mode and the font itself.
    void setModeSetter(std::function<void(int mode)> setter) { modeSetter_ = std::move(setter); }

    // The font a graphics mode starts with: 8 lines in mode 8, 14 in 9 and
    // 10, 16 in 11 and 12.
    void selectFontForMode(int mode);
    void selectRomFont(int height);  // 8, 14 or 16

    // The ROM font of a height as installed (8, 14 or 16; else an empty font).
    const codepage::RomFont& romFont(int height) const;

    uint16_t fontHeight() const;
    uint16_t fontSegment() const;
    uint16_t fontOffset() const;

private:
    AddressSpace& memory_;
    codepage::RomFont fonts_[3];
    std::function<void(int)> modeSetter_;
};

}  // namespace dorven::platform

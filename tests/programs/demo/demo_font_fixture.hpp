// A demo with DataBuffer allocated and a demo font of its own in it: every
// glyph row differs from the ROM font's, so a glyph drawn from the wrong font
// shows. The rows come from a small hash of the code and the row.
#pragma once

#include <array>

#include "platform/address_space.hpp"
#include "programs/demo/demo_font.hpp"
#include "tests/programs/demo/text_demo_fixture.hpp"

namespace dorven::demo::testing {

class DemoFontFixture : public DemoFixture {
protected:
    void startWithFont(int mode = 9) {
        startIn(mode);
        d.dataBufferSegment = m.host.AllocateArray(Demo::kDataBufferBytes);
        m.host.setDataBuffer(d.dataBufferSegment, Demo::kDataBufferWords);
        for (int code = 0; code < 256; ++code)
            for (int r = 0; r < kDemoFontHeight; ++r) SetDemoFontRow(d, code, r, testRow(code, r));
    }

    static uint8_t testRow(int code, int r) {
        uint32_t h = uint32_t(code) * 2654435761u ^ uint32_t(r + 1) * 40503u;
        h ^= h >> 13;
        uint8_t v = uint8_t(h * 0x9E37u >> 8);
        // Never a ROM row, never blank: each row tells the fonts apart.
        for (int tries = 0; (v == romRow(14, uint8_t(code), r) || v == 0) && tries < 8; ++tries) v = uint8_t(v * 5 + 1);
        return v;
    }

    std::array<uint8_t, 14> fontRows(int code) {
        std::array<uint8_t, 14> rows{};
        for (int r = 0; r < 14; ++r) rows[size_t(r)] = DemoFontRow(d, code, r);
        return rows;
    }

    // A cell of `rows` at (x, y): each pixel `set` or `clear` by its bit;
    // clear < 0 checks only the pixels that are on (a transparent background).
    void expectCell(const std::array<uint8_t, 14>& rows, int x, int y, int set, int clear, int firstRow = 0,
                    int lastRow = 13) {
        static const char digits[] = "0123456789ABCDEF";
        for (int r = firstRow; r <= lastRow; ++r) {
            std::string want, got;
            for (int c = 0; c < 8; ++c) {
                const bool on = (rows[size_t(r)] >> (7 - c)) & 1;
                const int p = px(x + c, y + r) & 15;
                want += on ? digits[set & 15] : clear < 0 ? '.' : digits[clear & 15];
                got += on || clear >= 0 ? digits[p] : '.';
            }
            ASSERT_EQ(got, want) << "row " << r << " of the cell at " << x << "," << y;
        }
    }
};

}  // namespace dorven::demo::testing

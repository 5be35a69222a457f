// The sample line by key script: typed (Tab from the table, Enter, the
// characters, Enter or Esc), it shows each character by the glyph the font's
// charset gives it, cut to the whole glyphs that fit, and stays when another
// font opens.
#include <functional>
#include <map>

#include "platform/bios.hpp"
#include "tests/programs/fonted/editor_fixture.hpp"
#include "tests/programs/fonted/sample_line.hpp"

namespace dorven::fonted::testing {
namespace {

class PreviewTest : public EditorFixture {
protected:
    using Check = std::function<void(const platform::Frame&)>;
    void add(const Keys& more) { keys.insert(keys.end(), more.begin(), more.end()); }
    // `check` sees the screen as it is when the next key added arrives.
    void then(Check check) { checks[keys.size()] = std::move(check); }
    void play(const std::string& file = "", int mode = 12) {
        size_t ran = 0;
        console.beforeKey = [&](size_t k) {
            if (const auto c = checks.find(k); c != checks.end()) {
                c->second(frame());
                ++ran;
            }
        };
        run(keys, file, mode);
        EXPECT_EQ(ran, checks.size());
    }
    void expectSample(const platform::Frame& f, const EditorLayout& l, const fonts::Font& font,
                      const std::vector<long>& glyphs) {
        EXPECT_EQ(SampleDifference(f.pixels, f.width, l, font, glyphs), "");
    }
    // The cursor's bar is the bottom two rows of cell `cell`, nothing above.
    static void expectCursorAt(const platform::Frame& f, const EditorLayout& l, const fonts::Font& font, int cell) {
        const int x0 = l.sampleX + cell * font.width;
        for (int y = 0; y < font.height; ++y)
            for (int x = x0; x < x0 + font.width; ++x)
                EXPECT_EQ(f.pixels[size_t((l.sampleY + y) * f.width + x)] != 0, y >= font.height - 2)
                    << "cell " << cell << " at " << x << "," << y;
    }
    fonts::Font romFont(int height) const {
        fonts::Font font = fonts::MakeBlankFont(8, height, 256, fonts::FontFormat::Raw);
        font.bits = m->bios.romFont(height).glyphs;
        return font;
    }

    Keys keys;
    std::map<size_t, Check> checks;
};

// Glyph g is filed under U+00FF - g, so no character is at its own
// position: 'A' is glyph 190, é (82h on the keyboard, U+00E9) glyph 22; the
// box line (C4h, U+2500) has none.
TEST_F(PreviewTest, TypedCharactersShowTheGlyphsTheUnicodeTableGives) {
    fonts::Font font = PatternFont(8, 16, 256);
    font.hasUnicodeTable = true;
    font.unicode.resize(256);
    for (size_t g = 0; g < 256; ++g) font.unicode[g].values = {char32_t(255 - g)};
    Save("font.psf", font);
    const EditorLayout l = LayoutFor(480, 8, 16, 256);

    add(Join({kEdit, {kTab, kEnter, Ch('A'), Ch(char(0x82)), Ch(char(0xC4)), Ch('A')}}));
    then([&](const platform::Frame& f) { expectCursorAt(f, l, font, 4); });
    add({kEnter});
    then([&](const platform::Frame& f) { expectSample(f, l, font, {190, 22, -1, 190}); });
    add(Join({{kEsc, kEsc}, kQuit}));
    play("font.psf");
}

// Typed in the ROM 8 x 16 font, changed and dropped by Esc, kept through
// System's 8 x 8 font, then emptied: the pangram again.
TEST_F(PreviewTest, EnterKeepsEscDropsAndTheTextOutlastsTheFont) {
    const fonts::Font rom16 = romFont(16), rom8 = romFont(8);
    const EditorLayout l16 = LayoutFor(480, 8, 16, 256), l8 = LayoutFor(480, 8, 8, 256);
    const std::string pangram = "The quick brown fox jumps over the lazy dog. 0123456789 (!?)";

    then([&](const platform::Frame& f) { expectSample(f, l16, rom16, ByPosition(pangram, 77)); });
    add(Join({kEdit, {kTab, kEnter}, Typed("Hix"), {kBackspace, kEnter}}));
    then([&](const platform::Frame& f) { expectSample(f, l16, rom16, ByPosition("Hi", 77)); });
    add(Join({{kEnter}, Typed("!!"), {kEsc}}));
    then([&](const platform::Frame& f) { expectSample(f, l16, rom16, ByPosition("Hi", 77)); });
    add(Join({{kEsc, kEsc}, kSystem, {Ch('1')}, kEdit}));
    then([&](const platform::Frame& f) { expectSample(f, l8, rom8, ByPosition("Hi", 77)); });
    add({kTab, kEnter, kBackspace, kBackspace, kEnter});
    then([&](const platform::Frame& f) { expectSample(f, l8, rom8, ByPosition(pangram, 77)); });
    add(Join({{kUp, kEsc}, kQuit}));
    play();
}

// 60 characters in a font of 16-pixel glyphs: while typed, the last 37 and
// the cursor; kept, the first 38, and nothing between them and the frame.
TEST_F(PreviewTest, SixteenPixelGlyphsAreCutToTheWholeOnesThatFit) {
    const fonts::Font font = PatternFont(16, 16, 256);
    Save("wide.psf", font);
    const EditorLayout l = LayoutFor(480, 16, 16, 256);
    ASSERT_EQ(l.sampleGlyphs, 38);
    std::string text;
    for (int i = 0; i < 60; ++i) text += char('A' + i);

    add(Join({kEdit, {kTab, kEnter}, Typed(text)}));
    then([&](const platform::Frame& f) {
        // The first cell that differs is the cursor's, checked by itself.
        const std::vector<long> tail = ByPosition(text.substr(60 - 37), 37);
        EXPECT_EQ(SampleDifference(f.pixels, f.width, l, font, tail).rfind("cell 37 ", 0), 0u);
        expectCursorAt(f, l, font, 37);
    });
    add({kEnter, kEsc});
    then([&](const platform::Frame& f) {
        expectSample(f, l, font, ByPosition(text, 38));
        for (int y = l.sampleY - 2; y <= l.sampleY + 17; ++y) {
            for (int x = l.sampleX + 38 * 16; x <= 638; ++x)
                EXPECT_EQ(f.pixels[size_t(y * f.width + x)], 0) << x << "," << y;
            EXPECT_NE(f.pixels[size_t(y * f.width + 639)], 0) << "the screen's frame at " << y;
        }
    });
    add(Join({{kEsc}, kQuit}));
    play("wide.psf");
}

}  // namespace
}  // namespace dorven::fonted::testing

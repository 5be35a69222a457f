// The custom character sets screen: type styles, patterns, big letters,
// application symbols and alternate alphabets, all from the demo font in
// DataBuffer, under captions in the ROM 8 x 14 font.
#include <string>

#include "lib/dorven.hpp"
#include "platform/host_strings.hpp"
#include "programs/demo/demo_font.hpp"
#include "programs/demo/furniture.hpp"
#include "programs/demo/screens/screens.hpp"

namespace dorven::demo {

namespace {

using lib::kVideoSegment;
constexpr int16_t kTransparent = 16;

// Codes first..last as one string.
std::string Codes(int first, int last) {
    std::string s;
    for (int c = first; c <= last; ++c) s += char(c);
    return s;
}

void Caption(Demo& d, std::string_view text, int y, int colour) {
    lib::DPRINT(d.m, text, 24, int16_t(y), int16_t(colour), 0);
}

void Captions(Demo& d) {
    Caption(d, "Just a few of the infinite font possibilites:", 104, d.ColorGreen);
    Caption(d, "Make Your Own Custom Patterns:", 163, d.ColorWhite);
    Caption(d, "Combine the custom characters to display big", 190, d.ColorCyan);
    Caption(d, "letters much faster than they could be drawn", 204, d.ColorCyan);
    Caption(d, "Develop custom application sets: ", 230, d.ColorRed);
    Caption(d, "Develop alternate alphabet sets:", 258, d.ColorRed);
}

void Char(Demo& d, int code, int x, int y, int colour) {
    lib::DCHAR(d.m, int16_t(code), int16_t(x), int16_t(y), int16_t(colour), kTransparent, 0, kVideoSegment);
}

void TypeStyles(Demo& d) {
    for (int h = 1; h <= 5; ++h) Char(d, 167 + h, 10 * h + 14, 130, d.ColorBrown);
    lib::DPRINT(d.m, Codes(173, 178), 104, 131, d.ColorBrightWhite, 0);
    lib::DPRINT(d.m, Codes(179, 185), 200, 131, d.ColorLightRed, 0);
    lib::DPRINT(d.m, Codes(198, 203) + " " + Codes(204, 207), 296, 133, d.ColorYellow, 0);
    lib::DPRINT(d.m, "789:;<=>?", 416, 133, d.ColorLightBlue, 0);
    // A narrow face: cells 6 pixels apart, overlapping by 2.
    static constexpr int kNarrow[15] = {186, 32, 187, 188, 189, 32, 190, 191, 192, 193, 32, 194, 195, 196, 197};
    for (int r = 1; r <= 15; ++r) Char(d, kNarrow[r - 1], 6 * r + 518, 137, d.ColorBrightWhite);
}

void BigLetters(Demo& d) {
    d.host.RestoreData("CustomCharacterData");
    for (int i = 0; i < 10; ++i) {
        const int code = d.host.ReadInteger();
        const int x = d.host.ReadInteger();
        const int y = d.host.ReadInteger();
        Char(d, code, x, y, d.ColorCyan);
    }
}

void Patterns(Demo& d) {
    for (int r = 1; r <= 12; ++r) Char(d, 211 + r, 11 * r + 262, 163, d.ColorWhite);
}

void ApplicationSymbols(Demo& d) {
    using platform::CharString;
    const std::string s = "*%%%%!" + CharString(34) + "#" + CharString(34) + "#$%%%%-%%%%.///0%%%+";
    lib::DPRINT(d.m, s, 300, 230, d.ColorWhite, kTransparent);
}

// Five alphabets of 26; the last two lines overlap by two rows, the later
// one's background over the earlier one's bottom.
void Alphabets(Demo& d) {
    using platform::CharString;
    auto line = [&](const std::string& text, int y) {
        lib::DPRINT(d.m, text, 296, int16_t(y), d.ColorGreen, kTransparent);
    };
    line("@ABCDEFGHIJKLMNOPQRSTUVWXY", 258);
    line("Z[\\]^_`abcdefghijklmnopqrs", 272);
    line("tuvwxyz{|}~" + CharString(127) + Codes(128, 141), 286);
    line(Codes(142, 167), 300);
    line(Codes(230, 255), 312);
}

}  // namespace

void CustomCharactersScreen(Demo& d) {
    ShowPrompt(d, d.PreparingNotice);
    d.host.RestoreData("FontPage1Data");
    ShowInfoPage(d);
    ClearDemoPanel(d);
    lib::DFONT(d.m, 14);
    Captions(d);
    SelectDemoFont(d);
    TypeStyles(d);
    BigLetters(d);
    Patterns(d);
    ApplicationSymbols(d);
    Alphabets(d);
    // The prompt's sized text leaves the ROM 8 x 14 font current.
    PromptNextScreen(d);
}

}  // namespace dorven::demo

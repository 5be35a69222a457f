// The text effects and rotation screen: turned labels and strings, and the
// effects a caller builds from single DCHAR draws (spacing, bold, shadow,
// hollow, slant, superscript, subscript, italic), then three sizes in a line.
#include <string>

#include "lib/dorven.hpp"
#include "platform/host_strings.hpp"
#include "programs/demo/furniture.hpp"
#include "programs/demo/screens/screens.hpp"

namespace dorven::demo {

namespace {

using lib::kVideoSegment;
using platform::CharCode;
using platform::Substring;

void Rotate(Demo& d, std::string_view text, int length, int x, int y, int foreground, int rotation) {
    lib::DROTATE(d.m, text, int16_t(length), int16_t(x), int16_t(y), int16_t(foreground), lib::kTransparent,
                 int16_t(rotation), 0, kVideoSegment);
}

// A square of labels: upright on top, upside down below, and the two side
// columns stacked one turned character at a time.
void DrawRotatedLabels(Demo& d) {
    lib::DSIZEDTEXT(d.m, "ROTATE TEXT STRINGS", 350, 110, d.ColorYellow, lib::kTransparent, 16);
    Rotate(d, "000 DEGREES", 0, 366, 140, d.ColorLightBlue, 0);
    Rotate(d, "SEERGED 081", 0, 366, 230, d.ColorGreen, 2);
    for (int i = 1; i <= 11; ++i) {
        Rotate(d, Substring("SEERGED 090", i, 32767), 1, 354, 8 * i + 136, d.ColorCyan, 1);
        Rotate(d, Substring("270 DEGREES", i, 32767), 1, 460, 8 * i + 136, d.ColorRed, 3);
    }
    lib::DFONT(d.m, 8);
    lib::DROTATE(d.m, "ROTATE STRING OR JUST CHARACTERS", 0, 352, 254, d.ColorGreen, 0, 1, 0, kVideoSegment);
}

void DrawTextBox(Demo& d) {
    lib::DFONT(d.m, 14);
    const int16_t foreground = d.ScreenMode == 10 ? d.ColorBlack : d.ColorBlue;
    const char* const lines[] = {
        " Rotate Will Display Text at Any    ",
        " X, Y Location, In Fore- and Back-  ",
        " Ground Colors, with All Size Fonts ",
    };
    for (int k = 0; k < 3; ++k)
        lib::DTEXT(d.m, lines[k], 0, 336, int16_t(276 + 14 * k), foreground, d.ColorWhite, 0, 0, kVideoSegment);
}

// Character i (from 1) of a text as DCHAR takes it.
int16_t CodeAt(std::string_view text, int i) { return int16_t(CharCode(Substring(text, i, 1))); }

void Char(Demo& d, int code, int x, int y, int colour, int mode = 0) {
    lib::DCHAR(d.m, int16_t(code), int16_t(x), int16_t(y), int16_t(colour), lib::kTransparent, int16_t(mode),
               kVideoSegment);
}

// One draw per character: x = pitch * i + start.
void Spaced(Demo& d, std::string_view text, int count, int pitch, int start, int y, int colour) {
    for (int i = 1; i <= count; ++i) Char(d, CodeAt(text, i), pitch * i + start, y, colour);
}

void DrawEffects(Demo& d) {
    Spaced(d, "Scrunched     ", 14, 7, 20, 120, d.ColorGreen);
    Spaced(d, "More Scrunched", 14, 6, 144, 120, d.ColorGreen);
    Spaced(d, "Stretched     ", 14, 9, 19, 141, 12);
    Spaced(d, "More Stretched", 14, 10, 140, 141, 12);
    for (int i = 1; i <= 5; ++i) {  // bold: a second copy one pixel right
        const int c = CodeAt("Thick", i);
        Char(d, c, 9 * i + 18, 162, d.ColorWhite);
        Char(d, c, 9 * i + 19, 162, d.ColorWhite);
    }
    for (int i = 1; i <= 7; ++i) {  // a second copy one pixel down
        const int c = CodeAt("Thinner", i);
        Char(d, c, 9 * i + 140, 161, 7);
        Char(d, c, 9 * i + 140, 162, 7);
    }
    for (int i = 1; i <= 7; ++i) Char(d, CodeAt("Slanted", i), 10 * i + 20, 182 + i, 7);
    for (int i = 1; i <= 6; ++i) {  // a red edge one pixel left of white text
        const int c = CodeAt("SHADOW", i);
        Char(d, c, 9 * i + 95, 205, d.ColorRed);
        Char(d, c, 9 * i + 96, 205, d.ColorWhite);
    }
    for (int i = 1; i <= 6; ++i) {  // XOR of a shifted copy leaves the outline
        const int c = CodeAt("HOLLOW", i);
        Char(d, c, 9 * i + 170, 218, d.ColorWhite, 0);
        Char(d, c, 9 * i + 171, 218, d.ColorWhite, 3);
    }
    Spaced(d, "Superscript - March 3rd", 21, 9, 20, 240, d.ColorWhite);
    Char(d, 114, 218, 235, d.ColorGreen);
    Char(d, 100, 227, 235, d.ColorGreen);
    Spaced(d, "Subscript - X  + Y ", 18, 9, 38, 260, d.ColorWhite);
    Char(d, 109, 164, 264, d.ColorGreen);
    Char(d, 110, 210, 264, d.ColorGreen);
    for (int i = 1; i <= 12; ++i) {  // black over green one pixel left: right edges stay
        const int c = CodeAt("Even ITALIC!", i);
        Char(d, c, 10 * i + 61, 283, d.ColorGreen);
        Char(d, c, 10 * i + 60, 283, d.ColorBlack);
    }
}

// Three sizes in one line, bottoms close together.
void DrawMixedSizes(Demo& d) {
    lib::DSIZEDTEXT(d.m, "Combine", 24, 305, d.ColorCyan, lib::kTransparent, 16);
    lib::DSIZEDTEXT(d.m, "Different Size", 88, 306, d.ColorCyan, lib::kTransparent, 14);
    lib::DFONT(d.m, 8);
    lib::DPRINT(d.m, "Fonts", 208, 310, d.ColorCyan, lib::kTransparent);
}

}  // namespace

void TextEffectsScreen(Demo& d) {
    ShowPrompt(d, d.PreparingNotice);
    d.host.RestoreData("CharacterPage2Data");
    ShowInfoPage(d);
    ClearDemoPanel(d);
    DrawRotatedLabels(d);
    DrawTextBox(d);
    DrawEffects(d);
    DrawMixedSizes(d);
    PromptNextScreen(d);
}

}  // namespace dorven::demo

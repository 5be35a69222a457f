// The text features screen: every colour pair, the four combination modes
// over coloured bars, text at any pixel position and the three ROM font
// sizes side by side.
#include <string>

#include "lib/dorven.hpp"
#include "programs/demo/furniture.hpp"
#include "programs/demo/screens/screens.hpp"

namespace dorven::demo {

namespace {

using lib::kVideoSegment;

// Whole string, no flags: every line of this screen is drawn that way.
void Text(Demo& d, std::string_view text, int x, int y, int foreground, int background, int mode) {
    lib::DTEXT(d.m, text, 0, int16_t(x), int16_t(y), int16_t(foreground), int16_t(background), int16_t(mode), 0,
               kVideoSegment);
}

// Fifteen bars in colours 1..15 inside a red outline, for the modes to
// combine with.
void DrawColourBars(Demo& d) {
    d.host.SetFirstPoint(445, 120);
    d.host.SetSecondPoint(623, 247);
    d.host.DrawLine(d.ColorRed, Host::kBox);
    for (int i = 1; i <= 15; ++i) {
        d.host.SetFirstPoint(12 * i + 433, 120);
        d.host.SetSecondPoint(11, 127, true);
        d.host.DrawLine(i, Host::kFilledBox);
    }
}

void DrawModesOverBars(Demo& d) {
    lib::DFONT(d.m, 16);
    Text(d, " WITH DORVEN YOU CAN: ", 448, 122, 0, d.ColorWhite, 0);
    Text(d, "XOR XOR XOR XOR XOR", 460, 142, d.ColorYellow, 16, 3);
    Text(d, "AND AND AND AND AND", 460, 164, d.ColorRed, 16, 1);
    Text(d, "OR OR OR OR OR OR OR", 460, 186, d.ColorWhite, 16, 2);
    Text(d, "SET SET SET SET SET", 460, 208, d.ColorBlue, 16, 0);
    Text(d, " BACKGROUND TOO! ", 470, 230, d.ColorBrightWhite, d.ColorGray, 3);
}

// Columns are backgrounds, rows foregrounds: each cell shows its background's
// hexadecimal digit (invisible where both are the same).
void DrawColourTable(Demo& d) {
    lib::DFONT(d.m, 8);
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (int b = 0; b < 16; ++b) {
        const std::string cell = std::string(" ") + kDigits[b] + " ";
        for (int f = 0; f < 16; ++f) Text(d, cell, 24 * b + 10, 8 * f + 120, f, b, 0);
    }
}

void DrawCascade(Demo& d) {
    for (int i = 1; i <= 15; ++i) Text(d, "Display text at any X, Y location ", 4 * i + 10, 4 * i + 250, i, 16, 0);
}

void DrawFontSizes(Demo& d) {
    lib::DSIZEDTEXT(d.m, "Use with any size system font:", 376, 255, d.ColorYellow, 16, 14);
    lib::DSIZEDTEXT(d.m, "16 x 9 CHARACTER FONTS", 376, 270, d.ColorRed, 16, 16);
    lib::DSIZEDTEXT(d.m, "14 x 8 CHARACTER FONTS", 376, 285, d.ColorGreen, 16, 14);
    lib::DSIZEDTEXT(d.m, " 8 x 8 CHARACTER FONTS", 377, 303, 9, 16, 8);
}

}  // namespace

void TextFeaturesScreen(Demo& d) {
    d.host.RestoreData("CharacterPage1Data");
    ShowInfoPage(d);
    ClearDemoPanel(d);
    ShowPrompt(d, d.PreparingNotice);
    Text(d, "Display text in all foreground/background colors in EGA/VGA graphics modes!", 20, 103, d.ColorYellow, 16,
         0);
    DrawColourBars(d);
    DrawModesOverBars(d);
    DrawColourTable(d);
    DrawCascade(d);
    DrawFontSizes(d);
    PromptNextScreen(d);
}

}  // namespace dorven::demo

// The text a program has put on the screen, as strings with their places,
// for those who cannot see the picture (a screen reader on the web page).
// Kept per screen: a mode set or a clear of the whole screen empties it, a
// clear of the viewport drops the strings that begin in it, a string drawn
// where another began replaces it, and the screen's scrolling moves them.
// The host's text and the library's text routines note what they draw; the
// front ends read it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace dorven::platform {

class ScreenText {
public:
    // A string of CP437 bytes whose first cell's top left is x, y.
    void note(int x, int y, std::string_view text);
    void clear();
    // Drops the strings that begin inside x1..x2, y1..y2.
    void clearArea(int x1, int y1, int x2, int y2);
    // The screen moved up by `lines` pixels: strings that leave it go.
    void scroll(int lines);

    // The screen's lines in UTF-8, top to bottom, each line's strings left to
    // right and apart by a space, one line a row of text ('\n' between).
    std::string text() const;
    // Changes with every change of the text.
    uint64_t serial() const { return serial_; }

private:
    struct Drawn {
        std::string text;
        uint64_t order = 0;
    };
    // Keyed by y, then x: the order lines are read in.
    std::map<std::pair<int, int>, Drawn> strings_;
    uint64_t serial_ = 0;
    uint64_t next_ = 0;
};

}  // namespace dorven::platform

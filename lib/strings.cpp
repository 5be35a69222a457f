// DPRINT and DTEXT: strings of the current font, one cell every 8 pixels.
#include "lib/dorven.hpp"
#include "lib/text_cell.hpp"

namespace dorven::lib {

namespace {

// NUL counts as blank too, so zero-padded text is trimmed like space-padded text.
constexpr bool Blank(char c) { return c == ' ' || c == '\0'; }

// Case flags touch only the glyph code, and only the ASCII letters.
constexpr uint8_t ApplyCase(uint8_t code, int flags) {
    if ((flags & kLowerCase) && code >= 'A' && code <= 'Z') code = uint8_t(code + 32);
    // Runs on the result of the line above, so with both flags set upper case wins: 'A' (65)
    // becomes 97, then 65 again.
    if ((flags & kUpperCase) && code >= 'a' && code <= 'z') code = uint8_t(code - 32);
    return code;
}

}  // namespace

void DPRINT(Machine& m, std::string_view text, int16_t x, int16_t y, int16_t foreground, int16_t background) {
    detail::SetUpTextRegisters(m, 0);
    detail::PrintString(m, text, x, y, foreground, background);
    detail::RestTextRegisters(m);
    m.screenText.note(x, y, text);
}

void DTEXT(Machine& m, std::string_view text, int16_t length, int16_t x, int16_t y, int16_t foreground,
           int16_t background, int16_t mode, int16_t flags, uint16_t videoSegment) {
    detail::SetUpTextRegisters(m, mode);
    // A length of 0 takes the whole text, a negative one nothing.
    std::string_view drawn = detail::Leading(text, length);
    if (!drawn.empty() && x >= 0 && y >= 0) {
        if (flags & kDropTrailingBlanks)
            while (!drawn.empty() && Blank(drawn.back())) drawn.remove_suffix(1);
        // Dropped leading blanks take no cells: the first character left is drawn at x itself.
        if (flags & kDropLeadingBlanks)
            while (!drawn.empty() && Blank(drawn.front())) drawn.remove_prefix(1);
        detail::CellWriter writer(m, videoSegment, x, foreground, background, true);
        uint16_t address = detail::CellAddress(x, y);
        for (const char c : drawn) {
            writer.glyph(address, detail::CurrentFont(m), ApplyCase(uint8_t(c), flags));
            // One byte is 8 pixels, so the shift the writer took from x holds for every cell.
            address = uint16_t(address + 1);
        }
        // Notes the trimmed text before any case change.
        m.screenText.note(x, y, drawn);
    }
    detail::RestTextRegisters(m);
}

}  // namespace dorven::lib

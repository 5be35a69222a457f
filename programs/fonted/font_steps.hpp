// The editor's undo for changes to the whole font (its glyph count, its
// cell, its Unicode values): the font before and after each, kept here and
// named in the undo history by a change of glyph glyph_editing::kWholeFont
// whose bytes are the step's number. The oldest steps go when they hold more
// than a budget, so a history of changes to a large font stays bounded; such
// a step can no longer be taken back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "fonts/font.hpp"
#include "glyph_editing/undo_history.hpp"

namespace dorven::fonted {

class FontSteps {
public:
    // The fonts of all the steps kept take at most about this many bytes.
    static constexpr size_t kBudget = size_t(64) << 20;

    // A step from `before` to `after`: the change to record in the history.
    glyph_editing::GlyphChange record(fonts::Font before, fonts::Font after);
    // The font a recorded change takes back to (`undo`) or makes again, or
    // nullptr when the step is gone.
    const fonts::Font* font(const glyph_editing::GlyphChange& change, bool undo) const;
    void clear();

private:
    struct Step {
        fonts::Font before, after;
        size_t bytes = 0;
    };
    std::map<uint64_t, Step> steps_;
    uint64_t next_ = 0;
    size_t bytes_ = 0;
};

// What Save compares beyond the glyphs' bits to know whether a font has
// changes: its cell, its table and codes.
struct FontOutline {
    int width = 0, height = 0;
    bool hasUnicodeTable = false;
    std::vector<fonts::GlyphUnicode> unicode;
    std::vector<int32_t> codes;
};
FontOutline OutlineOf(const fonts::Font& font);
bool SameOutline(const fonts::Font& font, const FontOutline& outline);

}  // namespace dorven::fonted

#include "tools/font_import.hpp"

#include "fonts/font_files.hpp"
#include "fonts/rom_font.hpp"
#include "tools/demo_font.hpp"
#include "tools/tool_error.hpp"

namespace dorven::tools {

std::vector<uint8_t> ImportDemoFont(const std::string& path) {
    fonts::Font font;
    std::string error;
    if (!fonts::LoadFont(path, font, error)) throw InputError(error);
    codepage::RomFont rom;
    if (!fonts::ToRomFont(font, kDemoFontRows, rom, error)) throw InputError(path + ": " + error);
    return rom.glyphs;
}

}  // namespace dorven::tools

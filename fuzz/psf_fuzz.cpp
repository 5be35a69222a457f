// A user's font file, gzip-compressed or plain, through the loader the
// --rom-font options use: read, detect the format, parse, and put in code
// page 437 order; and a font that parses is written back in every format.
#include <cstdint>
#include <string>

#include "fonts/font_files.hpp"
#include "fonts/rom_font.hpp"
#include "fuzz/fuzz_scratch.hpp"

using namespace dorven;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteScratch("font.psf", data, size);
    {  // one height an input: the file is read once
        static const int kHeights[] = {8, 14, 16};
        codepage::RomFont font;
        std::string error;
        fonts::LoadRomFont(path, kHeights[size % 3], font, error);
    }
    fonts::Font parsed;
    std::string error;
    if (fonts::DecodeFont({data, size}, parsed, error)) {
        std::vector<uint8_t> out;
        for (auto format :
             {fonts::FontFormat::Psf1, fonts::FontFormat::Psf2, fonts::FontFormat::Raw, fonts::FontFormat::Bdf})
            fonts::EncodeFont(parsed, format, out, error);
    }
    return 0;
}

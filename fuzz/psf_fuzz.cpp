// A user's font file, gzip-compressed or plain, through the loader the
// --rom-font options use: read, parse, and put in code page 437 order.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_scratch.hpp"
#include "platform/bios.hpp"
#include "platform/psf_font.hpp"

using namespace dorven;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteScratch("font.psf", data, size);
    {  // one height an input: the file is read once
        static const int kHeights[] = {8, 14, 16};
        platform::RomFont font;
        std::string error;
        platform::LoadPsfRomFont(path, kHeights[size % 3], font, error);
    }
    platform::PsfFont parsed;
    std::string error;
    if (platform::ParsePsf({data, size}, parsed, error)) {
        const platform::PsfFont* fonts[] = {&parsed};
        platform::RomFont out;
        std::vector<uint8_t> missing;
        platform::PutInCp437Order(fonts, parsed.height, out, missing);
    }
    return 0;
}

// dorven-fontc convert: a font file to another format, through the font
// library, the formats chosen by the names.
#pragma once

#include <string>
#include <vector>

namespace dorven::tools {

enum class PsfVersion { ByName, One, Two };

// Reads `input` (PSF, BDF, PCF, raw; gzip or not) and writes `output` in
// the format its name asks for (.psf/.psfu, .bdf, .raw/.fnt/.rom/.fNN; .gz
// on any compresses), `version` choosing the PSF version. Returns the
// warnings of the console check for a PSF output and the reader's note.
// Throws InputError naming the file and the reason (the output naming the
// input among them).
std::vector<std::string> ConvertFont(const std::string& input, const std::string& output, PsfVersion version);

}  // namespace dorven::tools

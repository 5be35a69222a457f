/*
 * Decodes one font file into a font in memory, lets the output's name pick the format it is
 * encoded in, and writes the result. Both names and the chosen PSF version are checked before
 * encoding, and the write comes last, so a refusal leaves an existing output as it was. Warnings
 * are returned rather than printed.
 */
#include "tools/font_convert.hpp"

#include "fonts/font_files.hpp"
#include "tools/file_bytes.hpp"
#include "tools/tool_error.hpp"

namespace dorven::tools {

std::vector<std::string> ConvertFont(const std::string& input, const std::string& output, PsfVersion version) {
    // Read as the tools read, so that the output may not replace it.
    const std::vector<uint8_t> bytes = ReadFileBytes(input, fonts::kMaxFontFileBytes);
    fonts::Font font;
    std::string error;
    if (!fonts::DecodeFont(bytes, font, error)) throw InputError(input + ": " + error);
    if (!fonts::NameFitsFont(output, font, error)) throw InputError("cannot write " + output + ": " + error);
    fonts::FontFormat format = fonts::FormatForName(output, font);
    const bool psf = format == fonts::FontFormat::Psf1 || format == fonts::FontFormat::Psf2;
    if (version != PsfVersion::ByName && !psf)
        throw InputError(output + ": --psf1 and --psf2 are for a PSF file (.psf, .psfu)");
    // An explicit version overrides what the name picked. The check above has let only PSF names
    // through, so `psf` still holds for the new format, and the console check below judges the
    // version that is written.
    if (version == PsfVersion::One) format = fonts::FontFormat::Psf1;
    if (version == PsfVersion::Two) format = fonts::FontFormat::Psf2;
    std::vector<std::string> notes;
    if (!font.note.empty()) notes.push_back(input + ": " + font.note);
    if (psf)
        for (const std::string& w : fonts::CheckConsoleFont(font, format)) notes.push_back(output + ": " + w);
    std::vector<uint8_t> out;
    if (!fonts::EncodeFont(font, format, out, error)) throw InputError("cannot write " + output + ": " + error);
    if (fonts::CompressedName(output)) out = fonts::Compress(out);
    WriteFileBytes(output, out);
    return notes;
}

}  // namespace dorven::tools

// Saving goes through the atomic file helper: a failed save keeps the old
// file.
#include "files/atomic_file.hpp"
#include "files/printable.hpp"
#include "fonts/font_files.hpp"

namespace dorven::fonts {

bool SaveFont(const std::string& path, const Font& font, std::string& error) {
    std::vector<uint8_t> bytes;
    std::string why;
    if (!NameFitsFont(path, font, why) || !EncodeFont(font, FormatForName(path, font), bytes, why)) {
        error = "cannot write " + files::Printable(path) + ": " + why;
        return false;
    }
    if (CompressedName(path)) bytes = Compress(bytes);
    return files::WriteFileAtomically(path, bytes, error);
}

}  // namespace dorven::fonts

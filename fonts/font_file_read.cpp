// Font files on disk: only regular files are read (a FIFO or a device
// would block or never end), and no more than a font's worth of them.
#include "files/capped_read.hpp"
#include "files/printable.hpp"
#include "fonts/font_files.hpp"

namespace dorven::fonts {

bool ReadFontFileBytes(const std::string& path, std::vector<uint8_t>& out, std::string& error) {
    const files::ReadResult r = files::ReadCappedFile(path, kMaxFontFileBytes, out);
    switch (r.failure) {
    case files::ReadFailure::None: return true;
    case files::ReadFailure::CannotOpen: error = "cannot open: " + r.reason; break;
    case files::ReadFailure::Folder: error = "a folder, not a font file"; break;
    case files::ReadFailure::NotRegular: error = "not a regular file"; break;
    case files::ReadFailure::CannotRead: error = "cannot read: " + r.reason; break;
    case files::ReadFailure::TooBig:
        error = "too big for a font (over " + std::to_string(kMaxFontFileBytes >> 20) + " MiB)";
        break;
    }
    return false;
}

bool LoadFont(const std::string& path, Font& out, std::string& error) {
    std::vector<uint8_t> bytes;
    std::string why;
    if (!ReadFontFileBytes(path, bytes, why) || !DecodeFont(bytes, out, why)) {
        error = files::Printable(path) + ": " + why;
        return false;
    }
    return true;
}

}  // namespace dorven::fonts

/*
 * Computes the checksum that identifies a frame and keeps the table of expected checksums as
 * tab-separated text. The writer puts comment lines first, then the header, then the rows; the
 * reader skips comments and blank lines and insists on that same header before it takes a row.
 * Both sides share the header constant, so a change of columns makes older tables fail to read.
 */
#include "tests/golden/golden_table.hpp"

#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace dorven::golden {

namespace {

const char* const kHeader = "mode\tstart\tsnapshot\twidth\theight\tcrc32";

}  // namespace

uint32_t FrameCrc(const IndexedImage& image) {
    unsigned char size[8];
    // Shifting the bytes out keeps the checksum the same on any machine's byte order: width 640
    // (0x280) gives 80 02 00 00.
    for (int i = 0; i < 4; ++i) {
        size[i] = static_cast<unsigned char>(static_cast<uint32_t>(image.width) >> (8 * i));
        size[4 + i] = static_cast<unsigned char>(static_cast<uint32_t>(image.height) >> (8 * i));
    }
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, size, sizeof size);
    crc = crc32_z(crc, image.pixels.data(), image.pixels.size());
    return static_cast<uint32_t>(crc);
}

std::string CrcText(uint32_t crc) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", crc);
    return text;
}

bool ReadFrameTable(const std::string& path, std::vector<FrameRow>& rows, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "no golden table at " + path + " (make it with ./dev golden)";
        return false;
    }
    rows.clear();
    std::string line;
    int number = 0;
    bool header = false;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        if (!header) {
            // The match is exact, so a header with spaces for tabs or a trailing carriage return
            // is refused.
            if (line != kHeader) {
                error = path + ":" + std::to_string(number) + ": expected the header " + kHeader;
                return false;
            }
            header = true;
            continue;
        }
        std::istringstream fields(line);
        FrameRow row;
        std::string crc;
        // Fields split at any white space, so neither start nor snapshot may contain a space.
        // Checking for eight lower-case hex digits first means stoul below cannot throw or
        // overflow.
        if (!(fields >> row.mode >> row.start >> row.snapshot >> row.width >> row.height >> crc) || crc.size() != 8 ||
            crc.find_first_not_of("0123456789abcdef") != std::string::npos) {
            error = path + ":" + std::to_string(number) + ": not a row of " + kHeader;
            return false;
        }
        row.crc = static_cast<uint32_t>(std::stoul(crc, nullptr, 16));
        rows.push_back(row);
    }
    return true;
}

bool WriteFrameTable(const std::string& path, const std::vector<FrameRow>& rows, std::string& error) {
    std::ofstream out(path, std::ios::trunc);
    out << "# Golden frames: every snapshot of the headless tour in every mode and title\n"
           "# background. crc32 covers width, height and the pixels' palette indices;\n"
           "# frames/<crc32>.png is the picture. Regenerate with ./dev golden (see README).\n"
        << kHeader << "\n";
    for (const FrameRow& r : rows)
        out << r.mode << '\t' << r.start << '\t' << r.snapshot << '\t' << r.width << '\t' << r.height << '\t'
            << CrcText(r.crc) << '\n';
    // Flushing before the check brings out write errors that would otherwise stay hidden in the
    // buffer until the stream closes.
    out.flush();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::string ReferencePicturePath(const std::string& framesDir, uint32_t crc) {
    return framesDir + "/" + CrcText(crc) + ".png";
}

}  // namespace dorven::golden

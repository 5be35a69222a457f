// gzip images in memory for the browser build, where no zlib library is to
// be had: inflating by stb_image (the tool chain ships it prebuilt, see
// frontend/web/zlib), into a buffer of at most kMaxFontFileBytes, so a gzip
// bomb stops there. Written files are gzip with stored (uncompressed)
// deflate blocks, which every gzip reader takes.
#ifdef __EMSCRIPTEN__
#include <array>

#include "fonts/font_files.hpp"

extern "C" int stbi_zlib_decode_noheader_buffer(char* obuffer, int olen, const char* ibuffer, int ilen);

namespace dorven::fonts {

namespace {

bool IsGzip(std::span<const uint8_t> b) { return b.size() >= 2 && b[0] == 0x1F && b[1] == 0x8B; }

// Where a member's deflate data starts (after the optional fields), 0 when
// the header is damaged.
size_t DataStart(std::span<const uint8_t> in) {
    if (in.size() < 18 || in[2] != 8) return 0;  // 8: deflate
    const unsigned flags = in[3];
    size_t at = 10;
    if (flags & 4) {  // FEXTRA
        if (at + 2 > in.size()) return 0;
        at += 2 + (in[at] | (size_t(in[at + 1]) << 8));
    }
    for (unsigned bit : {8u, 16u})  // FNAME, FCOMMENT: zero-terminated
        if (flags & bit) {
            while (at < in.size() && in[at] != 0) ++at;
            ++at;
        }
    if (flags & 2) at += 2;  // FHCRC
    return at + 8 <= in.size() ? at : 0;
}

uint32_t Crc32(std::span<const uint8_t> bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (uint8_t b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

}  // namespace

// The first member only: stb_image does not say where its data ends.
bool Decompress(std::span<const uint8_t> bytes, std::vector<uint8_t>& out, bool& compressed, std::string& error) {
    compressed = IsGzip(bytes);
    if (!compressed) {
        out.assign(bytes.begin(), bytes.end());
        return true;
    }
    const size_t start = DataStart(bytes);
    if (start == 0) {
        error = "damaged compressed data (its header)";
        return false;
    }
    std::vector<uint8_t> result(kMaxFontFileBytes);
    const int n = stbi_zlib_decode_noheader_buffer(reinterpret_cast<char*>(result.data()), int(result.size()),
                                                   reinterpret_cast<const char*>(bytes.data() + start),
                                                   int(bytes.size() - start));
    if (n < 0) {
        error = "damaged compressed data, or it expands to more than " + std::to_string(kMaxFontFileBytes >> 20) +
                " MiB: too big for a font";
        return false;
    }
    result.resize(size_t(n));
    out = std::move(result);
    return true;
}

std::vector<uint8_t> Compress(std::span<const uint8_t> bytes) {
    std::vector<uint8_t> out = {0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 0xFF};  // no name, no time, unknown OS
    size_t at = 0;
    do {
        const size_t n = std::min<size_t>(65535, bytes.size() - at);
        const bool last = at + n == bytes.size();
        out.push_back(last ? 1 : 0);  // BFINAL, BTYPE 00: stored
        out.push_back(uint8_t(n));
        out.push_back(uint8_t(n >> 8));
        out.push_back(uint8_t(~n));
        out.push_back(uint8_t(~n >> 8));
        out.insert(out.end(), bytes.begin() + long(at), bytes.begin() + long(at + n));
        at += n;
    } while (at < bytes.size());
    Put32(out, Crc32(bytes));
    Put32(out, uint32_t(bytes.size()));
    return out;
}

}  // namespace dorven::fonts
#endif

// gzip images in memory for the browser build, which has no zlib: the
// inflating is stb_image's, which the tool chain ships prebuilt, into a
// buffer of the largest size allowed (so a bomb stops there); the CRC and
// length of the member are checked here. Compressing writes stored deflate
// blocks: a valid gzip file, not a smaller one. One member only.
#ifdef __EMSCRIPTEN__
#include <array>
#include <string>

#include "fonts/font_files.hpp"

extern "C" int stbi_zlib_decode_noheader_buffer(char* obuffer, int olen, const char* ibuffer, int ilen);

namespace dorven::fonts {

namespace {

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

uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Where the deflate data of the member starts, 0 when the header is damaged.
size_t DataStart(std::span<const uint8_t> in) {
    if (in.size() < 18 || in[2] != 8) return 0;  // 8: deflate
    const unsigned flags = in[3];
    size_t at = 10;
    if (flags & 4) {  // FEXTRA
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

}  // namespace

bool Decompress(std::span<const uint8_t> bytes, std::vector<uint8_t>& out, bool& compressed, std::string& error) {
    compressed = bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B;
    if (!compressed) {
        out.assign(bytes.begin(), bytes.end());
        return true;
    }
    const size_t start = DataStart(bytes);
    if (start == 0) {
        error = "damaged compressed data";
        return false;
    }
    std::vector<uint8_t> result(kMaxFontFileBytes + 1);
    const int n = stbi_zlib_decode_noheader_buffer(reinterpret_cast<char*>(result.data()), int(result.size()),
                                                   reinterpret_cast<const char*>(bytes.data() + start),
                                                   int(bytes.size() - start - 8));
    if (n < 0) {
        error =
            "damaged compressed data, or it expands to more than " + std::to_string(kMaxFontFileBytes >> 20) + " MiB";
        return false;
    }
    if (size_t(n) > kMaxFontFileBytes) {
        error = "it expands to more than " + std::to_string(kMaxFontFileBytes >> 20) + " MiB: too big for a font";
        return false;
    }
    result.resize(size_t(n));
    const uint8_t* tail = bytes.data() + bytes.size() - 8;
    if (Le32(tail) != Crc32(result) || Le32(tail + 4) != uint32_t(n)) {
        error = "damaged compressed data (its check sum is wrong, or it holds more than one member)";
        return false;
    }
    out = std::move(result);
    return true;
}

std::vector<uint8_t> Compress(std::span<const uint8_t> bytes) {
    std::vector<uint8_t> out = {0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 0xFF};
    size_t at = 0;
    do {
        const size_t n = std::min<size_t>(bytes.size() - at, 65535);
        const bool last = at + n == bytes.size();
        out.insert(out.end(), {uint8_t(last ? 1 : 0), uint8_t(n), uint8_t(n >> 8), uint8_t(~n), uint8_t(~n >> 8)});
        out.insert(out.end(), bytes.begin() + long(at), bytes.begin() + long(at + n));
        at += n;
    } while (at < bytes.size());
    for (uint32_t v : {Crc32(bytes), uint32_t(bytes.size())})
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    return out;
}

}  // namespace dorven::fonts

#endif  // __EMSCRIPTEN__

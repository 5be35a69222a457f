// gzip images in memory for the browser build, which has no zlib: the
// inflating is stb_image's, which the tool chain ships prebuilt, into a
// buffer of the largest size allowed (so a bomb stops there); the CRC and
// length of each member are checked here. Every member is read, and zeros
// after the last are padding, as native. Compressing writes stored deflate
// blocks: a valid gzip file, not a smaller one.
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

bool IsGzip(std::span<const uint8_t> b) { return b.size() >= 2 && b[0] == 0x1F && b[1] == 0x8B; }

// Tapes and some tools pad a file to their block size with zeros: the
// padding after the last member is no member, and gzip takes it so.
bool OnlyZeros(std::span<const uint8_t> b) {
    for (uint8_t c : b)
        if (c != 0) return false;
    return true;
}

// The inflater does not say where the deflate data ended: the member's
// trailer is the first place after `start` that holds the CRC and length of
// what it gave, and after which comes the end, padding or another member.
// Where that trailer ends, 0 when there is none.
size_t TrailerEnd(std::span<const uint8_t> member, size_t start, std::span<const uint8_t> inflated) {
    const uint32_t crc = Crc32(inflated), length = uint32_t(inflated.size());
    for (size_t at = start; at + 8 <= member.size(); ++at) {
        if (Le32(member.data() + at) != crc || Le32(member.data() + at + 4) != length) continue;
        const std::span<const uint8_t> after = member.subspan(at + 8);
        if (after.empty() || after[0] == 0 || IsGzip(after)) return at + 8;
    }
    return 0;
}

}  // namespace

bool Decompress(std::span<const uint8_t> bytes, std::vector<uint8_t>& out, bool& compressed, std::string& error) {
    compressed = IsGzip(bytes);
    if (!compressed) {
        out.assign(bytes.begin(), bytes.end());
        return true;
    }
    // One buffer for every member, so that many small members cost no more
    // than one big one.
    std::vector<uint8_t> result(kMaxFontFileBytes + 1);
    size_t total = 0, pos = 0;
    while (pos < bytes.size()) {
        const std::span<const uint8_t> rest = bytes.subspan(pos);
        if (pos > 0 && OnlyZeros(rest)) break;
        if (!IsGzip(rest)) {
            error = "damaged compressed data (something other than gzip after its end)";
            return false;
        }
        const size_t start = DataStart(rest);
        if (start == 0) {
            error = "damaged compressed data";
            return false;
        }
        // The inflater stops at the member's last block, whatever follows it.
        const int n = stbi_zlib_decode_noheader_buffer(
            reinterpret_cast<char*>(result.data() + total), int(result.size() - total),
            reinterpret_cast<const char*>(rest.data() + start), int(rest.size() - start));
        if (n < 0) {
            error = "damaged compressed data, or it expands to more than " + std::to_string(kMaxFontFileBytes >> 20) +
                    " MiB";
            return false;
        }
        if (total + size_t(n) > kMaxFontFileBytes) {
            error = "it expands to more than " + std::to_string(kMaxFontFileBytes >> 20) + " MiB: too big for a font";
            return false;
        }
        const size_t end = TrailerEnd(rest, start, std::span<const uint8_t>(result.data() + total, size_t(n)));
        if (end == 0) {
            error = "damaged compressed data (its check sum is wrong, or it ends early)";
            return false;
        }
        total += size_t(n);
        pos += end;
    }
    result.resize(total);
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

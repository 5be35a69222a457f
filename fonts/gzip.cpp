// gzip images in memory, with zlib. The expansion is capped: a few
// kilobytes of compressed zeros can claim gigabytes. (The browser build has
// no zlib: gzip_web.cpp.)
#ifndef __EMSCRIPTEN__
#include <zlib.h>

#include "fonts/font_files.hpp"

namespace dorven::fonts {

namespace {

bool IsGzip(std::span<const uint8_t> b) { return b.size() >= 2 && b[0] == 0x1F && b[1] == 0x8B; }

// Tapes and some tools pad a file to their block size with zeros: the
// padding after the last member is no member, and gzip takes it so.
bool OnlyZeros(std::span<const uint8_t> b) {
    for (uint8_t c : b)
        if (c != 0) return false;
    return true;
}

}  // namespace

bool Decompress(std::span<const uint8_t> bytes, std::vector<uint8_t>& out, bool& compressed, std::string& error) {
    compressed = IsGzip(bytes);
    if (!compressed) {
        out.assign(bytes.begin(), bytes.end());
        return true;
    }
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) {
        error = "out of memory";
        return false;
    }
    std::vector<uint8_t> result;
    uint8_t buf[16384];
    size_t pos = 0;
    bool ok = true;
    // One member after another, as gzip writes concatenated files.
    while (ok && pos < bytes.size()) {
        if (pos > 0 && OnlyZeros(bytes.subspan(pos))) break;
        if (!IsGzip(bytes.subspan(pos))) {
            error = "damaged compressed data (something other than gzip after its end)";
            ok = false;
            break;
        }
        inflateReset(&z);
        int rc = Z_OK;
        z.next_in = const_cast<Bytef*>(bytes.data() + pos);
        z.avail_in = uInt(bytes.size() - pos);
        while (rc != Z_STREAM_END) {
            z.next_out = buf;
            z.avail_out = sizeof buf;
            rc = inflate(&z, Z_NO_FLUSH);
            if (rc != Z_OK && rc != Z_STREAM_END) {
                error = rc == Z_MEM_ERROR ? "out of memory"
                        : z.avail_in == 0 ? "damaged compressed data (it ends early)"
                                          : "damaged compressed data";
                ok = false;
                break;
            }
            const size_t n = sizeof buf - z.avail_out;
            if (result.size() + n > kMaxFontFileBytes) {
                error =
                    "it expands to more than " + std::to_string(kMaxFontFileBytes >> 20) + " MiB: too big for a font";
                ok = false;
                break;
            }
            result.insert(result.end(), buf, buf + n);
            if (rc == Z_OK && n == 0 && z.avail_in == 0) {
                error = "damaged compressed data (it ends early)";
                ok = false;
                break;
            }
        }
        pos = bytes.size() - z.avail_in;
    }
    inflateEnd(&z);
    if (ok) out = std::move(result);
    return ok;
}

std::vector<uint8_t> Compress(std::span<const uint8_t> bytes) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // Asked for after deflateInit2 because the bound depends on the settings chosen there, the
    // gzip wrapper included. It lets a single deflate call finish the work.
    std::vector<uint8_t> out(deflateBound(&z, uLong(bytes.size())));
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = uInt(bytes.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);  // the bound leaves room for all of it
    // The bound is usually larger than the result, so the unused tail is cut off.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

}  // namespace dorven::fonts

#endif  // __EMSCRIPTEN__

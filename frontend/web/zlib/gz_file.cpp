// gzopen and friends over stb_image's inflate: the file is read and
// decompressed whole when it is opened (console fonts are small).
#include "zlib.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" char* stbi_zlib_decode_noheader_malloc(const char* buffer, int len, int* outlen);

struct gzFile_s {
    std::vector<unsigned char> data;
    size_t at = 0;
    int error = Z_OK;
};

namespace {

constexpr size_t kMaxFileBytes = 16u << 20;  // far beyond any font

// Where the deflate data of a gzip member starts, 0 when the header is damaged.
size_t GzipDataStart(const std::vector<unsigned char>& in) {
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
    return at < in.size() ? at : 0;
}

bool Inflate(gzFile_s& f, const std::vector<unsigned char>& in) {
    const size_t start = GzipDataStart(in);
    if (start == 0) return false;
    int length = 0;
    char* out = stbi_zlib_decode_noheader_malloc(reinterpret_cast<const char*>(in.data() + start),
                                                 int(in.size() - start), &length);
    if (!out) return false;
    f.data.assign(out, out + length);
    std::free(out);
    return true;
}

}  // namespace

extern "C" gzFile gzopen(const char* path, const char* mode) {
    if (!path || !mode || std::strchr(mode, 'w') || std::strchr(mode, 'a')) return nullptr;
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return nullptr;
    std::vector<unsigned char> in;
    unsigned char buf[16384];
    size_t n;
    bool tooBig = false;
    while ((n = std::fread(buf, 1, sizeof buf, file)) > 0) {
        in.insert(in.end(), buf, buf + n);
        if (in.size() > kMaxFileBytes) {
            tooBig = true;
            break;
        }
    }
    const bool readError = std::ferror(file) != 0;
    std::fclose(file);
    auto* f = new gzFile_s;
    if (readError) {
        f->error = Z_ERRNO;
    } else if (in.size() >= 2 && in[0] == 0x1F && in[1] == 0x8B) {
        if (!Inflate(*f, in)) f->error = Z_DATA_ERROR;
    } else {
        f->data = std::move(in);
    }
    if (tooBig) f->data.resize(kMaxFileBytes + 1);  // the caller's own limit tells
    return f;
}

extern "C" int gzread(gzFile f, void* buf, unsigned len) {
    if (!f || f->error == Z_ERRNO) return -1;
    const size_t n = std::min<size_t>(len, f->data.size() - f->at);
    std::memcpy(buf, f->data.data() + f->at, n);
    f->at += n;
    return int(n);
}

extern "C" const char* gzerror(gzFile f, int* errnum) {
    const int code = f ? f->error : Z_ERRNO;
    if (errnum) *errnum = code;
    switch (code) {
    case Z_OK: return "";
    case Z_ERRNO: return "read error";
    default: return "damaged compressed data";
    }
}

extern "C" int gzclose(gzFile f) {
    delete f;
    return Z_OK;
}

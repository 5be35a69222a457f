#include "png/indexed_png.hpp"

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "files/atomic_file.hpp"

namespace dorven::png {

namespace {

// Most significant byte first, as PNG stores its numbers. It does not grow the vector: out must
// already hold at + 4 bytes.
void PutBig32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = uint8_t(v >> 24);
    out[at + 1] = uint8_t(v >> 16);
    out[at + 2] = uint8_t(v >> 8);
    out[at + 3] = uint8_t(v);
}

// The simplified API writes no pHYs chunk, so it goes in by hand, right after
// IHDR (the 8-byte signature and IHDR's 25 bytes), where it may stand.
void InsertPhys(std::vector<uint8_t>& png, uint32_t across, uint32_t down) {
    constexpr size_t kAfterIhdr = 8 + 25;
    // Length, type, nine data bytes and CRC, 21 bytes in all. The data is two 4-byte densities and
    // a unit byte.
    std::vector<uint8_t> chunk(4 + 4 + 9 + 4);
    PutBig32(chunk, 0, 9);
    std::memcpy(&chunk[4], "pHYs", 4);
    PutBig32(chunk, 8, across);
    PutBig32(chunk, 12, down);
    chunk[16] = 0;  // unit unknown: an aspect ratio only
    // A chunk's CRC covers its type and data but not its length, so it runs over 13 bytes from
    // offset 4 and lands at 4 + 4 + 9 = 17.
    PutBig32(chunk, 17, uint32_t(crc32(0, &chunk[4], 4 + 9)));
    png.insert(png.begin() + long(kAfterIhdr), chunk.begin(), chunk.end());
}

}  // namespace

bool EncodeIndexedPng(const IndexedPicture& picture, std::vector<uint8_t>& out, std::string& error) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != size_t(picture.width) * size_t(picture.height)) {
        error = "empty picture";
        return false;
    }
    if (picture.palette.empty() || picture.palette.size() > 16) {
        error = "a palette of 1 to 16 colours is needed";
        return false;
    }
    // RGB entries, or RGBA ones when an index is transparent.
    const bool clear = picture.transparent >= 0 && size_t(picture.transparent) < picture.palette.size();
    const size_t entry = clear ? 4 : 3;
    uint8_t colourMap[16 * 4];
    for (size_t c = 0; c < picture.palette.size(); ++c) {
        colourMap[c * entry] = uint8_t(picture.palette[c] >> 16);
        colourMap[c * entry + 1] = uint8_t(picture.palette[c] >> 8);
        colourMap[c * entry + 2] = uint8_t(picture.palette[c]);
        if (clear) colourMap[c * entry + 3] = int(c) == picture.transparent ? 0 : 255;
    }
    for (uint8_t v : picture.pixels)
        if (v >= picture.palette.size()) {
            error = "pixel value " + std::to_string(v) + " is not in the palette";
            return false;
        }

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(picture.width);
    image.height = png_uint_32(picture.height);
    image.format = clear ? PNG_FORMAT_RGBA_COLORMAP : PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = png_uint_32(picture.palette.size());
    // One compression, into room for the largest the picture can come to.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    out.resize(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, picture.pixels.data(), 0, colourMap)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    out.resize(size);
    if (picture.pixelsAcross && picture.pixelsDown) InsertPhys(out, picture.pixelsAcross, picture.pixelsDown);
    return true;
}

bool WriteIndexedPng(const std::string& path, const IndexedPicture& picture, std::string& error) {
    std::vector<uint8_t> bytes;
    std::string why;
    if (!EncodeIndexedPng(picture, bytes, why)) {
        error = "cannot write " + path + ": " + why;
        return false;
    }
    // Whole or not at all: a failed write leaves no partial picture.
    return files::WriteFileAtomically(path, bytes, error);
}

namespace {

// A view of the caller's bytes, which must outlive the decoding. at never passes size, so size -
// at cannot wrap.
struct MemoryReader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // A libpng read callback must deliver the full length or not return. png_error leaves through
    // OnReadError's jump, so the copy runs only when enough bytes remain.
    if (reader->size - reader->at < length) png_error(png, "the file ends early");
    std::memcpy(out, reader->data + reader->at, length);
    reader->at += length;
}

// libpng reports through these; the message is kept for the caller.
void OnReadError(png_structp png, png_const_charp message) {
    auto* why = static_cast<std::string*>(png_get_error_ptr(png));
    *why = why->empty() ? std::string(message) : *why + ": " + message;
    // An error handler must not return to libpng. The temporary strings of the statement above are
    // already destroyed, so the jump, which lands at the setjmp in DecodeRgba, skips no destructor
    // here.
    png_longjmp(png, 1);
}
// A limit is reported as a warning before the error it leads to.
void OnReadWarning(png_structp png, png_const_charp message) {
    auto* why = static_cast<std::string*>(png_get_error_ptr(png));
    // Other warnings are dropped. A kept warning W followed by an error E reaches the caller as
    // "W: E", so the words searched for here are still there when DecodePngAsRgba picks its
    // message.
    if (std::strstr(message, "limit") || std::strstr(message, "too large")) *why = message;
}

// The libpng part, kept free of C++ objects that a longjmp would skip: the
// vectors belong to the caller.
bool DecodeRgba(std::span<const uint8_t> file, png_uint_32 maxSide, png_uint_32& width, png_uint_32& height,
                std::vector<uint8_t>& rgba, std::vector<png_bytep>& rows, std::string& why) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &why, OnReadError, OnReadWarning);
    if (!png) {
        why = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    MemoryReader reader{file.data(), file.size()};
    if (!info || setjmp(png_jmpbuf(png))) {
        if (why.empty()) why = "out of memory";
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    png_set_user_limits(png, maxSide, maxSide);
    png_set_chunk_cache_max(png, 64);
    png_set_chunk_malloc_max(png, 1u << 20);
    png_set_read_fn(png, &reader, ReadFromMemory);
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    const int type = png_get_color_type(png, info);
    // A palette picture is read as its indices and expanded here, so that a
    // pixel naming a colour past the palette is refused (libpng would show
    // it as black).
    const bool indexed = type == PNG_COLOR_TYPE_PALETTE;
    png_colorp palette = nullptr;
    int paletteSize = 0;
    png_bytep alpha = nullptr;
    int alphas = 0;
    if (indexed) {
        png_get_PLTE(png, info, &palette, &paletteSize);
        png_get_tRNS(png, info, &alpha, &alphas, nullptr);
        png_set_packing(png);
    } else {
        png_set_expand(png);
        png_set_scale_16(png);
        if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
        if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
            png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * (indexed ? 1 : 4)) png_error(png, "unexpected pixel layout");
    rgba.assign(size_t(width) * height * 4, 0);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = rgba.data() + size_t(y) * width * 4;
    png_read_image(png, rows.data());
    // Each row's indices stand at its start: expanded from the end, so that
    // no index is overwritten before it is read.
    for (png_uint_32 y = 0; indexed && y < height; ++y) {
        png_bytep row = rows[y];
        for (png_uint_32 x = width; x-- > 0;) {
            const int index = row[x];
            if (index >= paletteSize) {
                why = "pixel " + std::to_string(x) + "," + std::to_string(y) + ": index " + std::to_string(index) +
                      " is past the palette of " + std::to_string(paletteSize) + " colours";
                png_destroy_read_struct(&png, &info, nullptr);
                return false;
            }
            row[x * 4] = palette[index].red;
            row[x * 4 + 1] = palette[index].green;
            row[x * 4 + 2] = palette[index].blue;
            row[x * 4 + 3] = index < alphas ? alpha[index] : 0xFF;
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

bool DecodePngAsRgba(std::span<const uint8_t> file, int maxSide, RgbaPicture& picture, std::string& error) {
    if (file.size() < 8 || png_sig_cmp(file.data(), 0, 8) != 0) {
        error = "not a readable PNG (no PNG signature)";
        return false;
    }
    // Every chunk must lie within the file: libpng would step through a
    // chunk it skips for as long as its length says, file or no file.
    for (size_t at = 8; at + 8 <= file.size();) {
        const size_t length =
            size_t(file[at]) << 24 | size_t(file[at + 1]) << 16 | size_t(file[at + 2]) << 8 | file[at + 3];
        const std::string type(file.begin() + long(at) + 4, file.begin() + long(at) + 8);
        // The first test guarantees that the second subtraction cannot wrap; the 4 is the CRC.
        // With 60 bytes and a chunk at 33, 19 follow its header: a length of 15 fits, 16 leaves
        // too little for the CRC.
        if (length > file.size() - at - 8 || file.size() - at - 8 - length < 4) {
            error = "not a readable PNG (chunk " + type + " of " + std::to_string(length) +
                    " bytes runs past the end of the file)";
            return false;
        }
        if (type == "IEND") break;
        // Length, type and CRC take 12 bytes: IHDR at 8 with 13 data bytes leads to 33.
        at += 12 + length;
    }
    png_uint_32 width = 0, height = 0;
    std::vector<uint8_t> rgba;
    std::vector<png_bytep> rows;
    std::string why;
    // A zero or negative maxSide becomes 1, since a negative one would turn into a huge unsigned
    // limit.
    const png_uint_32 side = png_uint_32(maxSide > 0 ? maxSide : 1);
    if (!DecodeRgba(file, side, width, height, rgba, rows, why)) {
        if (why.find("limit") != std::string::npos)
            error = "picture size out of range (1.." + std::to_string(maxSide) + " pixels each way: " + why + ")";
        else if (why.find("too large") != std::string::npos)
            error = "a chunk is too large (" + why + ")";
        else
            error = "not a readable PNG (" + why + ")";
        return false;
    }
    if (width == 0 || height == 0) {
        error = "picture size out of range (1.." + std::to_string(maxSide) + " pixels each way)";
        return false;
    }
    // Both sides passed a limit that came from an int, so they fit. picture is touched only on
    // success.
    picture.width = int(width);
    picture.height = int(height);
    picture.rgba = std::move(rgba);
    return true;
}

bool ReadPngAsRgba(const std::string& path, int maxSide, RgbaPicture& picture, std::string& error) {
    // Capped, so that a device or a wrong file cannot fill memory.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = std::string("cannot open: ") + std::strerror(errno);
        return false;
    }
    std::vector<uint8_t> bytes;
    uint8_t buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        // Tested before the append, so bytes never exceeds the cap; a file of exactly that size is
        // accepted.
        if (bytes.size() + n > kMaxPngFileBytes) {
            std::fclose(file);
            error = "too large for a picture (over " + std::to_string(kMaxPngFileBytes) + " bytes)";
            return false;
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    const bool failed = std::ferror(file);
    // Saved at once, because fclose may change errno.
    const int why = errno;
    std::fclose(file);
    if (failed) {
        error = std::string("cannot read: ") + std::strerror(why);
        return false;
    }
    return DecodePngAsRgba(bytes, maxSide, picture, error);
}

}  // namespace dorven::png

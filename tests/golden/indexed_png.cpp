/*
 * Reads and writes palette pictures with libpng: the row-level reader going in, the simplified
 * one-call API coming out. ReadIndexedPng owns the open file, the libpng structures and the
 * buffers, and lends them to Decode, the one place that libpng errors jump back to. The structures
 * are freed after Decode whatever its result, and the caller's image is replaced only on success.
 */
#include "tests/golden/indexed_png.hpp"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>

namespace dorven::golden {

namespace {

// unique_ptr calls its deleter for non-null pointers only, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

namespace {

// libpng reports errors by longjmp: everything that outlives one lives in
// the caller's frame, untouched by it.
bool Decode(png_structp png, png_infop info, std::FILE* file, IndexedImage& read, std::vector<png_bytep>& rows,
            bool& indexed) {
    // setjmp gives 0 when first called; an error in a later libpng call lands here again with a
    // non-zero value and ends the decoding. It must come before the first call that can fail.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_read_info(png, info);
    indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
    if (!indexed) return false;
    png_set_packing(png);  // one byte a pixel whatever the bit depth
    // Has to follow png_set_packing, so that libpng's row layout matches the buffer: ten 4-bit
    // pixels take 5 bytes in the file but 10 in memory.
    png_read_update_info(png, info);
    read.width = static_cast<int>(png_get_image_width(png, info));
    read.height = static_cast<int>(png_get_image_height(png, info));
    read.pixels.resize(static_cast<size_t>(read.width) * static_cast<size_t>(read.height));
    rows.resize(static_cast<size_t>(read.height));
    // The row pointers point into read.pixels, which must not be resized until the image is read.
    // At width 640, row 2 starts at index 1280.
    for (size_t y = 0; y < rows.size(); ++y) rows[y] = &read.pixels[y * static_cast<size_t>(read.width)];
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_colorp colours = nullptr;
    int count = 0;
    // The colours belong to info, so they are copied out before the caller destroys it. Red 0x12,
    // green 0x34, blue 0x56 become 0x123456.
    png_get_PLTE(png, info, &colours, &count);
    for (int i = 0; i < count; ++i)
        read.palette.push_back(static_cast<uint32_t>(colours[i].red) << 16 |
                               static_cast<uint32_t>(colours[i].green) << 8 | colours[i].blue);
    return true;
}

}  // namespace

bool ReadIndexedPng(const std::string& path, IndexedImage& image, std::string& error) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory reading " + path;
        return false;
    }
    IndexedImage read;
    std::vector<png_bytep> rows;
    // Starts true so that an error raised before the colour type is known is reported as damage,
    // not as the wrong kind of PNG.
    bool indexed = true;
    const bool ok = Decode(png, info, file.get(), read, rows, indexed);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) {
        error = indexed ? "damaged PNG " + path : path + " is not an indexed-colour PNG";
        return false;
    }
    image = std::move(read);
    return true;
}

bool WriteIndexedPng(const std::string& path, const IndexedImage& image, std::string& error) {
    if (image.palette.empty() || image.palette.size() > 256 ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) {
        error = "no picture to write to " + path;
        return false;
    }
    std::vector<png_byte> colourmap;
    for (uint32_t c : image.palette) {
        colourmap.push_back(static_cast<png_byte>(c >> 16));
        colourmap.push_back(static_cast<png_byte>(c >> 8));
        colourmap.push_back(static_cast<png_byte>(c));
    }
    png_image out{};
    out.version = PNG_IMAGE_VERSION;
    out.width = static_cast<png_uint_32>(image.width);
    out.height = static_cast<png_uint_32>(image.height);
    out.format = PNG_FORMAT_RGB_COLORMAP;
    out.colormap_entries = static_cast<png_uint_32>(image.palette.size());
    // A row stride of 0 means rows follow each other without gaps, as they do in pixels. The size
    // check above matters because libpng takes width * height bytes from the bare pointer.
    if (!png_image_write_to_file(&out, path.c_str(), 0, image.pixels.data(), 0, colourmap.data())) {
        error = "cannot write " + path + ": " + out.message;
        return false;
    }
    return true;
}

}  // namespace dorven::golden

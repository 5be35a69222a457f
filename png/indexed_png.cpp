#include "png/indexed_png.hpp"

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace dorven::png {

namespace {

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
    std::vector<uint8_t> chunk(4 + 4 + 9 + 4);
    PutBig32(chunk, 0, 9);
    std::memcpy(&chunk[4], "pHYs", 4);
    PutBig32(chunk, 8, across);
    PutBig32(chunk, 12, down);
    chunk[16] = 0;   // unit unknown: an aspect ratio only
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
    uint8_t colourMap[16 * 3];
    for (size_t c = 0; c < picture.palette.size(); ++c) {
        colourMap[c * 3] = uint8_t(picture.palette[c] >> 16);
        colourMap[c * 3 + 1] = uint8_t(picture.palette[c] >> 8);
        colourMap[c * 3 + 2] = uint8_t(picture.palette[c]);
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
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = png_uint_32(picture.palette.size());
    png_alloc_size_t size = 0;
    // The first call measures, the second writes.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, picture.pixels.data(), 0, colourMap)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    out.assign(size, 0);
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
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const int writeErrno = errno;
    if (std::fclose(file) != 0 || !written) {
        error = "cannot write " + path + ": " + std::strerror(written ? errno : writeErrno);
        return false;
    }
    return true;
}

bool ReadPngAsRgba(const std::string& path, int maxSide, RgbaPicture& picture, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = std::string("not a readable PNG (") + image.message + ")";
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    if (image.width == 0 || image.height == 0 || image.width > png_uint_32(maxSide) ||
        image.height > png_uint_32(maxSide)) {
        png_image_free(&image);
        error = "picture size out of range (1.." + std::to_string(maxSide) + " pixels each way)";
        return false;
    }
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        error = std::string("damaged PNG (") + image.message + ")";
        png_image_free(&image);
        return false;
    }
    picture.width = int(image.width);
    picture.height = int(image.height);
    picture.rgba = std::move(rgba);
    return true;
}

}  // namespace dorven::png

// What every example of the reference shares: a fresh machine in mode 12
// (640 x 480, square pixels, so a 4:3 crop is what the monitor showed), and
// the picture of one corner of the screen, enlarged so the pixels can be
// seen. An example is named after its file; it writes NAME.png (or
// NAME-VALUE.png, one for each value of a table) into the folder it is given:
//   NAME OUTPUT_FOLDER DATA_FOLDER
// DATA_FOLDER holds BINARY.BIN, where LoadDataFile(m, kDataFileName) finds it.
// Exit codes: 0 done, 1 a picture could not be written, 64 wrong arguments.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "lib/dorven.hpp"
#include "lib/screen_png.hpp"

namespace dorven::reference {

/// The corner shown: `width` pixels from (x, y), three quarters of that
/// high, each pixel `scale` times as wide and high in the picture.
struct Crop {
    int x = 0, y = 0;
    int width = 160;
    int scale = 4;
};

inline constexpr int kExampleMode = 12;

/// The crop of the screen, enlarged. False (with the reason) when the crop
/// leaves the screen or the file cannot be written.
inline bool WriteCrop(const lib::Machine& m, const Crop& crop, const std::string& path, std::string& error) {
    lib::Frame screen;
    lib::RenderFrame(m, screen);
    const int height = crop.width * 3 / 4;
    if (crop.x < 0 || crop.y < 0 || crop.width <= 0 || crop.scale <= 0 || crop.x + crop.width > screen.width ||
        crop.y + height > screen.height) {
        error = path + ": the crop leaves the " + std::to_string(screen.width) + " x " + std::to_string(screen.height) +
                " screen";
        return false;
    }
    lib::Frame out;
    out.mode = screen.mode;
    out.width = crop.width * crop.scale;
    out.height = height * crop.scale;
    out.pixels.resize(size_t(out.width) * size_t(out.height));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.pixels[size_t(y) * size_t(out.width) + size_t(x)] =
                screen.pixels[size_t(crop.y + y / crop.scale) * size_t(screen.width) + size_t(crop.x + x / crop.scale)];
    return lib::WritePng(out, path, error);
}

/// A fresh machine as every example starts: mode 12, BINARY.BIN's folder
/// as the data folder.
inline void StartMachine(lib::Machine& m, const std::string& dataFolder) {
    m.host.SetScreenMode(kExampleMode);
    m.host.setDataFolders({dataFolder});
}

inline std::string ExampleName(const char* argv0) { return std::filesystem::path(argv0).stem().string(); }

inline bool ExampleArguments(int argc, char** argv) {
    if (argc == 3) return true;
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER DATA_FOLDER\n", argv[0]);
    return false;
}

inline int Written(bool ok, const std::string& error) {
    if (ok) return 0;
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
}

/// One picture: `draw` on a fresh machine, then the crop as NAME.png.
inline int Picture(int argc, char** argv, const Crop& crop, const std::function<void(lib::Machine&)>& draw) {
    if (!ExampleArguments(argc, argv)) return 64;
    lib::Machine m;
    StartMachine(m, argv[2]);
    draw(m);
    std::string error;
    return Written(WriteCrop(m, crop, std::string(argv[1]) + "/" + ExampleName(argv[0]) + ".png", error), error);
}

/// A table: `draw` with each value on a fresh machine, NAME-LABEL.png each.
inline int Table(int argc, char** argv, const Crop& crop, const std::function<void(lib::Machine&, int16_t)>& draw,
                 std::initializer_list<std::pair<const char*, int16_t>> values) {
    if (!ExampleArguments(argc, argv)) return 64;
    for (const auto& [label, value] : values) {
        lib::Machine m;
        StartMachine(m, argv[2]);
        draw(m, value);
        std::string error;
        const std::string path = std::string(argv[1]) + "/" + ExampleName(argv[0]) + "-" + label + ".png";
        if (Written(WriteCrop(m, crop, path, error), error) != 0) return 1;
    }
    return 0;
}

}  // namespace dorven::reference

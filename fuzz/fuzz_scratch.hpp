// A folder of the fuzzing process's own, for the targets whose input goes
// through a file as the program's would. It lives in memory (/dev/shm) where
// there is one: a file written and truncated on disk for every input costs
// more than most inputs' runs. It goes when the process ends.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace dorven::fuzz {

inline std::filesystem::path ScratchBase() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

inline const std::filesystem::path& ScratchFolder() {
    // Never destroyed: the removal at exit still needs it.
    static const std::filesystem::path* const dir = [] {
        auto* d = new std::filesystem::path(ScratchBase() / ("dorven-fuzz-" + std::to_string(getpid())));
        std::filesystem::create_directories(*d);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(ScratchFolder(), ec);
        });
        return d;
    }();
    return *dir;
}

inline std::string WriteScratch(const char* name, const uint8_t* data, size_t size) {
    const std::string path = (ScratchFolder() / name).string();
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return path;
}

}  // namespace dorven::fuzz

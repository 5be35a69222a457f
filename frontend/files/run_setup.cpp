#include "frontend/files/run_setup.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <vector>

#include "fonts/rom_font.hpp"
#include "platform/bios.hpp"

namespace dorven::frontend {

namespace {

bool LoadRomFont(platform::Machine& machine, const std::optional<std::string>& path, int height, std::string& error) {
    if (!path) return true;
    platform::RomFont font;
    std::string why;
    if (!fonts::LoadRomFont(*path, height, font, why)) {
        error = "--rom-font" + std::to_string(height) + " " + *path + ": " + why;
        return false;
    }
    machine.bios.replaceRomFont(font);
    return true;
}

// Where BINARY.BIN is looked for: the working folder (as on DOS), then
// beside the program (a build folder, an unpacked archive), then the
// installed data folder, found from the program's place first so that a
// moved installation still works.
std::vector<std::string> DataFolders() {
    namespace fs = std::filesystem;
    std::vector<std::string> folders = {"."};
    std::vector<fs::path> more;
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && program.has_parent_path()) {
        more.push_back(program.parent_path());
        more.push_back(program.parent_path().parent_path() / "share" / "dorven");
    }
#ifdef DORVEN_DATA_DIR
    more.push_back(DORVEN_DATA_DIR);
#endif
    std::vector<fs::path> seen = {fs::weakly_canonical(".", ec)};
    for (const fs::path& folder : more) {
        const fs::path canonical = fs::weakly_canonical(folder, ec);
        if (ec || std::find(seen.begin(), seen.end(), canonical) != seen.end()) continue;
        seen.push_back(canonical);
        folders.push_back(canonical.string());
    }
    return folders;
}

}  // namespace

RunSetup::~RunSetup() = default;

bool RunSetup::prepare(platform::Machine& machine, const Options& options, std::string& error) {
    if (!LoadRomFont(machine, options.romFont8, 8, error) || !LoadRomFont(machine, options.romFont14, 14, error) ||
        !LoadRomFont(machine, options.romFont16, 16, error))
        return false;

    machine.host.setCommandTail(options.commandTail);
    machine.host.setTerminal(std::cout, isatty(STDOUT_FILENO) == 1);

    if (options.snapshotsDir) {
        std::error_code ec;
        std::filesystem::create_directories(*options.snapshotsDir, ec);
        if (!std::filesystem::is_directory(*options.snapshotsDir)) {
            error = "--snapshots " + *options.snapshotsDir + ": cannot make the folder" +
                    (ec ? ": " + ec.message() : std::string());
            return false;
        }
        files_.setSnapshotsDir(options.snapshotsDir);
    }
    if (options.traceFile) {
        std::string why;
        if (!trace_.open(*options.traceFile, why)) {
            error = "--trace " + *options.traceFile + ": " + why;
            return false;
        }
        machine.adapter.setTrace(&trace_);
        files_.setTraceFile(&trace_, *options.traceFile);
    }
    if (options.workDir && chdir(options.workDir->c_str()) != 0) {
        error = "-C " + *options.workDir + ": " + std::strerror(errno);
        return false;
    }
    if (options.recordFile && !gif_.start(*options.recordFile, error)) {
        error = "--record " + error;
        return false;
    }
    machine.host.setDataFolders(DataFolders());
    machine.host.setDiagnostics(&std::cerr);
    return true;
}

}  // namespace dorven::frontend

#include "frontend/files/run_setup.hpp"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <vector>

#include "codepage/cp437.hpp"
#include "files/output_paths.hpp"
#include "files/printable.hpp"
#include "fonts/rom_font.hpp"
#include "frontend/core/package_data.hpp"
#include "frontend/files/old_snapshots.hpp"
#include "platform/bios.hpp"

namespace dorven::frontend {

namespace {

bool LoadRomFont(platform::Machine& machine, const std::optional<std::string>& path, int height, std::string& error,
                 const std::string& program, std::ostream& warnings) {
    if (!path) return true;
    codepage::RomFont font;
    std::string why;
    std::vector<uint8_t> lacking;
    if (!fonts::LoadRomFont(*path, height, font, why, &lacking)) {
        error = "--rom-font" + std::to_string(height) + " " + *path + ": " + why;
        return false;
    }
    // The program still runs: those characters are drawn blank, as on a card
    // with a partial font.
    if (!lacking.empty())
        warnings << program << ": warning: --rom-font" << height << " " << *path << ": " << LackingCharacters(lacking)
                 << "\n";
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
    // The installed package's, as it told the program built on it.
    if (!PackageDataFolder().empty()) more.push_back(PackageDataFolder());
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

// What the run reads, which no output may replace: the ROM fonts, the key
// script and settings files, and BINARY.BIN wherever it may be taken from.
std::vector<files::NamedPath> RunInputs(const Options& options) {
    std::vector<files::NamedPath> inputs;
    auto add = [&](const char* what, const std::optional<std::string>& path) {
        if (path) inputs.push_back({what, *path});
    };
    add("--rom-font8", options.romFont8);
    add("--rom-font14", options.romFont14);
    add("--rom-font16", options.romFont16);
    add("--keys", options.keysFile);
    add("--config", options.configFile);
    // The program's own files: its words (a font the editor opens, which a
    // --trace of that name would replace) and its options that name files.
    // A word is read from the working folder of the run (-C).
    namespace fs = std::filesystem;
    for (const std::string& word : options.programArguments.words) {
        if (word.empty()) continue;
        const fs::path p =
            options.workDir && fs::path(word).is_relative() ? fs::path(*options.workDir) / word : fs::path(word);
        inputs.push_back({"", p.string()});
    }
    for (const std::string& name : options.programPathOptions)
        inputs.push_back({name, options.programArguments.value(name)});
    for (const std::string& folder : DataFolders()) {
        const fs::path place = folder == "." && options.workDir ? fs::path(*options.workDir) : fs::path(folder);
        std::error_code ec;
        for (fs::directory_iterator it(place, ec), end; !ec && it != end; it.increment(ec)) {
            std::string name = it->path().filename().string();
            for (char& c : name) c = char(std::toupper(uint8_t(c)));
            if (name == "BINARY.BIN") inputs.push_back({"the data file", it->path().string()});
        }
    }
    return inputs;
}

// The same folder, however it is spelt.
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    if (std::filesystem::equivalent(a, b, ec)) return true;
    return std::filesystem::weakly_canonical(std::filesystem::absolute(a), ec) ==
           std::filesystem::weakly_canonical(std::filesystem::absolute(b), ec);
}

// Every output the run names, before any is opened; none on a name the
// snapshots will take (001-title-space.png in the --snapshots folder).
bool CheckRunOutputs(const Options& options, std::string& error) {
    const std::vector<files::NamedPath> outputs = RunOutputs(options);
    if (options.snapshotsDir)
        for (const files::NamedPath& output : outputs) {
            const std::filesystem::path p(output.path);
            if (IsSnapshotName(p.filename().string()) && SameFolder(p.parent_path(), *options.snapshotsDir)) {
                error = output.what + " " + files::Printable(output.path) + ": a snapshot's name in the folder of " +
                        "--snapshots, which the snapshots of this run take";
                return false;
            }
        }
    return files::CheckOutputPaths(RunInputs(options), outputs, error);
}

}  // namespace

std::vector<files::NamedPath> RunOutputs(const Options& options) {
    std::vector<files::NamedPath> outputs;
    if (options.traceFile) outputs.push_back({"--trace", *options.traceFile});
    if (options.recordFile) outputs.push_back({"--record", *options.recordFile});
    return outputs;
}

std::string LackingCharacters(const std::vector<uint8_t>& codes) {
    std::string text =
        "the font lacks " + std::to_string(codes.size()) + " of the 255 code page 437 characters " + "(drawn blank):";
    for (size_t i = 0; i < codes.size(); ++i) {
        const auto unicode = codepage::Cp437Unicode(codes[i]);
        const char32_t c = unicode.empty() ? U'\uFFFD' : unicode[0];
        char hex[24];
        std::snprintf(hex, sizeof hex, " %02Xh U+%04X ", unsigned(codes[i]), unsigned(c));
        text += hex;
        // The character itself, in UTF-8 (all of code page 437 is below U+10000).
        if (c < 0x80) {
            text += char(c);
        } else if (c < 0x800) {
            text += char(0xC0 | (c >> 6));
            text += char(0x80 | (c & 0x3F));
        } else {
            text += char(0xE0 | (c >> 12));
            text += char(0x80 | ((c >> 6) & 0x3F));
            text += char(0x80 | (c & 0x3F));
        }
        if (i + 1 < codes.size()) text += ",";
    }
    return text;
}

RunSetup::~RunSetup() = default;

bool RunSetup::prepare(platform::Machine& machine, const Options& options, std::string& error) {
    if (!CheckRunOutputs(options, error)) return false;
    gif_.setMaxBytes(options.maxOutputBytes);
    trace_.setMaxBytes(options.maxOutputBytes);
    if (!LoadRomFont(machine, options.romFont8, 8, error, options.programName, std::cerr) ||
        !LoadRomFont(machine, options.romFont14, 14, error, options.programName, std::cerr) ||
        !LoadRomFont(machine, options.romFont16, 16, error, options.programName, std::cerr))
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
        std::vector<std::string> removed;
        std::vector<std::string> kept;
        for (const auto& list : {RunInputs(options), RunOutputs(options)})
            for (const files::NamedPath& p : list) {
                // Absolute: the snapshots are written after -C changed folder.
                std::error_code ec;
                const std::filesystem::path absolute = std::filesystem::absolute(p.path, ec);
                kept.push_back(ec ? p.path : absolute.string());
            }
        if (!RemoveOldSnapshots(*options.snapshotsDir, kept, removed, error)) {
            error = "--snapshots " + *options.snapshotsDir + ": " + error;
            return false;
        }
        if (!removed.empty())
            std::cerr << options.programName << ": --snapshots " << *options.snapshotsDir << ": removed "
                      << removed.size() << " snapshot" << (removed.size() == 1 ? "" : "s") << " of an earlier run ("
                      << removed.front() << (removed.size() > 1 ? " to " + removed.back() : std::string()) << ")\n";
        files_.setSnapshotsDir(options.snapshotsDir);
        files_.setKept(kept);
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
    gif_.setPlays(options.recordPlays);
    gif_.setFourByThree(options.recordFourByThree);
    if (options.recordFile && !gif_.start(*options.recordFile, error)) {
        error = "--record " + error;
        return false;
    }
    machine.host.setDataFolders(DataFolders());
    machine.host.setDiagnostics(&std::cerr);
    return true;
}

}  // namespace dorven::frontend

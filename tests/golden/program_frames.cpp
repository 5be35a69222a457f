/*
 * Plays an example program headless and either checks its snapshots against a stored table or
 * rewrites that table. Both paths start with RunProgramFrames, then read each snapshot back and
 * reduce it to a size and a CRC. Reference pictures are found by CRC, so the table links a
 * snapshot's name to its picture. Comparing collects the mismatches into one text, empty on
 * success, while regenerating stops at the first error and returns an exit code.
 */
#include "tests/golden/program_frames.hpp"

#include <cstdio>
#include <filesystem>
#include <map>

#include "tests/golden/frame_difference.hpp"
#include "tests/golden/golden_paths.hpp"
#include "tests/golden/golden_table.hpp"
#include "tests/golden/snapshot_run.hpp"

namespace dorven::golden {

namespace fs = std::filesystem;

namespace {

// Used both on the command line and in the rows RegenerateProgramFrames writes, so the table
// records the start the run really had.
constexpr const char* kStart = "09:00:00";

// The hint closes a report of differences or of an unreadable table. A failed run is reported
// without it, since new pictures would not help there.
std::string Regenerate(const ProgramFrames& p) {
    return "if the change is intended, look at the pictures, then regenerate with ./dev golden, or "
           "test_golden --program " +
           p.name + " " + p.program + " --regenerate";
}

}  // namespace

std::vector<ProgramFrames> BuiltExamplePrograms() {
#if DORVEN_HAVE_EXAMPLE_PROGRAMS
    // The name does more than label the program: it also picks the table file, the run folder and
    // the folder for difference pictures, so two entries must not share one.
    return {{"star-catcher", BuildDir() + "/example-star-catcher"}};
#else
    // With an empty list the test's loop makes no comparison and passes.
    return {};  // a build without the examples
#endif
}

std::string ProgramTablePath(const std::string& name) {
    return DORVEN_SOURCE_DIR "/tests/golden/programs/" + name + ".tsv";
}
std::string ProgramFramesDir() { return DORVEN_SOURCE_DIR "/tests/golden/programs/frames"; }

bool RunProgramFrames(const ProgramFrames& p, const std::string& snapshotsDir, std::vector<std::string>& snapshots,
                      std::string& error) {
    // The program starts after the cd, so relative paths in p.program and snapshotsDir would be
    // resolved from the build folder, while RunForSnapshots uses snapshotsDir from the caller's
    // folder. Pass absolute paths.
    const std::string command = "cd " + ShellQuote(BuildDir()) + " && " + ShellQuote(p.program) +
                                " --headless --start-time " + kStart + " --snapshots " + ShellQuote(snapshotsDir);
    return RunForSnapshots(command, p.name, snapshotsDir, snapshots, error);
}

std::string CompareProgramFrames(const ProgramFrames& p) {
    std::vector<FrameRow> table;
    std::string error;
    if (!ReadFrameTable(ProgramTablePath(p.name), table, error)) return error + "; " + Regenerate(p);
    // Works as a checklist: each snapshot found takes its row out, and what is left after the loop
    // was not produced. If a name occurs twice in the table, the later row counts.
    std::map<std::string, FrameRow> expected;
    for (const FrameRow& row : table) expected[row.snapshot] = row;

    const std::string snapshotsDir = RunsDir() + "/" + p.name;
    const std::string differencesDir = DifferencesDir() + "/" + p.name;
    // Cleared before the run, so pictures from an earlier comparison can't be taken for new ones,
    // even if the run then fails.
    fs::remove_all(differencesDir);
    std::vector<std::string> snapshots;
    if (!RunProgramFrames(p, snapshotsDir, snapshots, error)) return error;

    std::string failures;
    for (const std::string& name : snapshots) {
        IndexedImage actual;
        if (!ReadIndexedPng(snapshotsDir + "/" + name, actual, error)) {
            failures += name + ": " + error + "\n";
            continue;
        }
        const auto row = expected.find(name);
        if (row == expected.end()) {
            failures += name + ": a snapshot the table does not have; see " + snapshotsDir + "/" + name + "\n";
            continue;
        }
        // A copy, because erasing the row destroys what the iterator refers to and want is needed
        // further down.
        const FrameRow want = row->second;
        expected.erase(row);
        if (FrameCrc(actual) == want.crc && actual.width == want.width && actual.height == want.height) continue;
        IndexedImage reference;
        // Looked up by the expected CRC, since the picture wanted is the one the table was made
        // from. Without it the report falls back to the two CRCs.
        if (!ReadIndexedPng(ReferencePicturePath(ProgramFramesDir(), want.crc), reference, error)) {
            failures += name + ": CRC " + CrcText(FrameCrc(actual)) + ", expected " + CrcText(want.crc) +
                        ", and no reference picture: " + error + "\n";
            continue;
        }
        // Made at the first real difference, so a run that matches leaves no such folder.
        fs::create_directories(differencesDir);
        const std::string picturePath = differencesDir + "/" + name;
        WriteIndexedPng(picturePath, DifferencePicture(reference, actual), error);
        failures += name + " differs: " + DescribeDifference(reference, actual, CompareFrames(reference, actual)) +
                    "\n  expected | actual | differences in magenta: " + picturePath + "\n";
    }
    for (const auto& [name, row] : expected) failures += name + ": in the table, but the run no longer produces it\n";
    return failures.empty() ? failures : p.name + ":\n" + failures + Regenerate(p);
}

// The table is written last, so an error on the way leaves the old one in place, though pictures
// already added stay. Old pictures are not removed: the folder is shared by the tables of all
// programs, and another one may still use them.
int RegenerateProgramFrames(const ProgramFrames& p) {
    const std::string snapshotsDir = RunsDir() + "/" + p.name;
    std::vector<std::string> snapshots;
    std::string error;
    if (!RunProgramFrames(p, snapshotsDir, snapshots, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    fs::create_directories(ProgramFramesDir());
    std::vector<FrameRow> rows;
    for (const std::string& name : snapshots) {
        IndexedImage image;
        if (!ReadIndexedPng(snapshotsDir + "/" + name, image, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        // The mode is 0 because a program's run has none; CompareProgramFrames looks at neither
        // mode nor start.
        rows.push_back({0, kStart, name, image.width, image.height, FrameCrc(image)});
        const std::string picture = ReferencePicturePath(ProgramFramesDir(), rows.back().crc);
        // The file name comes from the CRC, so equal snapshots share one picture and the second
        // finds it already there.
        if (!fs::exists(picture) && !WriteIndexedPng(picture, image, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    if (!WriteFrameTable(ProgramTablePath(p.name), rows, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::printf("%s: %zu snapshots in %s\n", p.name.c_str(), rows.size(), ProgramTablePath(p.name).c_str());
    return 0;
}

}  // namespace dorven::golden

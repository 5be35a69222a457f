/*
 * Rebuilds the golden table of the tours from fresh runs. The old table is read first, as it is
 * needed for the report of new, changed and gone rows once all tours have run. Each snapshot
 * becomes a row, and the first one with a given CRC also supplies the reference picture. The new
 * table is written before unused pictures are deleted, and a failed run returns before either
 * happens.
 */
#include "tests/golden/regenerate.hpp"

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "tests/golden/golden_paths.hpp"
#include "tests/golden/golden_table.hpp"
#include "tests/golden/tour_run.hpp"

namespace dorven::golden {

namespace fs = std::filesystem;

namespace {

// A snapshot's name can recur in other runs, so mode and start are part of the key that pairs old
// rows with new ones.
std::string RowName(const FrameRow& r) { return "mode " + std::to_string(r.mode) + " " + r.start + " " + r.snapshot; }

}  // namespace

int Regenerate() {
    std::vector<FrameRow> old;
    std::string error;
    // Not fatal: without old rows, each row is simply reported as new.
    if (!ReadFrameTable(TablePath(), old, error)) std::printf("%s: starting a new table\n", error.c_str());
    fs::create_directories(FramesDir());

    std::vector<FrameRow> rows;
    std::set<std::string> pictures;
    for (const TourRun& run : AllTourRuns()) {
        const std::string snapshotsDir = RunsDir() + "/" + run.folder();
        std::vector<std::string> snapshots;
        if (!RunTour(run, BuildDir(), snapshotsDir, snapshots, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        for (const std::string& name : snapshots) {
            IndexedImage image;
            if (!ReadIndexedPng(snapshotsDir + "/" + name, image, error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return 1;
            }
            const FrameRow row{run.mode, run.start, name, image.width, image.height, FrameCrc(image)};
            rows.push_back(row);
            const std::string picture = ReferencePicturePath(FramesDir(), row.crc);
            // The insert comes first because the set must also hold pictures already on disk; the
            // clean-up at the end deletes whatever is not in it. A CRC met before stops the test
            // there.
            if (pictures.insert(picture).second && !fs::exists(picture) && !WriteIndexedPng(picture, image, error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return 1;
            }
        }
    }

    // Matched rows are erased, so the rest are gone. Old rows A and B against new rows B, with
    // another CRC, and C give B changed, C new and A gone: 3 in all.
    std::map<std::string, uint32_t> before;
    for (const FrameRow& r : old) before[RowName(r)] = r.crc;
    int changed = 0;
    for (const FrameRow& r : rows) {
        const auto b = before.find(RowName(r));
        if (b == before.end()) {
            std::printf("new      %s\n", RowName(r).c_str());
            ++changed;
        } else {
            if (b->second != r.crc) {
                std::printf("changed  %s\n", RowName(r).c_str());
                ++changed;
            }
            before.erase(b);
        }
    }
    for (const auto& [name, crc] : before) {
        std::printf("gone     %s\n", name.c_str());
        ++changed;
    }

    // If this fails, the pictures the old table refers to are all still there.
    if (!WriteFrameTable(TablePath(), rows, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Paths are compared as text, so ReferencePicturePath must spell them just as this iteration
    // does; otherwise pictures in use would be deleted.
    for (const auto& entry : fs::directory_iterator(FramesDir()))
        if (entry.path().extension() == ".png" && !pictures.count(entry.path().string())) fs::remove(entry.path());
    std::printf("%zu snapshots, %zu distinct pictures, %d rows changed: %s\n", rows.size(), pictures.size(), changed,
                TablePath().c_str());
    return 0;
}

}  // namespace dorven::golden

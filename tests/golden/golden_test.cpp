// Every snapshot of the built-in tour, in every mode and with every title
// background, against the golden table: any changed pixel fails, naming the
// screen and the first differing pixel, with a picture of the difference.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "tests/golden/frame_difference.hpp"
#include "tests/golden/golden_paths.hpp"
#include "tests/golden/golden_table.hpp"
#include "tests/golden/tour_run.hpp"

namespace dorven::golden {
namespace {

namespace fs = std::filesystem;

const char* const kRegenerate =
    "if the change is intended, look at the pictures, then regenerate with ./dev golden (see README)";

class GoldenFrames : public ::testing::TestWithParam<TourRun> {};

// One tour run per parameter. Rows are taken out of the expected map as their snapshots turn up,
// so whatever remains at the end was not produced. Trouble with one snapshot is recorded and the
// loop goes on, so a single run reports every changed screen.
TEST_P(GoldenFrames, EverySnapshotMatchesTheTable) {
    const TourRun& run = GetParam();
    std::vector<FrameRow> table;
    std::string error;
    ASSERT_TRUE(ReadFrameTable(TablePath(), table, error)) << error;
    std::map<std::string, FrameRow> expected;
    // The table holds all runs together; mode and start pick out this one's rows, after which the
    // snapshot name alone is a sufficient key.
    for (const FrameRow& row : table)
        if (row.mode == run.mode && row.start == run.start) expected[row.snapshot] = row;
    ASSERT_FALSE(expected.empty()) << TablePath() << " has no rows for " << run.label() << "; " << kRegenerate;

    const std::string snapshotsDir = RunsDir() + "/" + run.folder();
    const std::string differencesDir = DifferencesDir() + "/" + run.folder();
    // Pictures from an earlier run would otherwise remain and look like current differences. The
    // folder is made again only when a frame differs.
    fs::remove_all(differencesDir);
    std::vector<std::string> snapshots;
    ASSERT_TRUE(RunTour(run, BuildDir(), snapshotsDir, snapshots, error)) << error;

    for (const std::string& name : snapshots) {
        const std::string where = name + " in " + run.label();
        IndexedImage actual;
        if (!ReadIndexedPng(snapshotsDir + "/" + name, actual, error)) {
            ADD_FAILURE() << where << ": " << error;
            continue;
        }
        const auto row = expected.find(name);
        if (row == expected.end()) {
            ADD_FAILURE() << where << ": a snapshot the golden table does not have (a new screen?); see "
                          << snapshotsDir << "/" << name << "; " << kRegenerate;
            continue;
        }
        // Copied, because erasing the row destroys the entry the iterator points to, while its
        // checksum and size are still needed below.
        const FrameRow want = row->second;
        expected.erase(row);
        if (FrameCrc(actual) == want.crc && actual.width == want.width && actual.height == want.height) continue;

        // Looked up by the expected checksum, not by the snapshot's name, so rows with identical
        // frames share one picture. The table alone decides pass or fail; the picture serves to
        // explain a mismatch.
        const std::string referencePath = ReferencePicturePath(FramesDir(), want.crc);
        IndexedImage reference;
        if (!ReadIndexedPng(referencePath, reference, error)) {
            ADD_FAILURE() << where << ": CRC " << CrcText(FrameCrc(actual)) << ", expected " << CrcText(want.crc)
                          << ", and no reference picture: " << error;
            continue;
        }
        const FirstDifference difference = CompareFrames(reference, actual);
        fs::create_directories(differencesDir);
        const std::string picturePath = differencesDir + "/" + name;
        std::string pictureNote = "expected | actual | differences in magenta: " + picturePath;
        // Failing to save the picture changes only the note: the frame difference is still
        // reported, with the reason in place of the path.
        if (!WriteIndexedPng(picturePath, DifferencePicture(reference, actual), error))
            pictureNote = "no difference picture: " + error;
        ADD_FAILURE() << where
                      << " differs from the golden table: " << DescribeDifference(reference, actual, difference)
                      << "\n  " << pictureNote << "\n  " << kRegenerate;
    }
    for (const auto& [name, row] : expected)
        ADD_FAILURE() << name << " in " << run.label()
                      << ": in the golden table but the tour no longer produces it (a screen lost or renamed?); "
                      << kRegenerate;
}

// GoogleTest accepts only letters, digits and underscores in these names and requires them to be
// unique. Only spaces are removed here, so a background with other punctuation would need more
// handling; "Night Sky" in mode 9 would become Mode9_NightSky.
INSTANTIATE_TEST_SUITE_P(Tour, GoldenFrames, ::testing::ValuesIn(AllTourRuns()),
                         [](const ::testing::TestParamInfo<TourRun>& info) {
                             std::string name = "Mode" + std::to_string(info.param.mode) + "_";
                             for (char c : info.param.background)
                                 if (c != ' ') name += c;
                             return name;
                         });

}  // namespace
}  // namespace dorven::golden

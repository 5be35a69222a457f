/*
 * Compares two folders of PNG files by file name and then by visible colour, or makes one a copy
 * of the other. Both entry points list the folders through the same helper, so they agree on what
 * counts as a picture, and both refuse an empty drawn folder before they delete anything. The
 * comparison collects its findings in one string instead of stopping at the first; the copying
 * stops at the first file it cannot copy.
 */
#include "tests/golden/reference_pictures.hpp"

#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>

#include "tests/golden/frame_difference.hpp"
#include "tests/golden/golden_paths.hpp"
#include "tests/golden/indexed_png.hpp"

namespace dorven::golden {

namespace fs = std::filesystem;

namespace {

constexpr const char* kRegenerate =
    "if the change is intended, look at the pictures, then make them the page's with ./dev reference";

// The PNG files of a folder by name; an unreadable folder gives none.
std::set<std::string> Pictures(const std::string& dir) {
    // Given an error code, the iterator becomes the end iterator when the folder cannot be opened,
    // so the loop is skipped and nothing is thrown. The set keeps the names sorted, which fixes
    // the order of the messages.
    std::set<std::string> names;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".png") names.insert(e.path().filename().string());
    return names;
}

// The sizes are compared first because the loop indexes both pictures with one counter. Index 3 in
// one matches index 7 in the other when both palette entries are 0xFF0000; an index beyond its own
// palette counts as a difference.
bool Same(const IndexedImage& a, const IndexedImage& b) {
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size()) return false;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const uint8_t p = a.pixels[i], q = b.pixels[i];
        // The colour counts, not the index: compare through the palettes.
        if (p >= a.palette.size() || q >= b.palette.size() || a.palette[p] != b.palette[q]) return false;
    }
    return true;
}

}  // namespace

std::string ReferencePicturesDir() { return DORVEN_SOURCE_DIR "/docs/reference"; }

std::string CompareReferencePictures(const std::string& drawnDir) {
    const std::set<std::string> drawn = Pictures(drawnDir);
    std::set<std::string> page = Pictures(ReferencePicturesDir());
    if (drawn.empty()) return "reference: the examples drew no picture in " + drawnDir;
    const std::string differencesDir = DifferencesDir() + "/reference";
    // Pictures of an earlier comparison go first; the folder comes back only once a picture
    // differs.
    fs::remove_all(differencesDir);
    std::string failures, error;
    for (const std::string& name : drawn) {
        IndexedImage actual, expected;
        if (!ReadIndexedPng(drawnDir + "/" + name, actual, error)) {
            failures += name + ": " + error + "\n";
            continue;
        }
        // One call both asks whether the page has the name and crosses it off, so the names still
        // in the set after the loop can be reported as not drawn.
        if (page.erase(name) == 0) {
            failures += name + ": drawn by an example, but the page has no such picture\n";
            continue;
        }
        if (!ReadIndexedPng(ReferencePicturesDir() + "/" + name, expected, error)) {
            failures += name + ": the page's picture: " + error + "\n";
            continue;
        }
        if (Same(expected, actual)) continue;
        fs::create_directories(differencesDir);
        const std::string picturePath = differencesDir + "/" + name;
        WriteIndexedPng(picturePath, DifferencePicture(expected, actual), error);
        failures += name + " differs: " + DescribeDifference(expected, actual, CompareFrames(expected, actual)) +
                    "\n  the page's | drawn now | differences in magenta: " + picturePath + "\n";
    }
    for (const std::string& name : page) failures += name + ": on the page, but no example draws it now\n";
    return failures.empty() ? failures : "reference:\n" + failures + kRegenerate;
}

int RegenerateReferencePictures(const std::string& drawnDir) {
    const std::set<std::string> drawn = Pictures(drawnDir);
    // Without this stop the loop below would delete every picture of the page.
    if (drawn.empty()) {
        std::fprintf(stderr, "reference: the examples drew no picture in %s\n", drawnDir.c_str());
        return 1;
    }
    std::error_code ec;
    for (const std::string& name : Pictures(ReferencePicturesDir()))
        if (drawn.count(name) == 0) fs::remove(ReferencePicturesDir() + "/" + name, ec);
    for (const std::string& name : drawn) {
        // Without overwrite_existing, a picture already on the page would make the copy fail.
        fs::copy_file(drawnDir + "/" + name, ReferencePicturesDir() + "/" + name, fs::copy_options::overwrite_existing,
                      ec);
        if (ec) {
            std::fprintf(stderr, "reference: %s: %s\n", name.c_str(), ec.message().c_str());
            return 1;
        }
    }
    std::printf("reference: %zu pictures in %s\n", drawn.size(), ReferencePicturesDir().c_str());
    return 0;
}

}  // namespace dorven::golden

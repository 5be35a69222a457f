// The editor's screens pinned: scripted runs in modes 9, 11 and 12, with the
// ROM fonts, with a font of 16 x 32 glyphs and with a Latin-1 BDF font whose
// glyphs are out of code order and two without a code (its baseline marked
// beside the grid; its cell made larger from the Font menu), and the sample
// line typed, every screen the user saw when a key arrived against tests/golden/fonted/frames.tsv (the CRC-32 of the
// frame's size and palette indices, as the demo's golden frames have it;
// frames/<crc32>.png is the picture). A changed frame fails with a picture
// of expected, actual and the difference in build/golden/differences/fonted/.
// After a change meant to alter the screens, look at those pictures, then
// regenerate: DORVEN_GOLDEN_REGENERATE=1 test_fonted --gtest_filter='FontedGolden*'
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/bios.hpp"
#include "platform/ega_palette.hpp"
#include "tests/golden/frame_difference.hpp"
#include "tests/golden/golden_table.hpp"
#include "tests/golden/indexed_png.hpp"
#include "tests/programs/fonted/bdf_fixture.hpp"
#include "tests/programs/fonted/editor_fixture.hpp"

namespace dorven::fonted::testing {
namespace {

namespace fs = std::filesystem;

const std::string kTable = DORVEN_SOURCE_DIR "/tests/golden/fonted/frames.tsv";
const std::string kFrames = DORVEN_SOURCE_DIR "/tests/golden/fonted/frames";
const std::string kDifferences = DORVEN_BUILD_DIR "/golden/differences/fonted";
const char* const kWideFont = DORVEN_SOURCE_DIR "/tests/data/fonts/Uni2-VGA16-doubled.psf.gz";

struct GoldenRun {
    std::string name;
    int mode;
    enum class Font { Rom, Wide, Latin1 } font;  // the ROM font of the mode, the 16 x 32 one, the BDF one
    Keys keys;
    std::vector<size_t> shots;  // the keys (from 1) before which the screen is pinned; the exit too
};

std::vector<GoldenRun> Runs() {
    // Edit a glyph, jump by typing, save a ROM font under a name, open a
    // System font, quit.
    const Keys rom = Join({kEdit,
                           {kDown, kRight, kEnter, kRight, kIns, kDown, kIns, Alt('i'), kEnter, Ch('A'), kEsc},
                           kSave,
                           Typed("a.f"),
                           {kEnter, kSpace},
                           kSystem,
                           {Ch('1')},
                           kQuit});
    // Jump by the Unicode table, edit, turn the page, quit without saving.
    const Keys wide =
        Join({kEdit, {Ch('g'), kEnter, kDown, kRight, kIns, Alt('m'), kEnter, kPgDn, kEsc}, kQuit, {Ch('n')}});
    // The menu, the table, the grid after the edits, the table after them,
    // the name offered, the name typed, the saved notice, the System choice,
    // the 8 x 8 font.
    const std::vector<size_t> romShots = {1, 5, 11, 13, 19, 22, 23, 28, 29};
    // The menu, the table, the glyph found, the grid after the edits, the
    // table, the second page, the question on quitting.
    const std::vector<size_t> wideShots = {1, 3, 4, 9, 10, 11, 20};
    // The table with the glyphs without a code last, the last of them
    // selected ("no code"), then e found by its Latin-1 code.
    const Keys latin1 = Join({kEdit, {kLeft, Ch('e'), kEsc}, kQuit});
    const std::vector<size_t> latin1Shots = {3, 4, 5};
    // The sample line typed in the 16 x 32 font, Unicode's letters and
    // symbols by their code page 437 keys (ü, ß, ö, £, ½, ä, box lines,
    // shades, Greek), more than fit: selected, typed with the cursor at the
    // end, kept (its start), back in the table, and kept in System's 8 x 14.
    const std::string typed = std::string("Gr\x81") + "\xE1" + "e aus K\x94ln: \x9C" + "5, \xAB kg K\x84se " +
                              "\xC4\xCE\xB0\xB2 \xE4\xE3\xEC and the end is cut";
    const Keys preview =
        Join({kEdit, {kTab, kEnter}, Typed(typed), {kEnter, kEsc, kEsc}, kSystem, {Ch('2')}, kEdit, {kEsc}, kQuit});
    const size_t n = typed.size();
    const std::vector<size_t> previewShots = {4, 5 + n, 6 + n, 7 + n, 15 + n};
    // A run of glyphs from 2 to 39 by Shift with the arrows, made bold,
    // undone, and ended by Esc: the run as a band across two rows (inverted
    // in one colour), its glyphs bold, back as they were, the band gone.
    const Key shiftRight{0, 0x4D, 0x02}, shiftDown{0, 0x50, 0x02};
    const Keys range =
        Join({kEdit, {kRight, kRight}, Times(5, shiftRight), {shiftDown, Alt('b'), kCtrlZ, kEsc, kEsc}, kQuit});
    const std::vector<size_t> rangeShots = {11, 12, 13, 14};
    // Its cell made 12 x 20 on the baseline from the Font menu: the menu's
    // choices, the size typed, the anchor asked, the screen laid out again
    // for the new cell, the table, A's grid; then quit without saving.
    const Keys resized = Join(
        {kFont, {Ch('3')}, Typed("12x20"), {kEnter, Ch('l')}, kEdit, {Ch('A'), kEnter, kEsc, kEsc}, kQuit, {Ch('n')}});
    const std::vector<size_t> resizedShots = {8, 14, 15, 16, 18, 20};
    using F = GoldenRun::Font;
    return {{"m9-rom", 9, F::Rom, rom, romShots},
            {"m11-rom", 11, F::Rom, rom, romShots},
            {"m12-rom", 12, F::Rom, rom, romShots},
            {"m9-16x32", 9, F::Wide, wide, wideShots},
            {"m12-16x32", 12, F::Wide, wide, wideShots},
            {"m12-latin1-bdf", 12, F::Latin1, latin1, latin1Shots},
            {"m12-16x32-preview", 12, F::Wide, preview, previewShots},
            {"m12-range", 12, F::Rom, range, rangeShots},
            {"m11-range", 11, F::Rom, range, rangeShots},
            {"m12-latin1-resized", 12, F::Latin1, resized, resizedShots}};
}

// The ROM 8 x 16 font's printable ASCII as an ISO 8859-1 BDF font, from ~
// down to the space, after two glyphs without a code (a box and a bar): a
// table or sample line drawn by position rather than by code shows.
BdfFont Latin1Font(const codepage::RomFont& rom) {
    BdfFont f;
    f.registry = "ISO8859";
    f.encoding = "1";
    BdfGlyph box{-1, {}}, bar{-1, {}};
    for (int r = 0; r < 16; ++r) {
        box.rows.push_back(r == 0 || r == 15 ? 0xFF00 : 0x8100);
        bar.rows.push_back(0x1800);
    }
    f.glyphs = {box, bar};
    for (int code = 0x7E; code >= 0x20; --code) {
        BdfGlyph g{code, {}};
        for (int r = 0; r < 16; ++r) g.rows.push_back(uint16_t(rom.glyphs[size_t(code * 16 + r)] << 8));
        f.glyphs.push_back(g);
    }
    return f;
}

struct Row {
    std::string run, snapshot;
    golden::IndexedImage image;
    uint32_t crc = 0;
};

class FontedGolden : public EditorFixture {
protected:
    std::vector<Row> play(const GoldenRun& r) {
        m = std::make_unique<platform::Machine>();
        m->attach(&console);
        console.typed = 0;
        std::vector<Row> rows;
        auto shoot = [&](const std::string& what) {
            char number[8];
            std::snprintf(number, sizeof number, "%03zu", rows.size() + 1);
            Row row{r.name, std::string(number) + "-" + m->host.screenName() + "-" + what + ".png", {}, 0};
            const platform::Frame f = frame();
            row.image.width = f.width;
            row.image.height = f.height;
            row.image.pixels = f.pixels;
            row.image.palette.assign(platform::kEgaColours.begin(), platform::kEgaColours.end());
            row.crc = golden::FrameCrc(row.image);
            rows.push_back(std::move(row));
        };
        console.beforeKey = [&](size_t k) {
            if (std::find(r.shots.begin(), r.shots.end(), k + 1) != r.shots.end()) shoot("key" + std::to_string(k + 1));
        };
        fs::remove("a.f");  // saved by the run before
        std::string file;
        if (r.font == GoldenRun::Font::Wide) {
            fs::copy_file(kWideFont, "wide.psf.gz", fs::copy_options::overwrite_existing);
            file = "wide.psf.gz";
        }
        if (r.font == GoldenRun::Font::Latin1) {
            WriteBdf("latin1.bdf", Latin1Font(m->bios.romFont(16)));
            file = "latin1.bdf";
        }
        try {
            run(r.keys, file, r.mode);
        } catch (const KeysUsedUp&) {
            ADD_FAILURE() << r.name << ": keys used up after " << console.typed << " of " << r.keys.size() << " in "
                          << m->host.screenName();
        }
        EXPECT_EQ(errors.str(), "") << r.name;
        shoot("exit");
        return rows;
    }
};

TEST_F(FontedGolden, EveryScreenMatchesTheTable) {
    std::vector<Row> all;
    for (const GoldenRun& r : Runs())
        for (Row& row : play(r)) all.push_back(std::move(row));

    std::string error;
    if (std::getenv("DORVEN_GOLDEN_REGENERATE")) {
        fs::create_directories(kFrames);
        std::ofstream out(kTable);
        out << "# The font editor's golden frames (tests/fonted/golden_screens_test.cpp): run, snapshot, size\n"
               "# and the CRC-32 of the frame; frames/<crc32>.png is the picture.\n"
               "run\tsnapshot\twidth\theight\tcrc32\n";
        std::map<std::string, bool> used;
        for (const Row& row : all) {
            out << row.run << '\t' << row.snapshot << '\t' << row.image.width << '\t' << row.image.height << '\t'
                << golden::CrcText(row.crc) << '\n';
            const std::string picture = golden::ReferencePicturePath(kFrames, row.crc);
            used[fs::path(picture).filename().string()] = true;
            if (!fs::exists(picture)) {
                EXPECT_TRUE(golden::WriteIndexedPng(picture, row.image, error)) << error;
            }
        }
        for (const auto& entry : fs::directory_iterator(kFrames))
            if (!used.count(entry.path().filename().string())) fs::remove(entry.path());
        GTEST_SKIP() << "regenerated " << kTable << " (" << all.size() << " frames)";
    }

    std::ifstream in(kTable);
    ASSERT_TRUE(in) << "no table at " << kTable;
    std::map<std::string, std::string> expected;  // run/snapshot -> "W H CRC"
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#' || line.rfind("run\t", 0) == 0) continue;
        std::istringstream fields(line);
        std::string run, snapshot, w, h, crc;
        fields >> run >> snapshot >> w >> h >> crc;
        expected[run + "/" + snapshot] = w + " " + h + " " + crc;
    }
    fs::remove_all(kDifferences);
    for (const Row& row : all) {
        const std::string key = row.run + "/" + row.snapshot;
        const auto want = expected.find(key);
        if (want == expected.end()) {
            ADD_FAILURE() << key << ": a frame the table does not have (a new screen?)";
            continue;
        }
        const std::string got =
            std::to_string(row.image.width) + " " + std::to_string(row.image.height) + " " + golden::CrcText(row.crc);
        const std::string wantText = want->second;
        expected.erase(want);
        if (got == wantText) continue;
        golden::IndexedImage reference;
        const std::string crc = wantText.substr(wantText.rfind(' ') + 1);
        if (!golden::ReadIndexedPng(kFrames + "/" + crc + ".png", reference, error)) {
            ADD_FAILURE() << key << ": " << got << ", expected " << wantText << "; " << error;
            continue;
        }
        fs::create_directories(kDifferences + "/" + row.run);
        const std::string picture = kDifferences + "/" + key;
        golden::WriteIndexedPng(picture, golden::DifferencePicture(reference, row.image), error);
        ADD_FAILURE() << key << " differs: "
                      << golden::DescribeDifference(reference, row.image, golden::CompareFrames(reference, row.image))
                      << "\n  expected | actual | differences in magenta: " << picture;
    }
    for (const auto& [key, row] : expected) ADD_FAILURE() << key << ": in the table, but no run shows it any more";
}

}  // namespace
}  // namespace dorven::fonted::testing

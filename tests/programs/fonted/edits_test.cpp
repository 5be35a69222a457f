// The editor's edits by scripted keys, checked in the file it saves against
// the same font changed here by hand: a glyph inverted, a row set, a glyph
// copied to another code, and the history undone back to the original.
#include <cstdio>
#include <filesystem>

#include "fonts/rom_font.hpp"
#include "glyph_editing/character_rows.hpp"
#include "platform/bios.hpp"
#include "programs/fonted/glyph_rows.hpp"
#include "tests/programs/fonted/editor_fixture.hpp"

namespace dorven::fonted::testing {
namespace {

class EditsTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        original = PatternFont(8, 16, 256);
        // A blank space, as the console wants it: saving says nothing.
        std::fill(original.glyph(32).begin(), original.glyph(32).end(), uint8_t(0));
        original.psf.version = 2;
        Save("font.psf", original);
        original = Load("font.psf");
        originalBytes = Bytes("font.psf");
    }

    // The three changes by hand.
    static fonts::Font Changed(fonts::Font f) {
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x) f.setPixel(0, x, y, !f.pixel(0, x, y));
        for (int x = 0; x < f.width; ++x) f.setPixel(1, x, 2, true);
        const auto a = f.glyph(65);
        std::copy(a.begin(), a.end(), f.glyph(66).begin());
        return f;
    }

    fonts::Font original;
    std::vector<uint8_t> originalBytes;
};

// Insert is typed after each move: rewrite the row keys so.
Keys RowByInsert() {
    Keys k;
    for (int i = 0; i < 7; ++i) k.insert(k.end(), {kRight, kIns});
    return k;
}

// Changed's three changes by keys, from the editing screen: glyph 0
// inverted, row 2 of glyph 1 set, A copied to B.
Keys ThreeChanges() {
    return Join({{kEnter, Alt('i'), kEnter},
                 {kRight, kEnter, kDown, kDown, kIns},
                 RowByInsert(),
                 {kEnter},
                 {Ch('A'), kCtrlC, Ch('B'), kCtrlV}});
}

TEST_F(EditsTest, SavedFileIsTheFontChangedByHand) {
    const Keys keys = Join({kEdit, ThreeChanges(), {kEsc}, kSave, {kSpace}, kQuit});
    run(keys, "font.psf");
    const fonts::Font want = Changed(original);
    EXPECT_TRUE(Load("font.psf") == want);
    Save("want.psf", want);
    EXPECT_EQ(Bytes("font.psf"), Bytes("want.psf"));
    EXPECT_EQ(errors.str(), "");
}

// The bar comes back on the item last chosen: Enter again saves again, and
// Home and End reach the ends of the bar.
TEST_F(EditsTest, TheMenuComesBackOnTheItemLastChosen) {
    const Keys keys = Join({Times(3, kRight), {kEnter, kSpace}, {kEnter, kSpace}, {kEnd, kEnter}});
    std::vector<std::string> screens;
    console.beforeKey = [&](size_t) { screens.push_back(m->host.screenName()); };
    run(keys, "font.psf");
    // Before each key: the bar four times, Save's notice, the bar again (on
    // Save), the notice of the second save, the bar, the bar after End.
    EXPECT_EQ(screens,
              (std::vector<std::string>{"menu", "menu", "menu", "menu", "notice", "menu", "notice", "menu", "menu"}));
    EXPECT_EQ(Bytes("font.psf"), originalBytes);
}

TEST_F(EditsTest, UndoingEveryChangeSavesTheOriginalAndQuitsWithoutAsking) {
    const Keys keys = Join({kEdit, ThreeChanges(), Times(30, kCtrlZ), {kEsc}, kSave, {kSpace}, kQuit});
    run(keys, "font.psf");
    EXPECT_EQ(Bytes("font.psf"), originalBytes);
}

TEST_F(EditsTest, RedoMakesTheChangesAgain) {
    const Keys keys = Join(
        {kEdit, {kEnter, Alt('i'), Alt('m'), kEnter, kCtrlZ, kCtrlZ, kCtrlY, kCtrlY, kEsc}, kSave, {kSpace}, kQuit});
    run(keys, "font.psf");
    fonts::Font want = original;
    glyph_editing::CharacterRows rows = RowsOfGlyph(want, 0);
    glyph_editing::TransformCharacter(rows, glyph_editing::Transform::Invert);
    glyph_editing::TransformCharacter(rows, glyph_editing::Transform::Mirror);
    const auto bytes = GlyphBytesWithRows(want, 0, rows);
    std::copy(bytes.begin(), bytes.end(), want.glyph(0).begin());
    EXPECT_TRUE(Load("font.psf") == want);
}

TEST_F(EditsTest, EscOnTheGridRestoresTheGlyph) {
    run(Join({kEdit, {kEnter, Alt('s'), kIns, Alt('u'), kEsc, kEsc}, kQuit}), "font.psf");
    EXPECT_EQ(Bytes("font.psf"), originalBytes);
}

struct QuitCase {
    const char* name;
    Keys answer;  // after Quit with a change made
    bool saved;
};

class QuitTest : public EditsTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitTest, UnsavedChangesAskFirst) {
    const Keys keys = Join({kEdit, {kEnter, Alt('i'), kEnter, kEsc}, kQuit, GetParam().answer});
    run(keys, "font.psf");
    EXPECT_EQ(Bytes("font.psf") != originalBytes, GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Answers, QuitTest,
                         ::testing::Values(QuitCase{"N_drops", {Ch('n')}, false},
                                           QuitCase{"Y_saves", {Ch('Y'), kSpace}, true},
                                           QuitCase{"Esc_goes_back", Join({{kEsc}, kQuit, {Ch('n')}}), false},
                                           QuitCase{"other_keys_wait", {Ch('q'), kEnter, Ch('y'), kSpace}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditsTest, LoadAsksAboutChangesThenOpensTheTypedNameCompletedByTab) {
    Save("other-font.psf", PatternFont(12, 24, 300));
    fonts::Font want = Load("other-font.psf");
    std::fill(want.glyph(0).begin(), want.glyph(0).end(), uint8_t(0));
    const Keys keys = Join({kEdit,
                            {kEnter, Alt('i'), kEnter, kEsc},
                            kLoad,
                            {Ch('n')},
                            Typed("ot"),
                            {kTab, kEnter},
                            kEdit,
                            {kEnter, Alt('c'), kEnter, kEsc},
                            kSave,
                            {kSpace},
                            kQuit});
    run(keys, "font.psf");
    EXPECT_EQ(Bytes("font.psf"), originalBytes);  // the change was dropped
    EXPECT_TRUE(Load("other-font.psf") == want);  // Alt+C on its glyph 0, saved to its own file
}

TEST_F(EditsTest, SystemFontSavedUnderATypedNameLoadsAsTheRomFont) {
    const Keys keys = Join({kSystem,
                            {Ch('2')},
                            kEdit,
                            {kRight, kEnter, Alt('i'), kEnter, kEsc},
                            kSave,
                            Typed("rom14.f14"),
                            {kEnter, kSpace},
                            kQuit});
    run(keys, "font.psf");
    codepage::RomFont rom;
    std::string error;
    ASSERT_TRUE(fonts::LoadRomFont("rom14.f14", 14, rom, error)) << error;
    codepage::RomFont want = m->bios.romFont(14);
    for (int r = 0; r < 14; ++r) want.glyphs[size_t(14 + r)] ^= 0xFF;
    EXPECT_EQ(rom.glyphs, want.glyphs);
}

// The message box of the first screen has text for a raw file, whose
// height the reader assumed, and none for a PSF file, which says it.
TEST_F(EditsTest, WhatTheReaderAssumedIsShownWhenTheFontOpens) {
    Save("rom.f14", fonts::MakeBlankFont(8, 14, 256, fonts::FontFormat::Raw));
    for (const char* file : {"rom.f14", "font.psf"}) {
        size_t inked = 0;
        console.beforeKey = [&](size_t k) {
            if (k != 0) return;
            const platform::Frame f = frame();
            for (int y = f.height - 58; y < f.height - 18; ++y)
                for (int x = 112; x < 620; ++x) inked += f.pixels[size_t(y) * size_t(f.width) + size_t(x)] != 0;
        };
        run(kQuit, file);
        EXPECT_EQ(inked > 0, std::string(file) == "rom.f14") << file;
    }
}

TEST_F(EditsTest, FailedSaveSaysWhyAndKeepsTheChangesUnsaved) {
    std::filesystem::create_directory("d");
    Save("d/f.psf", original);
    const Keys keys = Join({kEdit, {kEnter, Alt('i'), kEnter, kEsc}, kSave, {kSpace}, kQuit, {Ch('n')}});
    // The file turns into a folder just before Save is chosen.
    const size_t saveKey = keys.size() - kQuit.size() - 3;
    console.beforeKey = [&](size_t k) {
        if (k != saveKey) return;
        std::filesystem::remove("d/f.psf");
        std::filesystem::create_directory("d/f.psf");
    };
    run(keys, "d/f.psf");
    EXPECT_NE(errors.str().find("cannot write"), std::string::npos) << errors.str();
    EXPECT_TRUE(std::filesystem::is_directory("d/f.psf"));
}

TEST_F(EditsTest, FilesThatCannotBeEditedAreReportedAndTheRomFontOpens) {
    std::filesystem::create_directory("folder.psf");
    // A PSF2 header that claims no glyph at all.
    const std::vector<uint8_t> empty = {0x72, 0xB5, 0x4A, 0x86, 0,  0, 0, 0, 32, 0, 0, 0, 0, 0, 0, 0,
                                        0,    0,    0,    0,    16, 0, 0, 0, 16, 0, 0, 0, 8, 0, 0, 0};
    FILE* f = std::fopen("empty.psf", "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(empty.data(), 1, empty.size(), f);
    std::fclose(f);
    for (const char* name : {"missing.psf", "folder.psf", "empty.psf"}) {
        errors.str("");
        m = std::make_unique<platform::Machine>();
        m->attach(&console);
        // Space clears the report; the ROM font opens, so glyph 0 can be edited
        // and saving asks for a name (and the PSF version: 1).
        run(Join({{kSpace},
                  kEdit,
                  {kEnter, Alt('s'), kEnter, kEsc},
                  kSave,
                  Typed("rom.psf"),
                  {kEnter, Ch('1'), kSpace},
                  kQuit}),
            name);
        EXPECT_NE(errors.str().find(name), std::string::npos) << errors.str();
        const fonts::Font saved = Load("rom.psf");
        EXPECT_EQ(saved.height, 16) << name;
        EXPECT_EQ(saved.glyphCount(), 256u) << name;
        EXPECT_EQ(saved.origin, fonts::FontFormat::Psf1) << name;
        std::filesystem::remove("rom.psf");
    }
}

}  // namespace
}  // namespace dorven::fonted::testing

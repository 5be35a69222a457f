// Save As: the name's ending gives the format (PSF asks its version where
// both can hold the font), another file is replaced only when the user says
// so, the font is the new file's from then on, a failed save offers Save As,
// and every PSF save says what the console would complain of.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/programs/fonted/editor_fixture.hpp"

namespace dorven::fonted::testing {
namespace {

namespace fs = std::filesystem;

// Glyph 0 inverted, from the menu.
const Keys kInvertGlyph0 = Join({kEdit, {kEnter, Alt('i'), kEnter, kEsc}});

fonts::Font CleanFont(int width, int height, size_t count) {
    fonts::Font f = PatternFont(width, height, count);
    std::fill(f.glyph(32).begin(), f.glyph(32).end(), uint8_t(0));  // the console's blank space
    return f;
}

bool Inverted(const fonts::Font& a, const fonts::Font& b, size_t glyph) {
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.pixel(glyph, x, y) == b.pixel(glyph, x, y)) return false;
    return true;
}

bool SameGlyphs(const fonts::Font& a, const fonts::Font& b, size_t from) {
    for (size_t g = from; g < a.glyphCount(); ++g)
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                if (a.pixel(g, x, y) != b.pixel(g, x, y)) return false;
    return true;
}

class SaveAsTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        Save("font.psf", CleanFont(8, 16, 256));
        original = Load("font.psf");
        originalBytes = Bytes("font.psf");
    }
    fonts::Font original;
    std::vector<uint8_t> originalBytes;
};

struct FormatCase {
    const char* name;
    Keys afterName;  // the PSF version, where it is asked
    fonts::FontFormat format;
    bool compressed;
};

class SaveAsFormatTest : public SaveAsTest, public ::testing::WithParamInterface<FormatCase> {};

// Saved under the new name, then changed and saved again: the change goes to
// the new file, in its format, and the old file stays as it was.
TEST_P(SaveAsFormatTest, TheNameGivesTheFormatAndTheFontIsTheNewFilesFromThen) {
    const FormatCase& c = GetParam();
    run(Join({kSaveAs, Typed(c.name), {kEnter}, c.afterName, {kSpace}, kInvertGlyph0, kSave, {kSpace}, kQuit}),
        "font.psf");
    EXPECT_EQ(Bytes("font.psf"), originalBytes);
    const fonts::Font saved = Load(c.name);
    EXPECT_EQ(saved.origin, c.format);
    EXPECT_EQ(saved.compressed, c.compressed);
    ASSERT_EQ(saved.glyphCount(), 256u);
    EXPECT_TRUE(Inverted(saved, original, 0));
    EXPECT_TRUE(SameGlyphs(saved, original, 1));
    EXPECT_EQ(errors.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Names, SaveAsFormatTest,
                         ::testing::Values(FormatCase{"psf1.psf", {Ch('1')}, fonts::FontFormat::Psf1, false},
                                           FormatCase{"psf2.psf", {Ch('2')}, fonts::FontFormat::Psf2, false},
                                           FormatCase{"table.psfu.gz", {Ch('1')}, fonts::FontFormat::Psf1, true},
                                           FormatCase{"font.bdf", {}, fonts::FontFormat::Bdf, false},
                                           FormatCase{"font.bdf.gz", {}, fonts::FontFormat::Bdf, true},
                                           FormatCase{"font.f16", {}, fonts::FontFormat::Raw, false},
                                           FormatCase{"font.raw", {}, fonts::FontFormat::Raw, false}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == '.') ch = '_';
                             return name;
                         });

TEST_F(SaveAsTest, AnotherFileIsReplacedOnlyWhenTheUserSaysSo) {
    Save("other.psf", CleanFont(8, 14, 512));
    const std::vector<uint8_t> other = Bytes("other.psf");
    run(Join({kSaveAs, Typed("other.psf"), {kEnter, Ch('n')}, kQuit}), "font.psf");
    EXPECT_EQ(Bytes("other.psf"), other);
    run(Join({kSaveAs, Typed("other.psf"), {kEnter, Ch('y'), Ch('2'), kSpace}, kQuit}), "font.psf");
    EXPECT_EQ(Bytes("other.psf"), originalBytes);
}

TEST_F(SaveAsTest, EscAtTheVersionWritesNothing) {
    run(Join({kSaveAs, Typed("new.psf"), {kEnter, kEsc}, kQuit}), "font.psf");
    EXPECT_FALSE(fs::exists("new.psf"));
}

TEST_F(SaveAsTest, AFontPsf1CannotHoldIsWrittenAsPsf2WithoutAsking) {
    Save("wide.psf", CleanFont(16, 32, 256));
    run(Join({kSaveAs, Typed("wide2.psf"), {kEnter, kSpace}, kQuit}), "wide.psf");
    EXPECT_EQ(Load("wide2.psf").origin, fonts::FontFormat::Psf2);
}

TEST_F(SaveAsTest, AFailedSaveOffersSaveAs) {
    fs::create_directory("d");
    Save("d/f.psf", original);
    const Keys keys = Join({kInvertGlyph0, kSave, {Ch('a')}, Typed("elsewhere.psf"), {kEnter, Ch('2'), kSpace}, kQuit});
    // The file turns into a folder just before Save is chosen.
    const size_t saveKey = kInvertGlyph0.size() + kSave.size() - 1;
    console.beforeKey = [&](size_t k) {
        if (k != saveKey) return;
        fs::remove("d/f.psf");
        fs::create_directory("d/f.psf");
    };
    run(keys, "d/f.psf");
    EXPECT_NE(errors.str().find("cannot write"), std::string::npos) << errors.str();
    const fonts::Font saved = Load("elsewhere.psf");
    EXPECT_TRUE(Inverted(saved, original, 0));
    EXPECT_TRUE(fs::is_directory("d/f.psf"));
}

// A folder, a FIFO and the run's own --trace file are no font's place: each
// is refused at once, with the reason, before "Replace It?" is asked, and
// the editor goes on (a FIFO would hold it until a reader came).
TEST_F(SaveAsTest, TargetsThatAreNoFontFileAreRefusedBeforeAnythingIsAsked) {
    fs::create_directory("folder.psf");
    ASSERT_EQ(::mkfifo("fifo.psf", 0600), 0);
    std::ofstream("trace.txt") << "a trace";
    struct Case {
        const char* name;
        const char* says;
    };
    // The run's trace is there already, and its recording is to come.
    for (const Case& c : {Case{"folder.psf", "a folder"}, Case{"fifo.psf", "not a regular file"},
                          Case{"trace.txt", "this run's --trace file"}, Case{"run.gif", "this run's --record file"}}) {
        errors.str("");
        FontEditorSettings s = prepare(Join({kSaveAs, Typed(c.name), {kEnter, kSpace}, kQuit}), "font.psf", 12);
        s.runOutputs = {{"--trace", (folder / "trace.txt").string()}, {"--record", (folder / "run.gif").string()}};
        RunFontEditor(*m, s);
        EXPECT_TRUE(console.keys.empty()) << c.name << ": " << console.keys.size() << " keys left";
        EXPECT_NE(errors.str().find(c.says), std::string::npos) << c.name << ": " << errors.str();
    }
    EXPECT_TRUE(fs::is_fifo("fifo.psf"));
    EXPECT_TRUE(fs::is_directory("folder.psf"));
    EXPECT_FALSE(fs::exists("run.gif"));
    std::ifstream in("trace.txt");
    std::string trace;
    std::getline(in, trace);
    EXPECT_EQ(trace, "a trace");
}

TEST_F(SaveAsTest, AFormatThatCannotHoldTheFontIsReportedAndNothingIsWritten) {
    Save("wide.psf", CleanFont(16, 32, 256));
    // Space goes back to the menu, where Quit ends: nothing was changed.
    run(Join({kSaveAs, Typed("wide.f16"), {kEnter, kSpace}, kQuit}), "wide.psf");
    EXPECT_FALSE(fs::exists("wide.f16"));
    EXPECT_NE(errors.str().find("cannot write wide.f16"), std::string::npos) << errors.str();
    // A raw name that says a height the font has not: --rom-font14 would
    // refuse such a file, so it is not written.
    errors.str("");
    run(Join({kSaveAs, Typed("rom.f14"), {kEnter, kSpace}, kQuit}), "font.psf");
    EXPECT_FALSE(fs::exists("rom.f14"));
    EXPECT_NE(errors.str().find("a .f14 name is a raw font of 8 x 14 glyphs"), std::string::npos) << errors.str();
}

struct ConsoleCase {
    const char* name;
    fonts::Font font;
    const char* file;    // the font's own file
    const char* saveAs;  // "" for Save to that file
    Keys afterName;      // the PSF version, where it is asked
    int pages;           // of the saved notice
    const char* says;    // on standard error ("" for nothing)
    fonts::FontFormat format;
};

fonts::Font Psf1Asked(fonts::Font f) {
    f.psf.version = 1;
    return f;
}
fonts::Font InkedSpace(fonts::Font f) {
    f.setPixel(32, 1, 1, true);
    return f;
}

class ConsoleTest : public EditorFixture, public ::testing::WithParamInterface<ConsoleCase> {};

TEST_P(ConsoleTest, PsfSavesSayWhatTheConsoleWouldComplainOf) {
    const ConsoleCase& c = GetParam();
    // BDF keeps what a PSF font asks for, its version too.
    Save(c.file, c.font);
    const std::string target = *c.saveAs ? c.saveAs : c.file;
    run(Join({*c.saveAs ? Join({kSaveAs, Typed(c.saveAs), {kEnter}, c.afterName}) : kSave, Times(c.pages, kSpace),
              kQuit}),
        c.file);
    if (*c.says)
        EXPECT_NE(errors.str().find("dorven-fonted: " + target + ": " + c.says), std::string::npos) << errors.str();
    else
        EXPECT_EQ(errors.str(), "");
    EXPECT_EQ(Load(target).origin, c.format);
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, ConsoleTest,
    ::testing::Values(
        ConsoleCase{"inked_space",
                    InkedSpace(CleanFont(8, 16, 256)),
                    "font.bdf",
                    "a.psf",
                    {Ch('2')},
                    2,
                    "glyph 32 ",
                    fonts::FontFormat::Psf2},
        ConsoleCase{"many_glyphs",
                    CleanFont(8, 16, 600),
                    "font.bdf",
                    "a.psf",
                    {},
                    2,
                    "the font has 600 glyphs; the console uses only the first 512",
                    fonts::FontFormat::Psf2},
        ConsoleCase{"psf1_too_wide",
                    Psf1Asked(CleanFont(10, 16, 256)),
                    "font.bdf",
                    "a.psf",
                    {},
                    2,
                    "PSF version 1 holds",
                    fonts::FontFormat::Psf2},
        ConsoleCase{"clean", CleanFont(8, 16, 256), "font.bdf", "a.psf", {Ch('1')}, 1, "", fonts::FontFormat::Psf1},
        ConsoleCase{"save_of_a_psf_file",
                    InkedSpace(CleanFont(8, 16, 256)),
                    "font.psf",
                    "",
                    {},
                    2,
                    "glyph 32 ",
                    fonts::FontFormat::Psf2},
        ConsoleCase{"bdf_is_not_checked",
                    InkedSpace(CleanFont(8, 16, 600)),
                    "font.bdf",
                    "",
                    {},
                    1,
                    "",
                    fonts::FontFormat::Bdf}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dorven::fonted::testing

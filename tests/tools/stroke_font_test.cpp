#include "tools/stroke_font.hpp"
#include "tests/tools/tool_fixture.hpp"
#include "tools/file_bytes.hpp"
#include "tools/tool_error.hpp"

namespace dorven::tools::test {
namespace {

std::string SourceFile() { return std::string(DORVEN_SOURCE_DIR) + "/data/stroke-font.txt"; }

// `extra`, and every code it leaves out sharing one small record (code 0's,
// or code 1's when `extra` gives code 0).
std::string FullFont(const std::string& extra) {
    std::vector<bool> given(256, false);
    for (size_t at = extra.find("code "); at != std::string::npos; at = extra.find("code ", at + 1))
        given[size_t(std::stoi(extra.substr(at + 5)))] = true;
    int box = given[0] ? 1 : 0;
    std::string text = extra + "code " + std::to_string(box) + "\n    0,0 1,1\n";
    for (int c = 0; c < 256; ++c)
        if (!given[size_t(c)] && c != box) text += "code " + std::to_string(c) + " = " + std::to_string(box) + "\n";
    return text;
}

void ExpectSameFont(const StrokeFont& a, const StrokeFont& b) {
    for (int c = 0; c < 256; ++c) {
        ASSERT_GE(a.glyphOf[size_t(c)], 0) << "code " << c;
        ASSERT_GE(b.glyphOf[size_t(c)], 0) << "code " << c;
        EXPECT_EQ(a.glyphs[size_t(a.glyphOf[size_t(c)])], b.glyphs[size_t(b.glyphOf[size_t(c)])]) << "code " << c;
        for (int d = 0; d < c; ++d)
            EXPECT_EQ(a.glyphOf[size_t(c)] == a.glyphOf[size_t(d)], b.glyphOf[size_t(c)] == b.glyphOf[size_t(d)])
                << "sharing of codes " << d << " and " << c;
    }
    EXPECT_EQ(a.figure, b.figure);
}

TEST(StrokeFont, RecordsFollowTheFormat) {
    StrokeFont font = ParseStrokeSource(FullFont("code 65\n    0,0 3,10 6,0\n    up 1,3 5,3\n"));
    CompiledStrokeFont compiled = CompileStrokeFont(font);
    const std::vector<uint8_t>& r = compiled.region;
    int at = GetWord(r, 65 * 2);
    // N = 6: start point, two lines, the marker, the move, one line.
    std::vector<int> expected = {6, 0, 0, 3, 10, 3, -10, 0, 0, -5, 3, 4, 0};
    for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(GetWord(r, size_t(at + int(k)) * 2), expected[k]) << k;
    // Shared codes point at one record.
    EXPECT_EQ(GetWord(r, 0), GetWord(r, 255 * 2));
    EXPECT_NE(GetWord(r, 0), at);
}

TEST(StrokeFont, SourceToRegionAndBackGivesTheSameStrokes) {
    StrokeFont font = ParseStrokeSource(ReadTextFile(SourceFile()));
    CompiledStrokeFont compiled = CompileStrokeFont(font);
    DecodedStrokeFont back = DecodeStrokeFont(compiled.region, compiled.figure);
    ExpectSameFont(font, back.font);
    // The decoded source is the source's own canonical form.
    EXPECT_EQ(FormatStrokeSource(back.font), FormatStrokeSource(font));
    ExpectSameFont(ParseStrokeSource(FormatStrokeSource(back.font)), font);
}

TEST(StrokeFont, RecordsAreLaidOutAroundTheFigure) {
    // Records of 41 words each: the hole at 937..958 falls inside the sixteenth.
    std::string text;
    for (int c = 33; c < 60; ++c) {
        text += "code " + std::to_string(c) + "\n    0,0";
        for (int k = 1; k <= 19; ++k) text += " " + std::to_string(k) + "," + std::to_string(k % 2);
        text += "\n";
    }
    CompiledStrokeFont compiled = CompileStrokeFont(ParseStrokeSource(FullFont(text)));
    bool skipped = false;
    for (const StrokeRecordPlace& r : compiled.records) {
        EXPECT_GE(r.first, 256);
        EXPECT_LE(r.first + r.words, 1900);
        EXPECT_TRUE(r.first + r.words <= 937 || r.first > 958)
            << "record at " << r.first << ", " << r.words << " words";
        if (r.first == 959) skipped = true;
    }
    EXPECT_TRUE(skipped);
    for (size_t b = 937 * 2; b < 959 * 2; ++b) EXPECT_EQ(compiled.region[b], 0) << "byte " << b;
}

TEST(StrokeFont, AFontPastElement8899IsRefused) {
    std::string text;
    for (int c = 33; c < 127; ++c) {
        text += "code " + std::to_string(c) + "\n    0,0";
        for (int k = 1; k <= 10; ++k) text += " " + std::to_string(k) + "," + std::to_string(k % 2);
        text += "\n";
    }
    try {
        CompileStrokeFont(ParseStrokeSource(FullFont(text)));
        ADD_FAILURE() << "accepted";
    } catch (const InputError& e) {
        EXPECT_NE(std::string(e.what()).find("past element 8899"), std::string::npos) << e.what();
    }
}

TEST(StrokeFont, FigureIsAStartPointAndTenMoves) {
    StrokeFont font = ParseStrokeSource(FullFont("figure 2,0 0,3 8,3 6,7 8,7 16,0 8,-7 6,-7 8,-3 0,-3 2,0\n"));
    CompiledStrokeFont compiled = CompileStrokeFont(font);
    ASSERT_EQ(compiled.figure.size(), 44u);
    std::vector<int> expected = {2, 0, -2, 3, 8, 0, -2, 4, 2, 0, 8, -7, -8, -7, -2, 0, 2, 4, -8, 0, 2, 3};
    for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(GetWord(compiled.figure, 2 * k), expected[k]) << k;
}

TEST(StrokeFont, MistakesInTheSourceAreRefusedWithTheirLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"code 65\n    0,0 0,0\n", "line 2: point 0,0 repeats"},
        {"code 65\n    0,0 1,1 up\n", "ends with 'up'"},
        {"code 65\n    up 1,1\n", "cannot start with 'up'"},
        {"code 65\n    0,0 1,1\ncode 65\n    0,0 2,2\n", "line 3: code 65 is given twice"},
        {"code 66 = 65\n", "code 65 has no record yet"},
        {"code 65\n    0,0 x\n", "bad point 'x'"},
        {"0,0 1,1\n", "outside a record"},
        {"code 300\n    0,0 1,1\n", "0..255"},
        {"figure 0,0 1,1\n", "ten moves"},
        {"code 65\ncode 66\n    0,0 1,1\n", "record has no points"},
    };
    for (const Case& c : cases) {
        try {
            ParseStrokeSource(c.text);
            ADD_FAILURE() << c.text << ": accepted";
        } catch (const InputError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.text << ": " << e.what();
        }
    }
    try {
        CompileStrokeFont(ParseStrokeSource("code 0-254\n    0,0 1,1\n"));
        ADD_FAILURE() << "a font without code 255 was compiled";
    } catch (const InputError& e) {
        EXPECT_NE(std::string(e.what()).find("code 255 has no record"), std::string::npos) << e.what();
    }
}

TEST(StrokeFont, DamagedRegionsAreRefused) {
    CompiledStrokeFont good = CompileStrokeFont(ParseStrokeSource(FullFont("")));
    std::vector<uint8_t> offsetOut = good.region;
    offsetOut[2 * 7] = 0xFF;
    offsetOut[2 * 7 + 1] = 0x7F;
    std::vector<uint8_t> countOut = good.region;
    countOut[256 * 2] = 200;
    std::vector<uint8_t> endsUp = good.region;
    // The record 0,0 -> 1,1 becomes a lone pen-up marker.
    endsUp[259 * 2] = 0;
    endsUp[260 * 2] = 0;
    for (const auto& [bytes, message] : {std::pair{offsetOut, "code 7: offset"}, std::pair{countOut, "runs past"},
                                         std::pair{endsUp, "ends with a pen-up"}}) {
        try {
            DecodeStrokeFont(bytes);
            ADD_FAILURE() << message << ": accepted";
        } catch (const InputError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

class StrokeTool : public ScratchDir {};

TEST_F(StrokeTool, CompileAndDecodeThroughTheProgram) {
    std::string tool = DORVEN_STROKEC_TOOL;
    ASSERT_EQ(run(tool + " compile " + SourceFile() + " -o " + path("font.bin") + " --figure " + path("fig.bin") +
                  " --preview " + path("p.png")),
              0);
    ASSERT_EQ(run(tool + " decode " + path("font.bin") + " --figure " + path("fig.bin") + " -o " + path("back.txt")),
              0);
    StrokeFont font = ParseStrokeSource(ReadTextFile(SourceFile()));
    ExpectSameFont(ParseStrokeSource(ReadTextFile(path("back.txt"))), font);
    EXPECT_EQ(ReadEgaPng(path("p.png")).width, RenderStrokePreview(font).width);

    WriteTextFile(path("bad.txt"), "code 1\n  0,0 0,0\n");
    std::string errors;
    EXPECT_EQ(run(tool + " compile " + path("bad.txt") + " -o " + path("x.bin"), &errors), 1);
    EXPECT_NE(errors.find("line 2"), std::string::npos) << errors;
    EXPECT_EQ(run(tool + " compile"), 64);
    EXPECT_EQ(run(tool + " --help"), 0);
}

}  // namespace
}  // namespace dorven::tools::test

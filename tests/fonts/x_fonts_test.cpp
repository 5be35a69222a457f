// The X fonts Debian ships, read by us and by outside tools: every font of
// xfonts-base as PCF and as pcf2bdf's BDF of it, FontForge's BDF of one,
// PCF files in every byte order, bit order and padding bdftopcf makes, and
// edits checked by reading our file back through bdftopcf and pcf2bdf.
// ./dev test installs xfonts-base, xfonts-75dpi, pcf2bdf, xfonts-utils and
// python3-fontforge; without them these tests fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fonts/bdf_common.hpp"
#include "fonts/font_files.hpp"
#include "tests/fonts/font_fixtures.hpp"

namespace dorven::fonts {
namespace {

namespace fs = std::filesystem;

const char* const kMisc = "/usr/share/fonts/X11/misc";
const char* const kDpi75 = "/usr/share/fonts/X11/75dpi";

class XFonts : public testing::ScratchFolder {
protected:
    // Runs a command; its output goes to a scratch file.
    bool run(const std::string& command) {
        return std::system((command + " >" + (dir_ / "out.txt").string() + " 2>&1").c_str()) == 0;
    }
    std::string quoted(const std::string& s) { return "'" + s + "'"; }

    // pcf2bdf's BDF of a PCF file, as bytes.
    std::vector<uint8_t> pcf2bdf(const std::string& pcf) {
        const std::string out = (dir_ / "pcf2bdf.bdf").string();
        EXPECT_TRUE(run("pcf2bdf -o " + quoted(out) + " " + quoted(pcf))) << "pcf2bdf " << pcf;
        return read(out);
    }

    // FontForge's BDF of a font file, written as NAME-SIZE.bdf.
    bool fontForge(const std::string& font, const std::string& name) {
        return run(
            "/usr/bin/python3 -c \"import fontforge, sys; fontforge.open(sys.argv[1]).generate(sys.argv[2], "
            "bitmap_type='bdf')\" " +
            quoted(font) + " " + quoted((dir_ / (name + ".")).string()));
    }

    Font load(const std::string& path) {
        Font f;
        std::string error;
        EXPECT_TRUE(LoadFont(path, f, error)) << error;
        return f;
    }
};

// The package's fonts, as dpkg lists them.
std::vector<std::string> PackageFonts(const std::string& package) {
    std::vector<std::string> found;
    if (std::FILE* p = popen(("dpkg-query -L " + package + " 2>/dev/null").c_str(), "r")) {
        char line[4096];
        while (std::fgets(line, sizeof line, p)) {
            std::string s(line);
            while (!s.empty() && s.back() == '\n') s.pop_back();
            if (s.size() > 7 && s.compare(s.size() - 7, 7, ".pcf.gz") == 0) found.push_back(s);
        }
        pclose(p);
    }
    return found;
}

// Whether a BDF file is of one cell as we take them: one advance, a box of
// at most 16 x 32. Read from the text, not by our reader.
bool OneCell(const std::vector<uint8_t>& bdf) {
    std::istringstream in(std::string(bdf.begin(), bdf.end()));
    std::string line, k, rest;
    long advance = -1, w = 0, h = 0;
    bool one = true;
    while (std::getline(in, line)) {
        bdf::SplitLine(line, k, rest);
        int64_t v[4];
        if (k == "FONTBOUNDINGBOX" && bdf::ParseNumbers(rest, 4, v)) w = long(v[0]), h = long(v[1]);
        if (k == "DWIDTH" && bdf::ParseNumbers(rest, 1, v)) {
            if (advance >= 0 && v[0] != advance) one = false;
            advance = long(v[0]);
        }
    }
    return one && w >= 1 && w <= 16 && h >= 1 && h <= 32;
}

TEST_F(XFonts, EveryBaseFontReadsAsPcfAsItsBdfAndItsBdfSavesUnchanged) {
    const auto fonts = PackageFonts("xfonts-base");
    ASSERT_FALSE(fonts.empty()) << "no fonts of xfonts-base (./dev test installs it)";
    int oneCell = 0, refused = 0;
    for (const std::string& pcf : fonts) {
        const std::vector<uint8_t> text = pcf2bdf(pcf);
        ASSERT_FALSE(text.empty()) << pcf;
        Font fromBdf, fromPcf;
        std::string bdfError, pcfError;
        const bool bdfOk = DecodeFont(text, fromBdf, bdfError);
        const bool pcfOk = LoadFont(pcf, fromPcf, pcfError);
        if (!OneCell(text)) {
            EXPECT_FALSE(bdfOk) << pcf;
            EXPECT_FALSE(pcfOk) << pcf;
            EXPECT_FALSE(pcfError.empty());
            ++refused;
            continue;
        }
        ASSERT_TRUE(bdfOk) << pcf << ": " << bdfError;
        ASSERT_TRUE(pcfOk) << pcfError;
        std::vector<uint8_t> again;
        ASSERT_TRUE(EncodeFont(fromBdf, FontFormat::Bdf, again, bdfError)) << bdfError;
        EXPECT_TRUE(again == text) << pcf << ": pcf2bdf's BDF saved unchanged differs";
        EXPECT_EQ(fromPcf.width, fromBdf.width) << pcf;
        EXPECT_EQ(fromPcf.height, fromBdf.height) << pcf;
        EXPECT_TRUE(fromPcf.codes == fromBdf.codes) << pcf << ": codes differ from pcf2bdf's";
        EXPECT_TRUE(fromPcf.bits == fromBdf.bits) << pcf << ": bitmaps differ from pcf2bdf's";
        EXPECT_EQ(fromPcf.charset, fromBdf.charset) << pcf;
        // What a PCF is saved as, an outside reader takes: bdftopcf wants
        // the properties a PCF keeps elsewhere (FONT_ASCENT, FONT_DESCENT).
        std::vector<uint8_t> ours;
        ASSERT_TRUE(EncodeFont(fromPcf, FontFormat::Bdf, ours, pcfError)) << pcfError;
        const std::string saved = (dir_ / "ours.bdf").string();
        std::ofstream(saved, std::ios::binary)
            .write(reinterpret_cast<const char*>(ours.data()), std::streamsize(ours.size()));
        EXPECT_TRUE(run("bdftopcf -o " + quoted((dir_ / "ours.pcf").string()) + " " + quoted(saved)))
            << pcf << ": bdftopcf refuses the BDF we save it as";
        ++oneCell;
    }
    EXPECT_GT(oneCell, refused) << "most of the fonts are of one cell";
    std::cout << "[ fonts    ] " << oneCell << " fonts of one cell read alike as PCF and BDF, " << refused
              << " others refused\n";
}

TEST_F(XFonts, AnEditedGlyphIsTheOnlyChangeAnOutsideReaderSees) {
    const std::string pcf = std::string(kMisc) + "/6x13-ISO8859-1.pcf.gz";
    const std::string fromPcf2bdf = write("pcf2bdf.bdf", pcf2bdf(pcf));
    ASSERT_TRUE(fontForge(pcf, "ff")) << "FontForge's Python (python3-fontforge) is needed";
    const std::string fromFontForge = (dir_ / "ff-13.bdf").string();
    ASSERT_TRUE(fs::exists(fromFontForge));
    for (const std::string& source : {fromPcf2bdf, fromFontForge}) {
        const Font original = load(source);
        ASSERT_GT(original.glyphCount(), 200u);
        std::vector<uint8_t> same;
        std::string error;
        ASSERT_TRUE(EncodeFont(original, FontFormat::Bdf, same, error)) << error;
        EXPECT_TRUE(same == read(source)) << source << ": saved unchanged differs";
        const size_t edited = 150;
        Font f = original;
        f.setPixel(edited, 0, 0, !f.pixel(edited, 0, 0));
        f.setPixel(edited, 5, 12, !f.pixel(edited, 5, 12));
        const std::string saved = (dir_ / "edited.bdf").string();
        ASSERT_TRUE(SaveFont(saved, f, error)) << error;
        // Read back by the tool the file came from: FontForge, or bdftopcf
        // and pcf2bdf (FontForge's BDF lacks what bdftopcf needs).
        std::string back = (dir_ / "back.bdf").string();
        if (source == fromFontForge) {
            ASSERT_TRUE(fontForge(saved, "back"));
            for (const auto& e : fs::directory_iterator(dir_))
                if (e.path().filename().string().rfind("back-", 0) == 0) back = e.path().string();
        } else {
            const std::string compiled = (dir_ / "edited.pcf").string();
            ASSERT_TRUE(run("bdftopcf -o " + quoted(compiled) + " " + quoted(saved))) << "bdftopcf refuses our file";
            ASSERT_TRUE(run("pcf2bdf -o " + quoted(back) + " " + quoted(compiled)));
        }
        const Font outside = load(back);
        ASSERT_EQ(outside.glyphCount(), original.glyphCount());
        EXPECT_TRUE(outside.codes == original.codes) << source;
        for (size_t g = 0; g < original.glyphCount(); ++g) {
            const auto a = outside.glyph(g), b = (g == edited ? f : original).glyph(g);
            EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin())) << source << ": glyph " << g;
        }
        EXPECT_FALSE(outside.glyph(edited)[0] == original.glyph(edited)[0]);
    }
}

TEST_F(XFonts, PcfFilesOfEveryByteOrderBitOrderAndPaddingReadAlike) {
    const std::string bdf = write("font.bdf", pcf2bdf(std::string(kMisc) + "/9x15-KOI8-R.pcf.gz"));
    const Font expected = load(bdf);
    int variants = 0;
    // A scan unit wider than the row padding loses the end of glyphs whose
    // bytes are no whole number of units (bdftopcf writes padding there):
    // not made.
    for (const int pad : {1, 2, 4})
        for (const int unit : {1, 2, 4})
            for (const char* bytes : {"-m", "-l"})
                for (const char* bits : {"-M", "-L"}) {
                    if (unit > pad) continue;
                    const std::string pcf = (dir_ / "font.pcf").string();
                    const std::string flags =
                        "-p" + std::to_string(pad) + " -u" + std::to_string(unit) + " " + bytes + " " + bits;
                    ASSERT_TRUE(run("bdftopcf " + flags + " -o " + quoted(pcf) + " " + quoted(bdf))) << flags;
                    const Font f = load(pcf);
                    // bdftopcf's -p8 does not keep the glyphs; pcf2bdf reads
                    // them as we do.
                    Font outside;
                    std::string error;
                    ASSERT_TRUE(DecodeFont(pcf2bdf(pcf), outside, error)) << error;
                    EXPECT_TRUE(f.bits == outside.bits) << flags;
                    if (pad != 8) {
                        EXPECT_TRUE(f.bits == expected.bits) << flags;
                    }
                    EXPECT_TRUE(f.codes == expected.codes) << flags;
                    EXPECT_EQ(f.charset, expected.charset);
                    ++variants;
                }
    EXPECT_EQ(variants, 24);
}

TEST_F(XFonts, DamagedPcfFilesAreRefusedWithTheReason) {
    std::vector<uint8_t> packed, good;
    std::string why;
    bool compressed = false;
    ASSERT_TRUE(ReadFontFileBytes(std::string(kMisc) + "/5x7.pcf.gz", packed, why)) << why;
    ASSERT_TRUE(Decompress(packed, good, compressed, why)) << why;
    ASSERT_GT(good.size(), 1000u);
    auto le = [&](std::vector<uint8_t>& b, size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    std::vector<uint8_t> manyTables = good, pastEnd = good, cut(good.begin(), good.begin() + long(good.size() / 2));
    le(manyTables, 4, 0x7FFFFFFF);
    le(pastEnd, 8 + 12, uint32_t(good.size()));  // the first table starts at the end
    const std::pair<std::vector<uint8_t>, const char*> cases[] = {
        {manyTables, "a damaged PCF font: the table of contents"},
        {pastEnd, "a damaged PCF font: a table beyond the end of the file"},
        {cut, "a damaged PCF font"},
        {{0x01, 'f', 'c', 'p'}, "a damaged PCF font: the file ends inside its header"},
    };
    for (const auto& [bytes, says] : cases) {
        Font f;
        std::string error;
        EXPECT_FALSE(DecodeFont(bytes, f, error)) << says;
        EXPECT_NE(error.find(says), std::string::npos) << says << ": " << error;
    }
    // Bytes of the table of contents and the tables' heads damaged in turn
    // (then a few of the rest): read or refused, never more.
    for (size_t at = 0; at < good.size(); at += at < 320 ? 1 : 211) {
        std::vector<uint8_t> b = good;
        b[at] ^= 0xA5;
        Font f;
        std::string error;
        if (!DecodeFont(b, f, error)) {
            EXPECT_FALSE(error.empty()) << at;
        }
    }
}

TEST_F(XFonts, GlyphsReachingPastTheirAdvanceOpenButProportionalFontsDoNot) {
    const std::vector<uint8_t> courier = pcf2bdf(std::string(kDpi75) + "/courR12.pcf.gz");
    Font f;
    std::string error;
    ASSERT_TRUE(DecodeFont(courier, f, error)) << error;
    EXPECT_EQ(f.width, 11);
    EXPECT_EQ(f.bdf.advance, 7);
    std::vector<uint8_t> again;
    ASSERT_TRUE(EncodeFont(f, FontFormat::Bdf, again, error)) << error;
    EXPECT_TRUE(again == courier) << "saved unchanged differs";
    Font pcf;
    ASSERT_TRUE(LoadFont(std::string(kDpi75) + "/courR12.pcf.gz", pcf, error)) << error;
    // Each of pcf2bdf's glyphs, by its code, is ours too (pcf2bdf keeps the
    // file's order and leaves some out; we go by the codes).
    for (size_t g = 0; g < f.glyphCount(); ++g) {
        if (f.codes[g] < 0) continue;
        const auto at = std::find(pcf.codes.begin(), pcf.codes.end(), f.codes[g]);
        ASSERT_NE(at, pcf.codes.end()) << f.codes[g];
        const auto a = f.glyph(g), b = pcf.glyph(size_t(at - pcf.codes.begin()));
        EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin())) << "code " << f.codes[g];
    }
    EXPECT_FALSE(DecodeFont(pcf2bdf(std::string(kDpi75) + "/helvR12.pcf.gz"), f, error));
    EXPECT_NE(error.find("a proportional font"), std::string::npos) << error;
}

}  // namespace
}  // namespace dorven::fonts

// The message box's line for a file name: paths as long as the system takes,
// typed or completed by Tab, scroll instead of being cut; the matches Tab
// cannot show all of are counted; and names from outside reach the screen
// without their control characters.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "programs/fonted/message_text.hpp"
#include "tests/programs/fonted/editor_fixture.hpp"

namespace dorven::fonted::testing {
namespace {

namespace fs = std::filesystem;

class PromptLineTest : public EditorFixture {
protected:
    // The screen's text before every key: what the user saw when typing it.
    void noteScreens() {
        console.beforeKey = [&](size_t) { screens.push_back(m->screenText.text()); };
    }
    // The line of the screen's text that holds `part`, "" when none does.
    static std::string LineWith(const std::string& screen, const std::string& part) {
        const size_t at = screen.find(part);
        if (at == std::string::npos) return "";
        const size_t start = screen.rfind('\n', at), end = screen.find('\n', at);
        return screen.substr(start == std::string::npos ? 0 : start + 1,
                             end == std::string::npos ? std::string::npos : end - start - 1);
    }
    std::vector<std::string> screens;
};

// Three folders of 200 characters each: a path of 611, far past 255.
TEST_F(PromptLineTest, APathLongerThanALineIsTypedOrCompletedWhole) {
    const std::string a(200, 'a'), b(200, 'b'), c(200, 'c');
    fs::create_directories(a + "/" + b + "/" + c);
    const std::string path = a + "/" + b + "/" + c + "/font.psf";
    Save(path, PatternFont(8, 16, 256));
    const Keys typed = Join({kLoad, Typed(path), {kEnter}});
    const Keys completed = Join({kLoad, Typed("a"), {kTab}, Typed("b"), {kTab}, Typed("c"), {kTab}, {kTab}, {kEnter}});
    for (const Keys& load : {typed, completed}) {
        screens.clear();
        m = std::make_unique<platform::Machine>();
        m->attach(&console);
        console.typed = 0;
        noteScreens();
        run(Join({load, kQuit}));
        EXPECT_EQ(errors.str(), "");
        // The font opened: the title names it when Quit is chosen.
        ASSERT_GT(screens.size(), load.size());
        EXPECT_NE(screens[load.size()].find("DORVEN Font Editor - font.psf"), std::string::npos)
            << screens[load.size()];
        // Before Enter the line shows the path's tail, marked as one.
        const std::string line = LineWith(screens[load.size() - 1], "> ");
        EXPECT_EQ(line, "> ..." + path.substr(path.size() - 57) + "_");
    }
}

TEST_F(PromptLineTest, MatchesThatDoNotFitAreCounted) {
    for (int i = 0; i < 30; ++i) std::ofstream("match-" + std::to_string(10 + i) + ".psf") << "x";
    noteScreens();
    run(Join({kLoad, Typed("match-"), {kTab, kEsc}, kQuit}));
    const std::string line = LineWith(screens.at(kLoad.size() + 7), "match-10.psf");
    ASSERT_FALSE(line.empty()) << screens.at(kLoad.size() + 7);
    // The names shown and the count of those not shown make all 30.
    size_t shown = 0;
    for (size_t at = 0; (at = line.find("match-", at)) != std::string::npos; ++at) ++shown;
    const std::string more = " ... and " + std::to_string(30 - shown) + " more";
    ASSERT_GE(line.size(), more.size()) << line;
    EXPECT_EQ(line.substr(line.size() - more.size()), more) << line;
    EXPECT_LE(line.size(), kMessageChars);
}

// The front end is told while a line is asked for (a phone's page raises
// its keyboard then), and when it is no longer: after Enter and after Esc.
class TextEntryConsole : public ScriptedConsole {
public:
    void textEntry(platform::Machine&, bool asking) override {
        calls.push_back(asking);
        asked = asking;
    }
    std::vector<bool> calls;
    bool asked = false;
};

TEST(TextEntryTest, TheLinePromptsAskForTextWhileTheyWait) {
    TextEntryConsole console;
    platform::Machine m;
    m.attach(&console);
    const std::string folder = (fs::temp_directory_path() / "dorven-fonted-text-entry").string();
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Load, typed and left by Esc; Save As of the ROM font, the name offered
    // replaced by one typed, Enter, its PSF question; Quit.
    const std::string name = folder + "/x.psf";
    const Keys keys = Join({kLoad, Typed("x"), {kEsc}, kSaveAs, Typed(name), {kEnter, Ch('2'), kSpace}, kQuit});
    std::vector<bool> askedAt;
    console.beforeKey = [&](size_t) { askedAt.push_back(console.asked); };
    console.keys.assign(keys.begin(), keys.end());
    FontEditorSettings s;
    RunFontEditor(m, s);
    m.attach(nullptr);
    EXPECT_EQ(console.calls, (std::vector<bool>{true, false, true, false}));
    // Asked while the keys typed into the lines wait, and the Esc and Enter
    // that end them; not in the menu or the PSF question.
    ASSERT_EQ(askedAt.size(), keys.size());
    const size_t load = kLoad.size(), saveAs = load + 2 + kSaveAs.size(), typedEnd = saveAs + name.size() + 1;
    for (size_t k = 0; k < keys.size(); ++k) {
        const bool inLine = (k >= load && k < load + 2) || (k >= saveAs && k < typedEnd);
        EXPECT_EQ(askedAt[k], inLine) << "key " << k;
    }
    EXPECT_TRUE(fs::exists(name));
    fs::remove_all(folder);
}

TEST(MatchesLineTest, AsManyNamesAsFitThenTheCountOfTheRest) {
    const std::vector<std::string> three = {"alpha.psf", "beta.psf", "gamma.psf"};
    EXPECT_EQ(MatchesLine(three, 64), "alpha.psf beta.psf gamma.psf");
    EXPECT_EQ(MatchesLine(three, 28), "alpha.psf beta.psf gamma.psf");  // all of them, exactly
    EXPECT_EQ(MatchesLine(three, 27), "alpha.psf ... and 2 more");
    EXPECT_EQ(MatchesLine({std::string(80, 'x'), "y"}, 64), "... and 2 more");
    EXPECT_EQ(MatchesLine({"a\x1b[2J", "b\n"}, 64), "a?[2J b?");
}

// A file name with an escape sequence, a bell and a newline, reached by Tab:
// the matches, the typed line and the title show it with '?' for each.
TEST_F(PromptLineTest, ANameWithControlCharactersIsShownWithoutThem) {
    const std::string evil = "evil\x1b]0;PWNED\a\n.psf";
    Save(evil, PatternFont(8, 16, 256));
    Save("evix.psf", PatternFont(8, 16, 256));
    noteScreens();
    run(Join({kLoad, Typed("ev"), {kTab}, Typed("l"), {kTab, kEnter}, kQuit}));
    EXPECT_EQ(errors.str(), "");
    bool matched = false, typed = false, titled = false;
    for (const std::string& screen : screens) {
        // CP437 draws ESC as an arrow, BEL as a dot and LF as a circle.
        for (const char* drawn : {"\x1b", "\a", "\u2190", "\u2022", "\u25D9"})
            EXPECT_EQ(screen.find(drawn), std::string::npos) << screen;
        matched = matched || screen.find("evil?]0;PWNED??.psf evix.psf") != std::string::npos;
        typed = typed || screen.find("> evil?]0;PWNED??.psf_") != std::string::npos;
        titled = titled || screen.find("DORVEN Font Editor - evil?]0;PWNED??.psf") != std::string::npos;
    }
    EXPECT_TRUE(matched && typed && titled) << screens.back();
}

}  // namespace
}  // namespace dorven::fonted::testing

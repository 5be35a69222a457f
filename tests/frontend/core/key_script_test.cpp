// Key scripts and the key table behind them.
#include "frontend/core/key_script.hpp"

#include <gtest/gtest.h>

#include "frontend/core/key_names.hpp"
#include "programs/demo/tour.hpp"

namespace dorven::frontend {
namespace {

using platform::Key;

// A row is read both ways, word to key and key back to word, so each word must be the very
// spelling KeyWord gives back. Keys without a character, such as the arrows and the alt+ letters,
// carry 0 there and are told apart by scan code alone.
struct Named {
    const char* word;
    Key key;
};

// The (character, scan code) pairs a PC keyboard gives.
const Named kKeys[] = {
    {"space", {0x20, 0x39}},     {"enter", {0x0D, 0x1C}},   {"esc", {0x1B, 0x01}},  {"tab", {0x09, 0x0F}},
    {"backspace", {0x08, 0x0E}}, {"up", {0, 0x48}},         {"down", {0, 0x50}},    {"left", {0, 0x4B}},
    {"right", {0, 0x4D}},        {"home", {0, 0x47}},       {"end", {0, 0x4F}},     {"pgup", {0, 0x49}},
    {"pgdn", {0, 0x51}},         {"ins", {0, 0x52}},        {"del", {0, 0x53}},     {"f1", {0, 0x3B}},
    {"f10", {0, 0x44}},          {"a", {'a', 0x1E}},        {"A", {'A', 0x1E}},     {"z", {'z', 0x2C}},
    {"m", {'m', 0x32}},          {"q", {'q', 0x10}},        {"0", {'0', 0x0B}},     {"1", {'1', 0x02}},
    {"9", {'9', 0x0A}},          {"alt+r", {0, 0x13}},      {"alt+u", {0, 0x16}},   {"alt+a", {0, 0x1E}},
    {"comma", {',', 0x33}},      {"period", {'.', 0x34}},   {"minus", {'-', 0x0C}}, {"slash", {'/', 0x35}},
    {"plus", {'+', 0x0D}},       {"asterisk", {'*', 0x09}},
};

TEST(KeyNames, GiveThePcKeyboardsCodes) {
    for (const Named& n : kKeys) {
        SCOPED_TRACE(n.word);
        Key key;
        // ASSERT, since the comparisons below mean nothing if the look-up failed; it ends the
        // whole test, so rows after a failing one are not tried.
        ASSERT_TRUE(LookUpKey(n.word, key));
        EXPECT_EQ(key, n.key);
        EXPECT_EQ(KeyWord(n.key), n.word);
    }
    Key key;
    // A name must match whole: "spacebar" runs past one and "Spac" stops short of one, and both
    // are refused.
    for (const char* bad : {"", "f11", "alt+1", "ctrl+1", "spacebar", "Spac"}) EXPECT_FALSE(LookUpKey(bad, key)) << bad;
}

// Names in any case; a single letter keeps its case, as a and A are two keys.
TEST(KeyNames, AnyCaseButSingleLetters) {
    // Ctrl with a letter gives the letter's place in the alphabet as its character: z is the 26th,
    // so 0x1A, and C the 3rd, so 0x03. The scan code stays that of the plain key, 0x2C for z as in
    // kKeys.
    const struct {
        const char* word;
        Key key;
    } cases[] = {{"Space", {' ', 0x39}}, {"ENTER", {0x0D, 0x1C}},  {"Alt+R", {0, 0x13}},
                 {"F1", {0, 0x3B}},      {"PgDn", {0, 0x51}},      {"a", {'a', 0x1E}},
                 {"A", {'A', 0x1E}},     {"ctrl+z", {0x1A, 0x2C}}, {"Ctrl+C", {0x03, 0x2E}}};
    for (const auto& c : cases) {
        Key key;
        ASSERT_TRUE(LookUpKey(c.word, key)) << c.word;
        EXPECT_EQ(key, c.key) << c.word;
    }
}

TEST(KeyNames, NoTwoNamesShareAKey) {
    const auto names = KeyNames();
    // Starting j at i + 1 compares each pair once and no entry with itself.
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j) {
            // Two names for one key would leave KeyWord no single answer, and the round trip above
            // would break for one of them.
            EXPECT_FALSE(names[i].key == names[j].key) << names[i].word << " " << names[j].word;
            // The std::string makes this a comparison of text; two bare char pointers would be
            // compared by address.
            EXPECT_NE(std::string(names[i].word), names[j].word);
        }
}

TEST(KeyScript, ParsesKeysRepeatsWaitsAndTypeAhead) {
    KeyScript s;
    std::string error;
    ASSERT_TRUE(
        ParseKeyScript("wait:3s space  enter*3\n# a comment right*9\n\twait:500ms type:alt+r wait:1.5s "
                       "wait:250ms A wait:2s",
                       s, error))
        << error;
    // Waits make no entries of their own, and the comment swallows right*9 up to the line's end.
    // What is left is space, enter, alt+r and A: four entries for six key strokes, as enter counts
    // three times.
    ASSERT_EQ(s.keys.size(), 4u);
    EXPECT_EQ(s.keys[0].word, "space");
    EXPECT_DOUBLE_EQ(s.keys[0].waitSeconds, 3.0);
    EXPECT_EQ(s.keys[0].repeat, 1);
    // A repeat is kept as a count, not as copies.
    EXPECT_EQ(s.keys[1].word, "enter");
    EXPECT_EQ(s.keys[1].key, (Key{0x0D, 0x1C}));
    // A wait belongs to the next key alone: the 3 s went to space and is not carried on to enter.
    EXPECT_EQ(s.keys[1].waitSeconds, 0.0);
    EXPECT_EQ(s.keys[1].repeat, 3);
    EXPECT_FALSE(s.keys[1].typeAhead);
    EXPECT_EQ(s.keys[2].word, "alt+r");
    EXPECT_TRUE(s.keys[2].typeAhead);
    EXPECT_DOUBLE_EQ(s.keys[2].waitSeconds, 0.5);
    EXPECT_EQ(s.keys[3].word, "A");
    EXPECT_DOUBLE_EQ(s.keys[3].waitSeconds, 1.75);  // waits in a row add up
    // No key follows the last wait, so it is kept apart from the keys instead of being lost.
    EXPECT_DOUBLE_EQ(s.trailingWaitSeconds, 2.0);
}

// Words are read in any case, as the key names are: "WAIT:", "Type:", "1S".
TEST(KeyScript, WaitAndTypeAheadInAnyCase) {
    KeyScript s;
    std::string error;
    ASSERT_TRUE(ParseKeyScript("WAIT:1S Type:a Wait:250MS TYPE:Space", s, error)) << error;
    ASSERT_EQ(s.keys.size(), 2u);
    EXPECT_DOUBLE_EQ(s.keys[0].waitSeconds, 1.0);
    EXPECT_TRUE(s.keys[0].typeAhead);
    EXPECT_EQ(s.keys[0].key, (Key{'a', 0x1E}));
    EXPECT_DOUBLE_EQ(s.keys[1].waitSeconds, 0.25);
    EXPECT_TRUE(s.keys[1].typeAhead);
}

TEST(KeyScript, EmptyScriptHasNoKeys) {
    KeyScript s;
    std::string error;
    // Blanks, line ends and comments alone are a valid script, not an error.
    ASSERT_TRUE(ParseKeyScript("  \n # nothing\n", s, error));
    EXPECT_TRUE(s.keys.empty());
    EXPECT_EQ(s.trailingWaitSeconds, 0.0);
}

TEST(KeyScript, RefusesBadWordsAndNamesThem) {
    // A repeat needs a number from 1 up, and a bound: 99999 is refused here, while 10000 passes in
    // the test of the bounds. A wait needs digits and a unit, with a digit after any point.
    const char* bad[] = {"spacebar", "space*0",  "space*", "space*x", "*3",    "space*99999", "wait:",        "wait:5",
                         "wait:-1s", "wait:1.s", "wait:s", "wait:2h", "type:", "type:nope",   "wait:100000s", "Entr"};
    for (const char* word : bad) {
        SCOPED_TRACE(word);
        KeyScript s;
        // One entry is put in beforehand, so that a result that was cleared or added to shows in
        // the size check below.
        s.keys.push_back({});
        std::string error;
        // The bad word stands between good ones: by the time it is met, "space" has been read, and
        // still must not reach the result.
        EXPECT_FALSE(ParseKeyScript(std::string("space ") + word + " enter", s, error));
        EXPECT_NE(error.find("key script"), std::string::npos) << error;
        EXPECT_EQ(s.keys.size(), 1u);  // the result is left as it was
    }
}

// A script can neither fill memory nor run for ever: its size, its keys
// (repeats counted) and its waits added up are bounded, and the error names
// the bound.
TEST(KeyScript, TheLineOfTheBadWord) {
    struct Case {
        const char* text;
        int line;
    } const cases[] = {
        {"spcae", 1},
        {"space\nenter\n\n  spcae # typo", 4},
        {"# wait:bad in a comment\nwait:bad", 2},
        {"space*0", 1},
        {"a\r\nb\r\nc*x", 3},
    };
    for (const Case& c : cases) {
        KeyScript script;
        std::string error;
        // No case expects 0, so a line number that was never set fails the check.
        int line = 0;
        EXPECT_FALSE(ParseKeyScript(c.text, script, error, &line)) << c.text;
        EXPECT_EQ(line, c.line) << c.text;
    }
}

TEST(KeyScript, BoundsOfSizeKeysAndWaits) {
    std::string manyRepeats;
    // 2000 words of 8 characters are 16000 bytes, far below the size bound, yet ask for 20 million
    // keys; so it is the key count that has to refuse them.
    for (int i = 0; i < 2000; ++i) manyRepeats += "a*10000 ";
    std::string manyWaits;
    for (int i = 0; i < 13; ++i) manyWaits += "space wait:7200s ";
    // The second member is a piece of the message expected, which proves that the intended bound
    // refused the script and not another one.
    const std::pair<std::string, const char*> refused[] = {
        {manyRepeats, "more than the bound of 20000 keys"},
        // Well within the size, long to run: a day of machine time, a
        // million keys of an editor's slowest command.
        {"wait:86400s space", "waits add up to more than the bound of 1 h"},
        {"alt+i*10000 alt+i*10000 alt+i*1", "more than the bound of 20000 keys"},
        {std::string(kMaxScriptBytes + 1, ' '), "more than the bound of 1048576"},
        {manyWaits, "waits add up to more than the bound of 1 h"},
        {"space wait:3600s wait:1ms space", "waits add up to more than the bound of 1 h"},
    };
    for (const auto& [text, says] : refused) {
        KeyScript s;
        std::string error;
        EXPECT_FALSE(ParseKeyScript(text, s, error)) << says;
        EXPECT_NE(error.find(says), std::string::npos) << error;
    }
    KeyScript s;
    std::string error;
    // Exactly at both bounds, which still pass: 10000 + 9999 + 1 = 20000 keys and 3600 s = 1 h.
    // One key or one millisecond more is refused above.
    ASSERT_TRUE(ParseKeyScript("a*10000 a*9999 wait:3600s space", s, error)) << error;
    EXPECT_EQ(s.keys.size(), 3u);
}

TEST(KeyScript, Durations) {
    double s = -1;
    EXPECT_TRUE(ParseDuration("500ms", s));
    EXPECT_DOUBLE_EQ(s, 0.5);
    EXPECT_TRUE(ParseDuration("2s", s));
    EXPECT_DOUBLE_EQ(s, 2.0);
    EXPECT_TRUE(ParseDuration("1.25s", s));
    EXPECT_DOUBLE_EQ(s, 1.25);
    // Zero is a valid duration, and it must overwrite the 1.25 left in s by the call before.
    EXPECT_TRUE(ParseDuration("0ms", s));
    EXPECT_DOUBLE_EQ(s, 0.0);
    // The number starts with a digit, has at most one point and is followed at once by ms or s;
    // exponents and blanks are refused.
    for (const char* bad : {"", "ms", "s", "1", "1m", "1.5.2s", ".5s", "1e3s", " 1s", "2 s"})
        EXPECT_FALSE(ParseDuration(bad, s)) << bad;
}

TEST(KeyScript, BuiltInTourParses) {
    KeyScript s;
    std::string error;
    ASSERT_TRUE(ParseKeyScript(demo::kBuiltInTour, s, error)) << error;
    // ASSERT, because front() on an empty vector is undefined.
    ASSERT_FALSE(s.keys.empty());
    EXPECT_EQ(s.keys.front().word, "space");
}

}  // namespace
// Pointer words: each gives its actions, one a poll; a pointer word written
// wrong is refused with the usage, and counts against the script's bound.
TEST(KeyScriptPointer, WordsGiveTheirActions) {
    using Kind = PointerAction::Kind;
    struct Case {
        const char* word;
        std::vector<Kind> kinds;
    };
    // A click moves to its place before it presses. A drag presses at its start, then makes one
    // move a pixel: from 0,0 to 0,2 that is two moves, with the release last.
    const Case cases[] = {
        {"move:1,2", {Kind::Move}},
        {"click:1,2", {Kind::Move, Kind::Press, Kind::Release}},
        {"dclick:1,2", {Kind::Move, Kind::Press, Kind::Release, Kind::Press, Kind::Release}},
        {"press:1,2:right", {Kind::Move, Kind::Press}},
        {"release:1,2:middle", {Kind::Move, Kind::Release}},
        {"drag:0,0-0,2", {Kind::Move, Kind::Press, Kind::Move, Kind::Move, Kind::Release}},
        {"wheel:down", {Kind::Wheel}},
    };
    for (const Case& c : cases) {
        KeyScript script;
        std::string error;
        ASSERT_TRUE(ParseKeyScript(c.word, script, error)) << c.word << ": " << error;
        // However many actions a word has, it is one entry in keys, with the actions in its
        // pointer list.
        ASSERT_EQ(script.keys.size(), 1u);
        std::vector<Kind> kinds;
        for (const PointerAction& a : script.keys[0].pointer) kinds.push_back(a.kind);
        EXPECT_EQ(kinds, c.kinds) << c.word;
    }
    KeyScript script;
    std::string error;
    ASSERT_TRUE(ParseKeyScript("shift+click:7,8:right", script, error)) << error;
    // Index 1 is the press, as index 0 is the move that leads to it.
    EXPECT_EQ(script.keys[0].pointer[1].shifts, 0x02);
    EXPECT_EQ(script.keys[0].pointer[1].button, platform::MouseButton::Right);
    EXPECT_EQ(script.keys[0].pointer[1].x, 7);
    // The word kept has the modifier and the action, without the place and the button.
    EXPECT_EQ(script.keys[0].word, "shift+click");
    // Any case, as the keys' names.
    ASSERT_TRUE(ParseKeyScript("Shift+Click:7,8:Right", script, error)) << error;
    EXPECT_EQ(script.keys[0].pointer[1].shifts, 0x02);
    EXPECT_EQ(script.keys[0].pointer[1].button, platform::MouseButton::Right);
    EXPECT_EQ(script.keys[0].word, "shift+click");
    ASSERT_TRUE(ParseKeyScript("WHEEL:DOWN DRAG:0,0-0,2", script, error)) << error;
    // The same script object is parsed into again and index 0 is now the wheel: a parse that
    // succeeds replaces the earlier keys. Down is 1 and up, below, is -1.
    EXPECT_EQ(script.keys[0].pointer[0].wheel, 1);
    EXPECT_EQ(script.keys[1].pointer.size(), 5u);
    // The wheel with Shift, as a window hands it over.
    ASSERT_TRUE(ParseKeyScript("shift+wheel:up", script, error)) << error;
    EXPECT_EQ(script.keys[0].pointer[0].shifts, 0x02);
    EXPECT_EQ(script.keys[0].pointer[0].wheel, -1);
}

TEST(KeyScriptPointer, BadWordsAreRefused) {
    // Each breaks one rule: a missing or non-numeric coordinate, an unknown button or wheel
    // direction, a drag without a full end point, a place out of range.
    for (const char* word : {"click:1", "click:a,b", "click:1,2:thumb", "drag:1,2", "drag:1,2-3", "wheel:left",
                             "move:-1,5", "click:12345,1"}) {
        KeyScript script;
        std::string error;
        EXPECT_FALSE(ParseKeyScript(word, script, error)) << word;
        EXPECT_NE(error.find("bad pointer step"), std::string::npos) << word << ": " << error;
        // The places it takes are said.
        EXPECT_NE(error.find("0 to 9999"), std::string::npos) << word << ": " << error;
    }
    // A drag's every pixel counts against the bound of the keys typed.
    KeyScript script;
    std::string error;
    // Both places are within range, so the word itself is well formed. One pass crosses 9999
    // pixels and would fit under 20000, but three passes come to at least 29997.
    EXPECT_FALSE(ParseKeyScript("drag:0,0-9999,0*3", script, error));
    EXPECT_NE(error.find("bound"), std::string::npos) << error;
}

}  // namespace dorven::frontend

// The font editor on a machine of its own, in a scratch folder, with a
// console that types scripted keys (tests/support/scripted_console.hpp). A
// run whose keys are used up while the editor still waits throws instead of
// hanging.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fonts/font.hpp"
#include "fonts/font_files.hpp"
#include "platform/display_render.hpp"
#include "platform/machine.hpp"
#include "programs/fonted/font_editor.hpp"
#include "tests/support/scripted_console.hpp"
#include "tests/support/typed_keys.hpp"

namespace dorven::fonted::testing {

using platform::Key;

using test_support::KeysUsedUp;

// The editor polls a few times between keys: a thousand idle polls mean it waits.
class ScriptedConsole : public test_support::ScriptedConsole {
public:
    ScriptedConsole() : test_support::ScriptedConsole(1000, "the keys are used up") {}
};

// Keys by the names of the key scripts, for the cases that read like them.
inline Key Ch(char c) { return Key{uint8_t(c), 0}; }
inline Key Ext(uint8_t scan) { return Key{0, scan}; }
using test_support::BiosKey;
inline const Key kEnter = BiosKey(platform::kKeyEnter), kEsc = BiosKey(platform::kKeyEscape),
                 kSpace = BiosKey(platform::kKeySpace), kTab = BiosKey(platform::kKeyTab),
                 kBackspace = BiosKey(platform::kKeyBackspace), kUp = BiosKey(platform::kKeyUp),
                 kDown = BiosKey(platform::kKeyDown), kLeft = BiosKey(platform::kKeyLeft),
                 kRight = BiosKey(platform::kKeyRight), kHome = BiosKey(platform::kKeyHome),
                 kEnd = BiosKey(platform::kKeyEnd), kIns = BiosKey(platform::kKeyInsert),
                 kDel = BiosKey(platform::kKeyDelete), kPgDn = BiosKey(platform::kKeyPageDown),
                 kPgUp = BiosKey(platform::kKeyPageUp), kCtrlC = BiosKey(platform::CtrlKey('c')),
                 kCtrlV = BiosKey(platform::CtrlKey('v')), kCtrlZ = BiosKey(platform::CtrlKey('z')),
                 kCtrlY = BiosKey(platform::CtrlKey('y'));
inline Key Alt(char letter) { return BiosKey(platform::AltKey(letter)); }
using Keys = std::vector<Key>;
inline Keys Join(std::initializer_list<Keys> parts) {
    Keys all;
    for (const Keys& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}
inline Keys Times(int n, Key k) { return Keys(size_t(n), k); }
inline Keys Typed(const std::string& text) {
    Keys keys;
    for (char c : text) keys.push_back(Ch(c));
    return keys;
}

// The menu's items from Edit, where every return to the menu starts.
// The bar comes back on the item last chosen: Home first, to Edit.
inline Keys Menu(int item) { return Join({{kHome}, Times(item - 1, kRight), {kEnter}}); }
inline const Keys kEdit = Menu(1), kLoad = Menu(2), kSystem = Menu(3), kSave = Menu(4), kSaveAs = Menu(5),
                  kFont = Menu(6), kQuit = Menu(7);

class EditorFixture : public ::testing::Test {
protected:
    // Runs a command in the scratch folder, its input empty: its exit
    // code, with its standard output and error in `output`.
    int shell(const std::string& command) {
        const int status = std::system((command + " >out.txt 2>&1 </dev/null").c_str());
        std::ifstream in("out.txt");
        std::stringstream text;
        text << in.rdbuf();
        output = text.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string output;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() / ("dorven-fonted-" + std::to_string(::getpid()) + "-" +
                                                           std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        m = std::make_unique<platform::Machine>();
        m->attach(&console);
    }
    void TearDown() override {
        m->attach(nullptr);
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(folder);
    }

    // The editor from the start to Quit; every key is used.
    void run(const Keys& keys, const std::string& file = "", int mode = 12) {
        RunFontEditor(*m, prepare(keys, file, mode));
        EXPECT_TRUE(console.keys.empty()) << console.keys.size() << " keys left";
    }
    // Stops where the keys run out, the editor still waiting.
    void runUntilKeysEnd(const Keys& keys, const std::string& file = "", int mode = 12) {
        EXPECT_THROW(RunFontEditor(*m, prepare(keys, file, mode)), KeysUsedUp);
    }
    // Gives the console `keys`; the settings for a run on `file` in `mode`.
    FontEditorSettings prepare(const Keys& keys, const std::string& file, int mode) {
        console.keys.assign(keys.begin(), keys.end());
        FontEditorSettings s;
        s.file = file;
        s.mode = mode;
        s.errors = &errors;
        return s;
    }

    platform::Frame frame() {
        platform::Frame f;
        platform::RenderFrame(*m, f);
        return f;
    }

    static fonts::Font Load(const std::string& path) {
        fonts::Font f;
        std::string error;
        EXPECT_TRUE(fonts::LoadFont(path, f, error)) << error;
        return f;
    }
    static void Save(const std::string& path, const fonts::Font& f) {
        std::string error;
        ASSERT_TRUE(fonts::SaveFont(path, f, error)) << error;
    }
    static std::vector<uint8_t> Bytes(const std::string& path) {
        std::vector<uint8_t> out;
        std::string error;
        EXPECT_TRUE(fonts::ReadFontFileBytes(path, out, error)) << error;
        return out;
    }

    std::filesystem::path folder;
    ScriptedConsole console;
    std::unique_ptr<platform::Machine> m;
    std::ostringstream errors;

private:
    std::filesystem::path old_;
};

// A font whose every glyph differs from every other and from its inversion:
// a wrong glyph or a wrong row shows.
inline fonts::Font PatternFont(int width, int height, size_t count) {
    fonts::Font f = fonts::MakeBlankFont(width, height, count, fonts::FontFormat::Psf2);
    for (size_t g = 0; g < count; ++g)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                uint32_t h = uint32_t(g) * 2654435761u ^ uint32_t(y * 31 + x + 1) * 40503u;
                h ^= h >> 15;
                f.setPixel(g, x, y, (h & 0x100) != 0);
            }
    return f;
}

}  // namespace dorven::fonted::testing

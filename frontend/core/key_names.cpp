// Scan codes of the PC keyboard (set 1). Extended keys (cursor keys, F-keys,
// Alt+letter) carry character 0, as the BIOS reported them.
#include "frontend/core/key_names.hpp"

#include <array>
#include <cctype>

#include "frontend/core/pc_keyboard.hpp"

namespace dorven::frontend {

namespace {

using platform::Key;

constexpr Key K(int character, int scan) { return Key{uint8_t(character), uint8_t(scan)}; }
// A cursor key with the left Shift held: the same codes, the Shift in the flags.
constexpr Key S(int scan) { return Key{0, uint8_t(scan), 0x02}; }

constexpr KeyName kFixed[] = {
    {"space", K(0x20, 0x39)},     {"enter", K(0x0D, 0x1C)},     {"esc", K(0x1B, 0x01)},
    {"tab", K(0x09, 0x0F)},       {"shift+tab", K(0, 0x0F)},    {"backspace", K(0x08, 0x0E)},
    {"up", K(0, 0x48)},           {"down", K(0, 0x50)},         {"left", K(0, 0x4B)},
    {"right", K(0, 0x4D)},        {"home", K(0, 0x47)},         {"end", K(0, 0x4F)},
    {"pgup", K(0, 0x49)},         {"pgdn", K(0, 0x51)},         {"ins", K(0, 0x52)},
    {"del", K(0, 0x53)},          {"f1", K(0, 0x3B)},           {"f2", K(0, 0x3C)},
    {"f3", K(0, 0x3D)},           {"f4", K(0, 0x3E)},           {"f5", K(0, 0x3F)},
    {"f6", K(0, 0x40)},           {"f7", K(0, 0x41)},           {"f8", K(0, 0x42)},
    {"f9", K(0, 0x43)},           {"f10", K(0, 0x44)},          {"0", K('0', 0x0B)},
    {"1", K('1', 0x02)},          {"2", K('2', 0x03)},          {"3", K('3', 0x04)},
    {"4", K('4', 0x05)},          {"5", K('5', 0x06)},          {"6", K('6', 0x07)},
    {"7", K('7', 0x08)},          {"8", K('8', 0x09)},          {"9", K('9', 0x0A)},
    {"minus", K('-', 0x0C)},      {"equals", K('=', 0x0D)},     {"lbracket", K('[', 0x1A)},
    {"rbracket", K(']', 0x1B)},   {"semicolon", K(';', 0x27)},  {"quote", K('\'', 0x28)},
    {"backquote", K('`', 0x29)},  {"backslash", K('\\', 0x2B)}, {"comma", K(',', 0x33)},
    {"period", K('.', 0x34)},     {"slash", K('/', 0x35)},      {"exclaim", K('!', 0x02)},
    {"at", K('@', 0x03)},         {"hash", K('#', 0x04)},       {"dollar", K('$', 0x05)},
    {"percent", K('%', 0x06)},    {"caret", K('^', 0x07)},      {"ampersand", K('&', 0x08)},
    {"asterisk", K('*', 0x09)},   {"lparen", K('(', 0x0A)},     {"rparen", K(')', 0x0B)},
    {"underscore", K('_', 0x0C)}, {"plus", K('+', 0x0D)},       {"lbrace", K('{', 0x1A)},
    {"rbrace", K('}', 0x1B)},     {"colon", K(':', 0x27)},      {"dquote", K('"', 0x28)},
    {"tilde", K('~', 0x29)},      {"pipe", K('|', 0x2B)},       {"less", K('<', 0x33)},
    {"greater", K('>', 0x34)},    {"question", K('?', 0x35)},   {"shift+up", S(0x48)},
    {"shift+down", S(0x50)},      {"shift+left", S(0x4B)},      {"shift+right", S(0x4D)},
    {"shift+home", S(0x47)},      {"shift+end", S(0x4F)},       {"shift+pgup", S(0x49)},
    {"shift+pgdn", S(0x51)},
};

constexpr size_t kFixedCount = sizeof kFixed / sizeof kFixed[0];

// Letter names live in static storage so KeyName can point at them.
constexpr std::array<std::array<char, 2>, 26> MakeLetters(char first) {
    std::array<std::array<char, 2>, 26> out{};
    for (int i = 0; i < 26; ++i) out[size_t(i)] = {char(first + i), '\0'};
    return out;
}
constexpr auto kLower = MakeLetters('a');
constexpr auto kUpper = MakeLetters('A');
constexpr std::array<std::array<char, 6>, 26> MakeAltNames() {
    std::array<std::array<char, 6>, 26> out{};
    for (int i = 0; i < 26; ++i) out[size_t(i)] = {'a', 'l', 't', '+', char('a' + i), '\0'};
    return out;
}
constexpr auto kAlt = MakeAltNames();
constexpr std::array<std::array<char, 7>, 26> MakeCtrlNames() {
    std::array<std::array<char, 7>, 26> out{};
    for (int i = 0; i < 26; ++i) out[size_t(i)] = {'c', 't', 'r', 'l', '+', char('a' + i), '\0'};
    return out;
}
constexpr auto kCtrl = MakeCtrlNames();

struct Table {
    std::array<KeyName, kFixedCount + 4 * 26> names{};
    Table() {
        size_t n = 0;
        for (const KeyName& k : kFixed) names[n++] = k;
        // Letters by the scan code of their key; upper case, Alt and Ctrl
        // share it. Ctrl gives the letter's control character, 01h to 1Ah.
        for (size_t i = 0; i < 26; ++i) {
            const uint8_t scan = PcScanCode(LetterKey(int(i)));
            names[n++] = {kLower[i].data(), K('a' + int(i), scan)};
            names[n++] = {kUpper[i].data(), K('A' + int(i), scan)};
            names[n++] = {kAlt[i].data(), K(0, scan)};
            names[n++] = {kCtrl[i].data(), K(1 + int(i), scan)};
        }
    }
};

const Table& TheTable() {
    static const Table table;
    return table;
}

}  // namespace

std::span<const KeyName> KeyNames() { return TheTable().names; }

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(uint8_t(a[i])) != std::tolower(uint8_t(b[i]))) return false;
    return true;
}

}  // namespace

// Names are case-insensitive ("Space", "ALT+R", "F1"), but a single letter
// is the key it types: "a" and "A" are two keys.
bool LookUpKey(std::string_view word, platform::Key& key) {
    for (const KeyName& k : KeyNames())
        if (word == k.word) {
            key = k.key;
            return true;
        }
    if (word.size() < 2) return false;
    for (const KeyName& k : KeyNames())
        if (SameIgnoringCase(word, k.word)) {
            key = k.key;
            return true;
        }
    return false;
}

std::string_view KeyWord(const platform::Key& key) {
    for (const KeyName& k : KeyNames())
        if (k.key == key) return k.word;
    return {};
}

}  // namespace dorven::frontend

// The README's table of key names and the names key scripts know agree, both
// ways: a name the table lacks is a key nobody finds; a name it has that
// scripts refuse is a mistake a reader makes.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "frontend/core/key_names.hpp"

namespace dorven::frontend {
namespace {

// The names in the table's cells; `X` .. `Y` is a range: of one letter or
// digit after a common prefix (`alt+a` .. `alt+z`), or of numbers (`f1` ..
// `f10`).
std::set<std::string> ReadmeKeyNames() {
    std::ifstream in(DORVEN_SOURCE_DIR "/README.md");
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    const size_t start = text.find("| keys | names |");
    std::set<std::string> names;
    if (start == std::string::npos) return names;
    const std::string table = text.substr(start, text.find("\n\n", start) - start);
    struct Word {
        std::string text;
        size_t begin, end;  // the backticks
    };
    std::vector<Word> words;
    for (size_t at = table.find('`'); at != std::string::npos;) {
        const size_t close = table.find('`', at + 1);
        if (close == std::string::npos) break;
        words.push_back({table.substr(at + 1, close - at - 1), at, close});
        at = table.find('`', close + 1);
    }
    for (size_t i = 0; i < words.size(); ++i) {
        const bool range =
            i + 1 < words.size() && table.compare(words[i].end + 1, words[i + 1].begin - words[i].end - 1, " .. ") == 0;
        if (!range) {
            names.insert(words[i].text);
            continue;
        }
        const std::string& from = words[i].text;
        const std::string& to = words[i + 1].text;
        const size_t digits = from.find_first_of("0123456789");
        if (digits != std::string::npos && digits > 0 && to.find_first_of("0123456789") == digits) {
            const std::string prefix = from.substr(0, digits);
            for (int n = std::stoi(from.substr(digits)); n <= std::stoi(to.substr(digits)); ++n)
                names.insert(prefix + std::to_string(n));
        } else {
            const std::string prefix = from.substr(0, from.size() - 1);
            for (char c = from.back(); c <= to.back(); ++c) names.insert(prefix + c);
        }
        ++i;
    }
    return names;
}

TEST(KeyNamesInTheReadme, TheTableListsEveryNameScriptsKnowAndNoOther) {
    const std::set<std::string> readme = ReadmeKeyNames();
    ASSERT_FALSE(readme.empty());
    std::set<std::string> known;
    for (const KeyName& k : KeyNames()) known.insert(k.word);
    for (const std::string& name : known) EXPECT_TRUE(readme.count(name)) << name << " is not in the README's table";
    for (const std::string& name : readme) EXPECT_TRUE(known.count(name)) << name << " is no key name";
}

}  // namespace
}  // namespace dorven::frontend

// Key storms over the whole demo: seeded random scripts of every key the
// front ends deliver (Alt+letters, extended keys, type-ahead, waits) in modes
// 8, 9 and 12. A storm starts at each screen in turn: the built-in tour's
// keys lead it there, since a storm from the title seldom gets past the font
// editor, which takes every key. Each run must end by itself with exit 0
// (the closing page) or 3 (the script ran out) within a bound; a failure
// prints the seed and the script so it can be replayed with --keys. In the
// sanitizer build a run also fails on any report. DORVEN_STORM_SEEDS=N runs
// N seeds instead of 2.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "frontend/core/key_names.hpp"
#include "programs/demo/tour.hpp"

namespace dorven::frontend {
namespace {

namespace fs = std::filesystem;

std::string StormScript(uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<std::string> words;
    for (const KeyName& k : KeyNames()) words.push_back(k.word);
    std::string script;
    for (int i = 0; i < 400; ++i) {
        const uint32_t r = random() % 100;
        if (r < 30)
            script += "space";  // on through the screens
        else if (r < 38)
            script += "type:" + words[random() % words.size()];
        else if (r < 42)
            script += "wait:" + std::to_string(random() % 3000) + "ms";
        else if (r < 45)
            script += words[random() % words.size()] + "*" + std::to_string(1 + random() % 20);
        else
            script += words[random() % words.size()];
        script += ' ';
    }
    return script;
}

// The tour's keys before each of its sections (a section begins after a run
// of comment lines): the ways to the start of every screen.
std::vector<std::string> TourPrefixes() {
    std::vector<std::string> prefixes;
    std::istringstream tour(demo::kBuiltInTour);
    std::string line, keys;
    bool inComment = false;
    while (std::getline(tour, line)) {
        const bool comment = line.rfind("#", 0) == 0;
        if (comment && !inComment) prefixes.push_back(keys);
        inComment = comment;
        if (!comment) keys += line + ' ';
    }
    return prefixes;
}

class KeyStorm : public ::testing::TestWithParam<size_t> {};

TEST_P(KeyStorm, EveryRunEndsWithZeroOrThree) {
    const std::vector<std::string> prefixes = TourPrefixes();
    ASSERT_LT(GetParam(), prefixes.size());
    const std::string& prefix = prefixes[GetParam()];
    int seeds = 2;
    if (const char* n = std::getenv("DORVEN_STORM_SEEDS")) seeds = std::max(1, std::atoi(n));
    const fs::path dir =
        fs::temp_directory_path() / ("dorven-storm-" + std::to_string(getpid()) + "-" + std::to_string(GetParam()));
    fs::create_directories(dir);
    for (int seed = 1; seed <= seeds; ++seed) {
        for (int mode : {8, 9, 12}) {
            const std::string script = prefix + StormScript(uint32_t(seed * 100 + mode));
            const fs::path keys = dir / "keys.txt";
            std::ofstream(keys) << script;
            // The bound: a run that has not ended in two minutes hangs (the
            // sanitizer build takes seconds for a storm).
            const std::string command =
                "timeout 120 " DORVEN_BUILD_DIR "/dorven-demo --headless -C " DORVEN_BUILD_DIR " --keys " +
                keys.string() + " /S=" + std::to_string(mode) + " >/dev/null 2>" + (dir / "err.txt").string();
            const int status = std::system(command.c_str());
            const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            std::ifstream errIn(dir / "err.txt");
            std::stringstream err;
            err << errIn.rdbuf();
            EXPECT_TRUE(code == 0 || code == 3)
                << "section " << GetParam() << ", seed " << seed * 100 + mode << ", mode " << mode << ": exit " << code
                << (code == 124 ? " (did not end within 120 s)" : "") << "\n"
                << err.str() << "replay: dorven-demo --headless /S=" << mode << " --keys '" << script << "'";
            EXPECT_EQ(err.str().find("runtime error"), std::string::npos) << err.str();
        }
    }
    fs::remove_all(dir);
}

// The title, the introduction, each screen and the closing page's way there.
INSTANTIATE_TEST_SUITE_P(FromEveryScreen, KeyStorm, ::testing::Range(size_t(0), TourPrefixes().size()));

}  // namespace
}  // namespace dorven::frontend

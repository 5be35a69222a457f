// Star Catcher with the pointer, headless: a key script's pointer steps move
// the basket where the arrows would, a click starts a game and plays again,
// and the keys still steer after the pointer. Read from the snapshots: the
// basket's bottom line, in its colour, says where it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/golden/golden_paths.hpp"
#include "tests/golden/indexed_png.hpp"
#include "tests/golden/program_frames.hpp"
#include "tests/golden/snapshot_run.hpp"

namespace dorven::golden {
namespace {

// The game's own numbers (examples/programs/star_catcher/star_catcher.cpp).
constexpr int kBasketBottomRow = 330;    // the basket's lowest line
constexpr int kBasketLineInset = 6;      // that line starts this far in
constexpr int kLightCyan = 11;           // the basket's first colour
constexpr int kBasketStartX = 320 - 28;  // in the middle
constexpr int kKeyStep = 16;             // a key's step

struct GameRun {
    std::vector<std::string> snapshots;
    std::string dir;
};

bool RunStarCatcher(const std::string& name, const std::string& keys, GameRun& run, std::string& error) {
    const std::vector<ProgramFrames> programs = BuiltExamplePrograms();
    if (programs.empty()) return error = "no examples", false;
    run.dir = RunsDir() + "/star-catcher-pointer/" + name;
    const std::string command = "cd " + ShellQuote(BuildDir()) + " && " + ShellQuote(programs[0].program) +
                                " --headless --start-time 09:00:00 --snapshots " + ShellQuote(run.dir) + " --keys " +
                                ShellQuote(keys);
    return RunForSnapshots(command, "star-catcher " + name, run.dir, run.snapshots, error);
}

// The basket's left edge in a snapshot, -1 when its line is not there.
int BasketX(const std::string& path) {
    IndexedImage image;
    std::string error;
    if (!ReadIndexedPng(path, image, error) || image.height <= kBasketBottomRow) return -1;
    for (int x = 0; x < image.width; ++x)
        if (image.pixels[size_t(kBasketBottomRow) * size_t(image.width) + size_t(x)] == kLightCyan)
            return x - kBasketLineInset;
    return -1;
}

class StarCatcherPointer : public ::testing::Test {
protected:
    void SetUp() override {
        if (BuiltExamplePrograms().empty()) GTEST_SKIP() << "this build has no examples (DORVEN_EXAMPLES=OFF)";
    }

    // The basket's place when the run's last step (Esc) arrived.
    int basketAtEsc(const std::string& name, const std::string& keys) {
        GameRun run;
        std::string error;
        EXPECT_TRUE(RunStarCatcher(name, keys, run, error)) << error;
        for (const std::string& s : run.snapshots)
            if (s.find("-play-esc.png") != std::string::npos) return BasketX(run.dir + "/" + s);
        ADD_FAILURE() << name << ": no snapshot of the game at Esc";
        return -1;
    }
};

// The pointer's x, under the basket's middle: the same place twelve steps of
// the left arrow take it to; at the field's edge it stops where the arrows do.
TEST_F(StarCatcherPointer, TheBasketGoesUnderThePointerAsTheArrowsTakeIt) {
    const int byKeys = basketAtEsc("left-keys", "wait:1s enter wait:500ms left*12 wait:1s esc");
    EXPECT_EQ(byKeys, kBasketStartX - 12 * kKeyStep);
    EXPECT_EQ(basketAtEsc("pointer-left", "wait:1s enter wait:500ms move:128,200 wait:1s esc"), byKeys);
    const int edgeByKeys = basketAtEsc("right-keys", "wait:1s enter wait:500ms right*30 wait:1s esc");
    EXPECT_EQ(basketAtEsc("pointer-right", "wait:1s enter wait:500ms move:639,40 wait:1s esc"), edgeByKeys);
    // A drag is a pointer that moves too: the basket ends under its end.
    EXPECT_EQ(basketAtEsc("pointer-drag", "wait:1s enter wait:500ms drag:300,300-228,300 wait:1s esc"), 228 - 28);
}

// After the pointer, a key takes the steering back (the basket stays where
// the keys put it, though the pointer is elsewhere); a move gives it back.
TEST_F(StarCatcherPointer, KeysStillSteerAfterThePointer) {
    EXPECT_EQ(basketAtEsc("keys-after", "wait:1s enter wait:500ms move:128,200 wait:1s right*2 wait:1s esc"),
              kBasketStartX - 12 * kKeyStep + 2 * kKeyStep);
    EXPECT_EQ(basketAtEsc("pointer-after", "wait:1s enter wait:500ms right*2 wait:1s move:128,200 wait:1s esc"),
              kBasketStartX - 12 * kKeyStep);
}

// A click on the title starts a game, and one on the game's end plays again,
// as Enter does.
TEST_F(StarCatcherPointer, AClickStartsAndPlaysAgain) {
    GameRun run;
    std::string error;
    ASSERT_TRUE(RunStarCatcher(
        "clicks", "wait:1s click:320,300 wait:500ms move:639,10 wait:12s click:10,10 wait:1s esc", run, error))
        << error;
    EXPECT_EQ(run.snapshots,
              (std::vector<std::string>{"001-title-click.png", "002-play-move.png", "003-game-over-click.png",
                                        "004-play-esc.png", "005-play-exit.png"}));
}

}  // namespace
}  // namespace dorven::golden

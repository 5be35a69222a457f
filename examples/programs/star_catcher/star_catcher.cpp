// Star Catcher's game. Three stars missed and the game is over. The basket
// follows the arrows and the pointer; Enter or a click starts a game. It draws with the library's text
// (DSIZEDTEXT, DTEXT), image (CreateImage and DIMAGE for the stars, DGET and
// DPUT for the basket, DIMAGE for the logo of BINARY.BIN when there is one)
// and line routines (DLINE), and moves by XOR: drawing a thing twice in the
// same place takes it away again.
#include "star_catcher.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "frontend/core/program_input.hpp"
#include "lib/dorven.hpp"
#include "platform/host_error.hpp"

namespace {

using namespace dorven::lib;
using dorven::frontend::DropTypedKeys;
using dorven::frontend::Pause;
using dorven::frontend::PointerPresses;
using dorven::frontend::PollKey;
using dorven::frontend::ReadPointer;
using dorven::frontend::WaitForInput;
using dorven::frontend::WaitForKey;
using dorven::platform::Machine;
namespace keys = dorven::frontend;

constexpr int kTop = 40, kBottom = 333;  // the field, inside its frame
constexpr int kLeftEdge = 9, kRightEdge = 630;
constexpr int kStarSize = 15;  // stars are 15 x 15
constexpr int kBasketW = 56, kBasketH = 14, kBasketY = kBottom - kBasketH - 2;
constexpr int kStars = 3, kLives = 3;
constexpr double kFrameSeconds = 0.04;
constexpr int kStep = 16;  // basket pixels per key
// Basket pixels per frame on its way to the pointer: quick, but it still
// travels, so a star is not caught by a jump across the field.
constexpr int kPointerStep = 24;

struct Star {
    int x = 0, y = 0, speed = 0;
};

struct Game {
    explicit Game(Machine& machine) : m(machine) {}
    Machine& m;
    uint16_t starImage = 0;  // segment of the stars' horizontal-line image
    uint16_t basket = 0;     // segment of the basket's bit-plane image
    int basketColour = kLightCyan;
    int basketX = 320 - kBasketW / 2;
    // Where the basket is going for the pointer; -1 when the keys steer.
    int pointerGoal = -1;
    int pointerSeenX = 0;  // the pointer's x when last looked at
    std::array<Star, kStars> stars{};
    int score = 0, lives = kLives;
};

void FillBox(Machine& m, int x1, int y1, int x2, int y2, int colour) {
    for (int y = y1; y <= y2; ++y)
        DLINE(m, int16_t(x1), int16_t(y), int16_t(x2), int16_t(y), int16_t(colour), kReplace, kVideoSegment);
}

// A five-pointed star of lines, scanned once into an image whose black is
// transparent, so that DIMAGE draws only the star.
void MakeStarImage(Game& g) {
    const int cx = 7, cy = 7;
    static const int points[][2] = {{7, 0},  {9, 5}, {14, 5}, {10, 9}, {12, 14}, {7, 11},
                                    {2, 14}, {4, 9}, {0, 5},  {5, 5},  {7, 0}};
    FillBox(g.m, 0, kTop, kStarSize - 1, kTop + kStarSize - 1, kBlack);
    for (int i = 0; i + 1 < 11; ++i)
        DLINE(g.m, int16_t(points[i][0]), int16_t(kTop + points[i][1]), int16_t(points[i + 1][0]),
              int16_t(kTop + points[i + 1][1]), kYellow, kReplace, kVideoSegment);
    for (int r = 1; r < 4; ++r)
        DLINE(g.m, int16_t(cx - r), int16_t(kTop + cy), int16_t(cx + r), int16_t(kTop + cy), kYellow, kReplace,
              kVideoSegment);
    constexpr size_t kBytes = 1024;
    g.starImage = g.m.host.AllocateArray(kBytes);
    CreateImage(g.m, 0, kTop, kStarSize - 1, kTop + kStarSize - 1, g.starImage, 0, kBlack, kBytes);
    // Byte 8 says whether a colour is transparent, byte 9 which one.
    g.m.memory.write8(g.starImage, 8, 1);
    g.m.memory.write8(g.starImage, 9, kBlack);
    FillBox(g.m, 0, kTop, kStarSize - 1, kTop + kStarSize - 1, kBlack);
}

// The basket in its colour, captured with DGET for DPUT to move.
void MakeBasket(Game& g) {
    const int x = 100, y = kTop + 20;
    FillBox(g.m, x, y, x + kBasketW - 1, y + kBasketH - 1, kBlack);
    DLINE(g.m, int16_t(x), int16_t(y), int16_t(x + 6), int16_t(y + kBasketH - 1), int16_t(g.basketColour), kReplace,
          kVideoSegment);
    DLINE(g.m, int16_t(x + 6), int16_t(y + kBasketH - 1), int16_t(x + kBasketW - 7), int16_t(y + kBasketH - 1),
          int16_t(g.basketColour), kReplace, kVideoSegment);
    DLINE(g.m, int16_t(x + kBasketW - 7), int16_t(y + kBasketH - 1), int16_t(x + kBasketW - 1), int16_t(y),
          int16_t(g.basketColour), kReplace, kVideoSegment);
    for (int i = 3; i < kBasketH - 1; i += 3)
        DLINE(g.m, int16_t(x + i / 2 + 1), int16_t(y + i), int16_t(x + kBasketW - 2 - i / 2), int16_t(y + i), kBrown,
              kReplace, kVideoSegment);
    if (!g.basket) g.basket = g.m.host.AllocateArray(4 + kBasketH * 4 * ((kBasketW + 7) / 8));
    DGET(g.m, int16_t(x), int16_t(y), int16_t(x + kBasketW - 1), int16_t(y + kBasketH - 1), g.basket, 0, 0,
         kVideoSegment);
    FillBox(g.m, x, y, x + kBasketW - 1, y + kBasketH - 1, kBlack);
}

void ToggleBasket(Game& g) { DPUT(g.m, int16_t(g.basketX), kBasketY, g.basket, 0, kXor, 0, kVideoSegment); }
void ToggleStar(Game& g, const Star& s) {
    DIMAGE(g.m, int16_t(s.x), int16_t(s.y), 0, g.starImage, 0, kXor, kVideoSegment);
}

void DrawStatus(Game& g) {
    std::string text = "Score " + std::to_string(g.score) + "   Stars left " + std::to_string(g.lives) + "   ";
    DTEXT(g.m, text, 0, 16, 12, kWhite, kBlue, kReplace, 0, kVideoSegment);
}

void NewStar(Game& g, Star& s, int row) {
    s.x = kLeftEdge + int(g.m.host.RandomNumber() * (kRightEdge - kLeftEdge - kStarSize));
    s.y = kTop + row;
    s.speed = 2 + int(g.m.host.RandomNumber() * 3) + g.score / 10;
}

void DrawField(Game& g, const char* help) {
    FillBox(g.m, 0, 0, 639, 349, kBlack);
    FillBox(g.m, 0, 0, 639, 36, kBlue);
    DSIZEDTEXT(g.m, "STAR CATCHER", 480, 12, kYellow, kBlue, 14);
    DLINE(g.m, 6, 37, 633, 37, kWhite, kReplace, kVideoSegment);
    DLINE(g.m, 6, 37, 6, 336, kWhite, kReplace, kVideoSegment);
    DLINE(g.m, 633, 37, 633, 336, kWhite, kReplace, kVideoSegment);
    DLINE(g.m, 6, 336, 633, 336, kWhite, kReplace, kVideoSegment);
    DSIZEDTEXT(g.m, help, 8, 338, kLightGrey, kBlack, 8);
}

// Enter, or a click, starts; Esc ends (false).
bool WaitForStart(Game& g) {
    PointerPresses(g.m);  // the clicks of a game before are not this answer
    for (;;) {
        const int key = WaitForInput(g.m);
        if (key == keys::kKeyEnter) return true;
        if (key == keys::kKeyEscape) return false;
        if (key == keys::kKeyNone && PointerPresses(g.m).count > 0) return true;
    }
}

// The pointer moved: the basket goes to be under it, a step a frame; a key
// takes the steering back.
void FollowPointer(Game& g) {
    const int x = ReadPointer(g.m).x;
    if (x != g.pointerSeenX) {
        g.pointerSeenX = x;
        g.pointerGoal = std::clamp(x - kBasketW / 2, kLeftEdge, kRightEdge - kBasketW);
    }
    if (g.pointerGoal < 0 || g.pointerGoal == g.basketX) return;
    ToggleBasket(g);
    g.basketX += std::clamp(g.pointerGoal - g.basketX, -kPointerStep, kPointerStep);
    ToggleBasket(g);
}

// Title: the logo when BINARY.BIN is there, the keys, and Enter to start.
// False when the player leaves with Esc.
bool Title(Game& g, bool haveLogo, uint16_t data) {
    g.m.host.setScreenName("title");
    DrawField(g, "Enter: play    Esc: end");
    if (haveLogo) DIMAGE(g.m, 116, 52, 0, data, kLogoOffset, kReplace, kVideoSegment);
    DSIZEDTEXT(g.m, "Catch the falling stars with your basket.", 156, 200, kWhite, kBlack, 16);
    DSIZEDTEXT(g.m, "Left and Right move it, P pauses, C changes its colour.", 96, 224, kLightGrey, kBlack, 14);
    DSIZEDTEXT(g.m, "Three stars lost and the game is over.", 168, 244, kLightGrey, kBlack, 14);
    for (int i = 0; i < 5; ++i) ToggleStar(g, Star{200 + 52 * i, 280, 0});
    DSIZEDTEXT(g.m, "Press ENTER to play", 244, 306, kYellow, kBlack, 16);
    return WaitForStart(g);
}

// One game to its end. False when the player left with Esc.
bool Play(Game& g) {
    g.m.host.setScreenName("play");
    DrawField(g, "Left/Right: move    P: pause    C: colour    Esc: end");
    g.score = 0;
    g.lives = kLives;
    g.basketX = 320 - kBasketW / 2;
    g.pointerGoal = -1;
    g.pointerSeenX = ReadPointer(g.m).x;
    for (int i = 0; i < kStars; ++i) NewStar(g, g.stars[i], -60 * i);
    DrawStatus(g);
    ToggleBasket(g);
    for (Star& s : g.stars)
        if (s.y >= kTop) ToggleStar(g, s);
    while (g.lives > 0) {
        Pause(g.m, kFrameSeconds);
        for (int key = PollKey(g.m); key != keys::kKeyNone; key = PollKey(g.m)) {
            if (key == keys::kKeyEscape) return false;
            g.pointerGoal = -1;
            ToggleBasket(g);
            if (key == keys::kKeyLeft) g.basketX = std::max(kLeftEdge, g.basketX - kStep);
            if (key == keys::kKeyRight) g.basketX = std::min(kRightEdge - kBasketW, g.basketX + kStep);
            if (key == 'c' || key == 'C') {
                g.basketColour = g.basketColour == kLightCyan      ? kLightMagenta
                                 : g.basketColour == kLightMagenta ? kLightGreen
                                                                   : kLightCyan;
                MakeBasket(g);
            }
            ToggleBasket(g);
            if (key == 'p' || key == 'P') {
                g.m.host.setScreenName("paused");
                DTEXT(g.m, "PAUSED - P goes on", 0, 250, 12, kYellow, kBlue, kReplace, 0, kVideoSegment);
                for (int k = 0; k != 'p' && k != 'P' && k != keys::kKeyEscape;) k = WaitForKey(g.m);
                DTEXT(g.m, "                  ", 0, 250, 12, kBlue, kBlue, kReplace, 0, kVideoSegment);
                g.m.host.setScreenName("play");
            }
        }
        FollowPointer(g);
        for (Star& s : g.stars) {
            if (s.y >= kTop) ToggleStar(g, s);
            s.y += s.speed;
            const bool inBasket =
                s.y + kStarSize >= kBasketY && s.x + kStarSize > g.basketX && s.x < g.basketX + kBasketW;
            if (inBasket || s.y + kStarSize > kBottom) {
                if (inBasket)
                    ++g.score;
                else
                    --g.lives;
                NewStar(g, s, 0);
                DrawStatus(g);
            }
            if (s.y >= kTop) ToggleStar(g, s);
        }
    }
    return true;
}

// The end of a game: Enter plays again. False for Esc.
bool GameOver(Game& g) {
    g.m.host.setScreenName("game-over");
    FillBox(g.m, 160, 130, 479, 220, kRed);
    DLINE(g.m, 160, 130, 479, 130, kYellow, kReplace, kVideoSegment);
    DLINE(g.m, 160, 220, 479, 220, kYellow, kReplace, kVideoSegment);
    DSIZEDTEXT(g.m, "GAME OVER", 284, 142, kYellow, kRed, 16);
    DSIZEDTEXT(g.m, "You caught " + std::to_string(g.score) + " stars.", 236, 170, kWhite, kRed, 14);
    DSIZEDTEXT(g.m, "Enter: again   Esc: end", 228, 196, kWhite, kRed, 14);
    DropTypedKeys(g.m);
    return WaitForStart(g);
}

}  // namespace

void StarCatcher(Machine& m, const dorven::frontend::ProgramArguments&) {
    Game g(m);
    uint16_t data = 0;
    bool haveLogo = false;
    try {  // the logo is a bonus: the game runs without its data file
        data = LoadDataFile(m, kDataFileName);
        haveLogo = true;
    } catch (const dorven::platform::HostError&) {
    }
    m.host.SeedRandom(dorven::frontend::ClockSeconds(m));
    dorven::frontend::UsePointer(m);  // the basket follows it where there is one
    MakeStarImage(g);
    MakeBasket(g);
    if (!Title(g, haveLogo, data)) return;
    while (Play(g) && GameOver(g)) {
    }
}

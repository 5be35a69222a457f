// The animated title screen: a random background, the white field with the
// logo revealed over it, the prompt, then XOR sweeps and colour fades until
// the space bar. Fixed colour numbers throughout, not the colour roles.
#include "lib/dorven.hpp"
#include "platform/host_strings.hpp"
#include "programs/demo/screens/screens.hpp"

namespace dorven::demo {

namespace {

using platform::RoundToInteger;
using formats::data_buffer::kLogoOffset;

constexpr int kMaxX = 639, kMaxY = 349;

// RND * 15 + 1: colours 1..16, the host draws 16 as 15.
int RandomColour(Host& host) { return RoundToInteger(host.RandomNumber() * 15 + 1); }

// The random numbers are drawn in a fixed order (x, y, then the rest), so a
// seed always gives the same picture.
void DrawCircles(Host& host) {
    for (int i = 0; i < 100; ++i) {
        const double x = host.RandomNumber() * kMaxX;
        const double y = host.RandomNumber() * kMaxY;
        const double radius = host.RandomNumber() * 200 + 10;
        const int colour = RandomColour(host);
        host.SetFirstPoint(x, y);
        host.DrawCircle(radius, colour);
    }
}

void DrawBoxes(Host& host, int count, int shape) {
    for (int i = 0; i < count; ++i) {
        const double x1 = host.RandomNumber() * kMaxX;
        const double y1 = host.RandomNumber() * kMaxY;
        const double x2 = host.RandomNumber() * kMaxX;
        const double y2 = host.RandomNumber() * kMaxY;
        const int colour = RandomColour(host);
        host.SetFirstPoint(x1, y1);
        host.SetSecondPoint(x2, y2);
        host.DrawLine(colour, shape);
    }
}

void DrawBackground(Host& host) {
    host.SeedRandom(host.ReadClock());
    const double r = host.RandomNumber();
    if (r < 0.333)
        DrawCircles(host);
    else if (r < 0.666)
        DrawBoxes(host, 100, Host::kBox);
    else
        DrawBoxes(host, 60, Host::kFilledBox);
}

// The logo appears in growing slices: first XORed over the field, then
// replacing it, then whole.
void RevealLogo(Demo& d) {
    for (int16_t rows = 1; rows <= 141; rows += 7)
        lib::DIMAGE(d.m, 100, 100, rows, d.dataBufferSegment, kLogoOffset, 3, lib::kVideoSegment);
    for (int16_t rows = 1; rows <= 141; rows += 5)
        lib::DIMAGE(d.m, 100, 100, rows, d.dataBufferSegment, kLogoOffset, 0, lib::kVideoSegment);
    lib::DIMAGE(d.m, 100, 100, 0, d.dataBufferSegment, kLogoOffset, 0, lib::kVideoSegment);
}

// One key per check; anything but the space bar is thrown away.
bool SpacePressed(Demo& d) { return d.host.ReadKey() == " "; }

// Each colour k is XORed on and swept off again, so the pair leaves no trace.
bool VerticalSweeps(Demo& d) {
    for (int16_t k = 1; k <= 13; k += 4) {
        for (int16_t x = 0; x <= kMaxX; x += 3) {
            lib::DLINE(d.m, x, 0, x, kMaxY, k, 3, lib::kVideoSegment);
            if (SpacePressed(d)) return true;
        }
        for (int16_t x = kMaxX; x >= 0; x -= 3) {
            lib::DLINE(d.m, x, 0, x, kMaxY, k, 3, lib::kVideoSegment);
            if (SpacePressed(d)) return true;
        }
    }
    return false;
}

// Every colour steps down by one, except inside the logo (columns 101..537
// of rows 100..244); the field's edge columns 100 and 538 fade with the rest.
bool Fade(Demo& d) {
    // Row by row, as the animation always drew it: the bands take their time.
    for (int16_t k = 1; k <= 15; ++k) {
        const int16_t lower = int16_t(k - 1);
        for (int16_t y = 0; y <= 99; ++y) lib::DCHANGE2(d.m, 0, y, kMaxX, y, lower, k);
        if (SpacePressed(d)) return true;
        for (int16_t y = 100; y <= 244; ++y) {
            lib::DCHANGE2(d.m, 0, y, 100, y, lower, k);
            lib::DCHANGE2(d.m, 538, y, kMaxX, y, lower, k);
        }
        if (SpacePressed(d)) return true;
        for (int16_t y = 245; y <= kMaxY; ++y) lib::DCHANGE2(d.m, 0, y, kMaxX, y, lower, k);
        if (SpacePressed(d)) return true;
    }
    return false;
}

// Down in colour k, up in k + 1: each pair XORs 3 onto every row, and the
// four pairs (1/2, 5/6, 9/10, 13/14) cancel over the whole sweep.
bool HorizontalSweeps(Demo& d) {
    for (int16_t k = 1; k <= 13; k += 4) {
        for (int16_t y = 0; y <= kMaxY; ++y) {
            lib::DLINE(d.m, 0, y, kMaxX, y, k, 3, lib::kVideoSegment);
            if (SpacePressed(d)) return true;
        }
        for (int16_t y = kMaxY; y >= 0; --y) {
            lib::DLINE(d.m, 0, y, kMaxX, y, int16_t(k + 1), 3, lib::kVideoSegment);
            if (SpacePressed(d)) return true;
        }
    }
    return false;
}

}  // namespace

void ShowTitleScreen(Demo& d) {
    Host& host = d.host;
    DrawBackground(host);

    host.SetFirstPoint(100, 100);
    host.SetSecondPoint(438, 144, true);
    host.DrawLine(7, Host::kFilledBox);
    RevealLogo(d);

    host.SetFirstPoint(100, 320);
    host.SetSecondPoint(538, 336);
    host.DrawLine(8, Host::kFilledBox);
    lib::DSIZEDTEXT(d.m, "Press SPACE BAR To Begin DORVEN Demo", 180, 322, 15, 8, 14);

    // No delay anywhere: each step runs at the speed of the drawing, and the
    // keyboard is looked at after every line or band.
    for (;;) {
        if (SpacePressed(d)) return;
        if (VerticalSweeps(d) || Fade(d) || HorizontalSweeps(d)) return;
    }
}

}  // namespace dorven::demo

// The browser's mouse and touch on the canvas, as the program's mouse. The
// page hands each event over as it happens (CSS pixels on the canvas); they
// wait here and act at the program's key polls, as keys do, so the program
// sees them between its own steps and a run stays the same however the
// browser's turns fall.
//
// A program that asked for the pointer (Mouse::reset) gets presses, moves,
// releases and the wheel where they land; a finger or a pen is the left
// button. For one that did not, a tap on the picture is the space bar and
// the rest is the browser's.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "platform/keyboard.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {

// Where an event landed: CSS pixels from the top left of the canvas's
// content box (inside its border and padding), and that box's size. The
// page keeps the box the picture's 4:3 shape and the browser stretches the
// frame over all of it, so the box is the picture: a point beside it (the
// stage around the canvas, reached while a stroke is held) is outside.
struct PagePoint {
    double x = 0, y = 0;
    double boxWidth = 0, boxHeight = 0;
};

struct ModePixel {
    int x = 0, y = 0;
    bool operator==(const ModePixel&) const = default;
};

// The pixel of a `width` x `height` mode under `p`; none outside the
// picture, or for a box of no size.
std::optional<ModePixel> PixelUnder(const PagePoint& p, int width, int height);
// The picture's pixel nearest to `p`: a stroke that leaves the picture
// holds at its edge, as the driver kept the pointer inside the screen.
ModePixel NearestPixel(const PagePoint& p, int width, int height);

// The wheel's travel as the browser gives it (WheelEvent.deltaY and
// .deltaMode: 0 pixels, 1 lines, 2 pages) in notches: 100 pixels, 3 lines
// or a page each, as browsers scroll for one notch. Positive towards the user.
double WheelNotches(double delta, int deltaMode);

struct PagePointerEvent {
    enum class Kind : int { Down = 0, Move = 1, Up = 2, Cancel = 3, Wheel = 4 };
    Kind kind = Kind::Move;
    PagePoint at;
    int button = 0;      // MouseEvent.button: 0 main, 1 middle (the wheel), 2 secondary
    bool touch = false;  // a finger or a pen
    uint8_t shifts = 0;  // the BIOS shift bits as the event had them
    double notches = 0;  // Wheel: WheelNotches of its travel
};

// An event as the page's script hands it over: `kind` a Kind's number,
// `flags` bit 0 a finger or a pen, 1 Shift, 2 Ctrl, 3 Alt; the wheel's
// travel as WheelEvent has it. None for a kind there is not.
std::optional<PagePointerEvent> PagePointerEventOf(int kind, const PagePoint& at, int button, int flags,
                                                   double wheelDelta, int wheelMode);

class PagePointer {
public:
    // Events that have yet to act are kept up to this many; beyond it
    // motion is merged and new presses are dropped (a program that polls
    // no more loses the least), while releases of held buttons still go in.
    static constexpr size_t kMostWaiting = 512;

    enum class Outcome { Nothing, Pointer, Space };

    void push(const PagePointerEvent& event);
    bool waiting() const { return !queue_.empty(); }

    // At a key poll. A program that asked for the pointer: the first event
    // that does something moves the mouse (one a poll, so a stroke's every
    // place is seen) and the result is Pointer. One that did not: a tap
    // types the space bar into `keyboard` (Space); the rest is dropped.
    Outcome act(platform::Machine& machine, platform::Keyboard& keyboard);

private:
    bool actOnMouse(platform::Machine& machine, const PagePointerEvent& e);
    bool actAsTap(const PagePointerEvent& e);

    std::deque<PagePointerEvent> queue_;
    int heldAtBack_ = 0;  // the buttons held once the waiting events act (bits as MouseState's)
    bool tapping_ = false;
    double notches_ = 0;  // the wheel's part notch, kept for the next turn
};

}  // namespace dorven::frontend

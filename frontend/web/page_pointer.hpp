// The browser's mouse and touch on the canvas, as the program's mouse. The
// page hands each event over as it happens (CSS pixels on the canvas); it is
// mapped to the mode's pixels then and waits in a PointerQueue, as the
// window's events do, for the program's key polls, so the program sees them
// between its own steps and a run stays the same however the browser's
// turns fall. A finger or a pen is the left button.
//
// A tap is the space bar for a program that has not asked for the pointer
// (Mouse::reset), decided at the poll it reaches: a program that asks
// meanwhile gets it as a click only.
#pragma once

#include <cstdint>
#include <optional>

#include "frontend/core/pointer_queue.hpp"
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
    // Taps kept for a program that does not poll, as the keyboard keeps keys.
    static constexpr int kMostTaps = platform::Keyboard::kCapacity;

    // An event on a picture of the mode's `width` x `height` pixels (the
    // mouse's limits). A press beside the picture is none; a held button's
    // motion beside it holds at the edge, and its release is never lost.
    void push(const PagePointerEvent& event, int width, int height);
    bool waiting() const { return !queue_.empty() || taps_ > 0; }

    // At a key poll: what the queue hands over goes to the mouse; true when
    // something did. For a program that has not asked for the pointer, a
    // waiting tap types the space bar into `keyboard` (one a poll): true
    // when one did.
    bool deliver(platform::Machine& machine);
    bool typeTap(platform::Machine& machine, platform::Keyboard& keyboard);

private:
    bool anyHeld() const;

    PointerQueue queue_;
    ModePixel last_;      // where the queue has the pointer last
    double notches_ = 0;  // the wheel's part notch, kept for the next turn
    bool tapping_ = false;
    int taps_ = 0;
};

}  // namespace dorven::frontend

/// @file mouse.hpp
/// @brief The mouse as the period's driver offered it to programs: present
/// or not, the position in the mode's pixels, the buttons, the presses and
/// releases counted with where the last one happened, the motion since the
/// last look and the wheel.
///
/// A front end moves it (at the program's key polls, as it types keys); a
/// program reads it. Nothing of it is drawn into video memory: the window
/// shows the system's pointer over the picture, the page the browser's.
#pragma once

#include <array>
#include <cstdint>

namespace dorven::platform {

enum class MouseButton : int { Left = 0, Right = 1, Middle = 2 };

/// Where the pointer is and which buttons are held (bit 0 left, bit 1
/// right, bit 2 middle).
struct MouseState {
    int x = 0, y = 0;
    int buttons = 0;
    bool held(MouseButton b) const { return (buttons >> int(b)) & 1; }
};

/// The presses (or releases) of one button since the last look, and where
/// the pointer was at the last of them.
struct MouseClicks {
    int count = 0;
    int x = 0, y = 0;
};

class Mouse {
public:
    static constexpr int kButtons = 3;

    // --- The front end's side ------------------------------------------
    /// Whether a pointing device is there at all (the driver's install check).
    void setPresent(bool present) { present_ = present; }
    /// The mode's pixels (its width and height): positions are kept inside.
    /// A mode change puts the pointer in the middle, buttons up, as the
    /// driver's reset did.
    void setLimits(int width, int height);
    void moveTo(int x, int y);
    void press(MouseButton button);
    void release(MouseButton button);
    /// Wheel steps: negative away from the user (up), positive towards.
    void turnWheel(int steps);

    // --- The program's side --------------------------------------------
    /// The driver's reset: true when a mouse is there. A program that has
    /// called it uses the pointer: the page then gives taps as clicks.
    bool reset();
    bool present() const { return present_; }
    bool asked() const { return asked_; }
    MouseState state() const { return state_; }
    /// The presses of `button` since the last call, and the last one's place.
    MouseClicks takePresses(MouseButton button);
    MouseClicks takeReleases(MouseButton button);
    /// The motion in pixels since the last call.
    void takeMotion(int& dx, int& dy);
    /// The wheel's steps since the last call.
    int takeWheel();
    /// Whether something happened (a press, a release, motion or the wheel)
    /// since the last call.
    bool takeNews();
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void setButton(MouseButton button, bool down);

    bool present_ = false;
    bool asked_ = false;
    int width_ = 640, height_ = 200;
    MouseState state_{320, 100, 0};
    std::array<MouseClicks, kButtons> presses_{}, releases_{};
    int motionX_ = 0, motionY_ = 0;
    int wheel_ = 0;
    bool news_ = false;
};

}  // namespace dorven::platform

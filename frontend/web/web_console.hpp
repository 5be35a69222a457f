// The machine on a web page. Emscripten runs the program on the browser's
// one thread, so the console gives the browser its turn: about once a frame
// while the program draws (a MessageChannel round trip, well under a
// millisecond), a timer while pacing holds the program back, and a wait for
// the next key or frame when the program waits for a key. A frame goes to
// the canvas when a frame's time has passed and video memory changed.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "frontend/core/pacer.hpp"
#include "frontend/core/screen_watch.hpp"
#include "platform/console.hpp"
#include "platform/frame_convert.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {

class WebConsole final : public platform::Console {
public:
    // `paced`: hold bus time to the browser's clock (false: speed=max).
    WebConsole(platform::Machine& machine, bool paced);

    void present(platform::Machine& machine) override;
    void pollKeys(platform::Machine& machine, platform::Keyboard& keyboard) override;
    void idle(platform::Machine& machine) override;
    void tick(platform::Machine& machine) override;
    void modeChanged(platform::Machine& machine, int mode) override;
    void screenChanged(platform::Machine& machine, const char* name) override;

    // Draws the screen as it is now, due or not.
    void drawFrame(platform::Machine& machine);

private:
    void takeKeys(platform::Machine& machine, platform::Keyboard& keyboard);
    void yieldIfDue(platform::Machine& machine);
    void presentIfDue(platform::Machine& machine);
    void setWaiting(bool waiting);

    Pacer pacer_;
    platform::FrameConverter converter_;
    std::vector<uint32_t> pixels_;
    double lastDrawMs_ = -1e9;
    double lastYieldMs_ = 0;
    bool waiting_ = false;
    bool virtualClock_ = false;

    // What the last frame showed, to tell whether the screen changed since.
    ScreenWatch screen_;
};

}  // namespace dorven::frontend

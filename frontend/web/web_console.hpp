// The machine on a web page. Emscripten runs the program on the browser's
// one thread, so the console gives the browser its turn: about once a frame
// while the program draws (a MessageChannel round trip, well under a
// millisecond), a timer while pacing holds the program back, and a wait for
// the next key or frame when the program waits for a key. A frame goes to
// the canvas when a frame's time has passed and video memory changed.
//
// On the virtual clock the page keeps time as the headless runner does: an
// idle poll is a millisecond of the machine's time, paced (or not, at max
// speed) like bus time, never a wait for the browser's clock. The same key
// script then gives the same frames as a native headless run, every run;
// each of its keys is a snapshot point, its frame drawn on the canvas.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frontend/core/key_script_player.hpp"
#include "frontend/core/pacer.hpp"
#include "frontend/core/recorder.hpp"
#include "frontend/core/screen_watch.hpp"
#include "frontend/web/page_pointer.hpp"
#include "platform/console.hpp"
#include "platform/frame_convert.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {

class WebConsole final : public platform::Console, private RecordSink {
public:
    // `paced`: hold bus time to the browser's clock (false: speed=max).
    // `script`: keys typed for the visitor, beside the keys they type.
    WebConsole(platform::Machine& machine, bool paced, Recorder& recorder, std::optional<KeyScript> script);
    ~WebConsole() override;
    WebConsole(const WebConsole&) = delete;
    WebConsole& operator=(const WebConsole&) = delete;

    void present(platform::Machine& machine) override;
    void pollKeys(platform::Machine& machine, platform::Keyboard& keyboard) override;
    void idle(platform::Machine& machine) override;
    void tick(platform::Machine& machine) override;
    void modeChanged(platform::Machine& machine, int mode) override;
    void screenChanged(platform::Machine& machine, const char* name) override;
    void textEntry(platform::Machine& machine, bool asking) override;

    // The console the page's calls reach (dorven_page_pointer), while one runs.
    static WebConsole* running() { return running_; }
    // A mouse or touch event from the page: it reaches the program at a key poll.
    void pointerEvent(const PagePointerEvent& event) {
        pointer_.push(event, machine_.mouse.width(), machine_.mouse.height());
    }

    // Draws the screen as it is now, due or not.
    void drawFrame(platform::Machine& machine);

private:
    void takeKeys(platform::Machine& machine, platform::Keyboard& keyboard);
    void takePointer(platform::Machine& machine, platform::Keyboard& keyboard);
    void yieldIfDue(platform::Machine& machine);
    void presentIfDue(platform::Machine& machine);
    void setWaiting(bool waiting);
    void idleOnVirtualClock(platform::Machine& machine);
    double runSeconds(const platform::Machine& machine) const;
    // The time paced: the machine's (MachineNs) on the virtual clock; on the
    // real one bus time alone, since the page waits out its idles for real.
    uint64_t pacedNs(const platform::Machine& machine) const;

    // A snapshot point of the script: its frame goes to the canvas and the
    // page notes its name.
    bool wantsFrames() const override { return false; }
    bool record(const std::string& name, const platform::Frame* frame, std::string& error) override;

    platform::Machine& machine_;
    Recorder& recorder_;
    std::optional<KeyScriptPlayer> player_;
    bool scriptEnded_ = false;
    double startMs_ = 0;
    Pacer pacer_;
    platform::FrameConverter converter_;
    std::vector<uint32_t> pixels_;       // the frame, kept: the converter writes only what changed
    std::vector<uint32_t> shownPixels_;  // what the canvas has, to compare a whole frame with
    std::vector<uint32_t> rgba_;         // the same in the canvas's byte order, whole rows of it sent
    int shownW_ = 0, shownH_ = 0;
    double lastDrawMs_ = -1e9;
    double lastYieldMs_ = 0;
    bool waiting_ = false;
    uint64_t textSerial_ = 0;
    bool virtualClock_ = false;

    PagePointer pointer_;
    bool pointerActed_ = false;  // the last poll gave the program pointer news: it has yet to look
    bool pointerAsked_ = false;  // what the page was told of Mouse::asked
    bool askingForText_ = false;
    static inline WebConsole* running_ = nullptr;

    // What the last frame showed, to tell whether the screen changed since.
    ScreenWatch screen_;
};

}  // namespace dorven::frontend

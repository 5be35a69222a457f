// The machine in an SDL2 window. The frame goes from the adapter's planes
// into a streaming texture (lock, convert, unlock). Where the picture is an
// exact multiple of the frame it is drawn at once with nearest sampling;
// else, on a renderer with a graphics card, it is enlarged by whole numbers
// into a target texture and drawn smoothly into the 4:3 picture rectangle,
// letterboxed, and on a renderer that draws with the processor, which pays
// for every sample of that second pass, drawn at once with nearest sampling.
// Frames are due on the display's clock (its refresh period, or 60 a second)
// and shown when due and the screen changed, also while the program is
// paced between ticks. Keys go into the BIOS buffer as they arrive, also while the program
// draws (a tick), as the keyboard interrupt put them there; the pointer's
// events wait for the program's next key poll (window_pointer.cpp).
//
// Its parts: window_open.cpp (SDL, the window and renderer), window_console.cpp
// (the console: pacing, events, the pause, the last page), window_key_actions.cpp,
// window_title.cpp and window_drawing.cpp.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frontend/core/pacer.hpp"
#include "frontend/core/pointer_queue.hpp"
#include "frontend/core/recorder.hpp"
#include "frontend/core/run_options.hpp"
#include "frontend/core/screen_watch.hpp"
#include "frontend/core/window_front_end.hpp"
#include "frontend/window/on_screen_message.hpp"
#include "frontend/window/partial_painter.hpp"
#include "frontend/window/sdl_handles.hpp"
#include "frontend/window/view_geometry.hpp"
#include "platform/console.hpp"
#include "platform/display_render.hpp"
#include "platform/frame_convert.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {

// The window's title starts with the program's (WindowSettings::title),
// the demo's unless told otherwise.
inline constexpr const char* kWindowProgramName = "DORVEN Demo";

// How the picture is enlarged when it is no exact multiple of the frame.
enum class ScalePath {
    Auto,     // by the renderer: TwoStep with a graphics card, else Direct
    TwoStep,  // whole numbers into a target texture, then a smooth step
    Direct,   // straight into the picture rectangle, nearest sampling
};

// How a frame reaches the display.
enum class Presenter {
    Auto,      // Surface where the renderer draws with the processor, else Renderer
    Renderer,  // SDL's renderer: the whole window each frame
    Surface,   // the window's surface: only the rectangles that changed
};

struct WindowSettings {
    int scale = 2;
    bool fullscreen = false;
    bool aspect = true;  // false: square pixels (--no-aspect)
    bool paced = true;   // false: --speed max
    bool strictScaling = false;
    bool pauseOnFocusLoss = false;
    Speed speed = Speed::Period;
    uint32_t customNs = 1000;
    MovieSink* gif = nullptr;                // where Shift+F12 records (the run's own)
    std::string title = kWindowProgramName;  // the program's; the mode and notes follow
    std::string program = "dorven-demo";     // before the window's messages on standard error
    ScalePath scalePath = ScalePath::Auto;
    Presenter presenter = Presenter::Auto;
    std::string screenshotDir;  // F12's folder; "" for the working folder
    // Where the window keeps its state at the end ("" keeps none), and the
    // place and size it had last time, when known.
    std::string stateFile;
    std::optional<int> x, y, width, height;
};

class WindowConsole final : public WindowedConsole {
public:
    // nullptr with the reason when SDL has no video or no window can be made.
    static std::unique_ptr<WindowConsole> open(platform::Machine& machine, const WindowSettings& settings,
                                               std::string& error);
    ~WindowConsole() override;
    WindowConsole(const WindowConsole&) = delete;
    WindowConsole& operator=(const WindowConsole&) = delete;

    void present(platform::Machine& machine) override;
    void pollKeys(platform::Machine& machine, platform::Keyboard& keyboard) override;
    void idle(platform::Machine& machine) override;
    void tick(platform::Machine& machine) override;
    void modeChanged(platform::Machine& machine, int mode) override;

    // The parts of a frame, for benchmarks: convert into the streaming
    // texture; and all of it (convert, scale, present) at once.
    bool uploadFrame(platform::Machine& machine);
    void drawFrame(platform::Machine& machine);

    // After the program ended by itself: the last page stays on show until
    // a key or the window's close.
    // Returns the exit code of an interruption (130), else 0.
    int holdUntilKeyOrClose(platform::Machine& machine) override;
    bool closedByUser() const override { return closed_; }
    void printStats(const platform::Machine& machine, const std::string& program, std::ostream& out) const override;

    const Pacer& pacer() const { return pacer_; }
    Pacer& pacer() { return pacer_; }
    std::string title() const;
    bool vsync() const { return vsync_; }
    // The renderer draws with the processor (SDL's own, or OpenGL in software).
    bool softwareRenderer() const { return software_; }
    const std::string& rendererName() const { return rendererName_; }
    // Frames go to the window's surface, changed rectangles only (Presenter::Surface).
    bool drawsToSurface() const { return surfaceMode_; }
    // The path a frame that is no exact multiple takes now.
    ScalePath scalePath() const;
    int64_t framePeriodNs() const { return framePeriodNs_; }
    uint64_t framesDrawn() const { return framesDrawn_; }

private:
    WindowConsole(const WindowSettings& settings);

    void handleEvent(platform::Machine& machine, const SDL_Event& event);
    void handleKeyDown(platform::Machine& machine, const SDL_KeyboardEvent& key);
    void handleText(platform::Machine& machine, const char* utf8);
    void handlePointer(platform::Machine& machine, const SDL_Event& event);
    // A place in the window (SDL's coordinates) on the picture, in the
    // mode's pixels.
    PicturePoint pointerPlace(platform::Machine& machine, int windowX, int windowY) const;
    void pumpEvents(platform::Machine& machine);
    // Waits up to `ns` for an event, then handles all that are there.
    void waitForEvents(platform::Machine& machine, int64_t ns);
    void presentIfDue(platform::Machine& machine);
    // Sleeps up to `ns`, showing the frames that fall due meanwhile.
    void sleepPresenting(platform::Machine& machine, int64_t ns);
    void updateTitle();
    void showMessage(std::string message);
    void drawMessage(platform::Machine& machine, int outW, int outH);
    void saveState();
    // The window's size and place out of full screen, kept up to date.
    void noteWindowedGeometry();
    void fitToFrame(platform::Machine& machine);
    void screenshot(platform::Machine& machine);
    void toggleFullscreen();
    void pauseUntilKey(platform::Machine& machine, bool untilFocus = false);
    void cycleSpeed(platform::Machine& machine);
    void toggleRecording(platform::Machine& machine);
    void drawPauseMark(platform::Machine& machine, int outW, int outH);
    std::string freeName(const char* pattern) const;
    // The surface path: on success the renderer is gone and frames go to
    // the window's surface; false (the renderer kept) where it cannot be had.
    bool useWindowSurface();
    void drawSurfaceFrame(platform::Machine& machine, bool full);
    void drawSurfaceOverlays(platform::Machine& machine, SDL_Surface* surface);
    bool ensureStream(int w, int h);
    bool ensureTarget(int w, int h);
    void dropTextures();

    WindowSettings settings_;
    // Made in this order, freed in the reverse: the textures, the renderer,
    // the window, then SDL's video.
    SdlVideo video_;
    SdlWindowHandle window_;
    SdlRendererHandle renderer_;
    SdlTextureHandle stream_;
    SdlTextureHandle target_;
    int streamW_ = 0, streamH_ = 0, targetW_ = 0, targetH_ = 0;
    int maxTextureW_ = 0, maxTextureH_ = 0;
    bool targets_ = false;  // the renderer can draw into textures
    bool software_ = false;
    std::string rendererName_;
    bool vsync_ = false;
    bool fullscreen_ = false;
    // The frame the window's size was chosen for, the size given it, and
    // whether that is still ours (not the user's, nor the last run's).
    std::pair<int, int> sizedFor_{640, 350};
    int givenW_ = 0, givenH_ = 0;
    bool ownSize_ = false;
    bool paused_ = false;
    bool pausedForFocus_ = false;
    bool closed_ = false;
    bool holding_ = false;  // the last page, waiting for a key
    int64_t framePeriodNs_ = 1'000'000'000 / 60;
    int64_t lastDrawNs_ = 0;
    int64_t nextFrameNs_ = 0;  // when the next frame is due, on the display's clock
    int64_t lastPumpNs_ = 0;
    int64_t openedNs_ = 0;  // when the window opened: --stats' wall time
    uint64_t framesDrawn_ = 0;

    // What the last frame showed, to tell whether the screen changed since.
    ScreenWatch screen_;

    // A key that types waits for its text; a key the front end or the
    // program already took has its text dropped.
    enum class TextState { Open, Pending, Consumed };
    TextState textState_ = TextState::Open;
    uint8_t pendingScan_ = 0;
    uint8_t pendingShifts_ = 0;

    // The pointer's events since the program's last key poll.
    PointerQueue pointer_;

    int mode_ = -1;  // as the program set it; -1 before the first mode set
    std::string shownTitle_;
    std::string recordingName_;  // the file a recording goes to, for the title
    OnScreenMessage message_;
    SdlTextureHandle messageTexture_;
    uint64_t messageTextureSerial_ = 0;
    int messageTextureW_ = 0, messageTextureH_ = 0;
    bool surfaceMode_ = false;
    std::vector<uint32_t> framePixels_;  // the surface path's converted frame
    int frameW_ = 0, frameH_ = 0;
    PartialPainter painter_;
    SdlSurfaceHandle messageSurface_;
    uint64_t messageSurfaceSerial_ = 0;
    int windowedX_ = 0, windowedY_ = 0, windowedW_ = 0, windowedH_ = 0;
    bool windowedKnown_ = false;

    platform::FrameConverter converter_;
    platform::Frame shot_;
    Pacer pacer_;
};

}  // namespace dorven::frontend

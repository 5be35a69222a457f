// The window console's own logic on SDL's dummy video driver: key down and
// text events paired into BIOS keys, the front end's keys kept back, the
// screenshot names, the pause key, closing and Ctrl+C, frames only when the
// screen changed.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "frontend/core/stop_request.hpp"
#include "frontend/files/gif_recorder.hpp"
#include "frontend/window/window_console.hpp"
#include "frontend/window/window_state.hpp"
#include "platform/host_error.hpp"

namespace dorven::frontend {
namespace {

namespace fs = std::filesystem;
using platform::Key;

class WindowConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/dorven-console-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        home_ = fs::current_path();
        fs::current_path(dir_);  // screenshots go to the working folder
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        machine_ = std::make_unique<platform::Machine>();
        std::string error;
        WindowSettings settings;
        settings.paced = false;
        settings.speed = Speed::Max;
        settings.gif = &gif_;
        console_ = WindowConsole::open(*machine_, settings, error);
        ASSERT_NE(console_, nullptr) << error;
        machine_->attach(console_.get());
        machine_->host.SetScreenMode(9);
    }

    void TearDown() override {
        ClearStopRequest();  // a signal a test sent ends only that test
        if (machine_) machine_->attach(nullptr);
        console_.reset();
        unsetenv("SDL_VIDEODRIVER");
        fs::current_path(home_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    static void keyDown(SDL_Scancode sc, SDL_Keycode sym, uint16_t mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.scancode = sc;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }

    static void text(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        SDL_PushEvent(&e);
    }

    // Lets the console take the queued events.
    void deliver() {
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        console_->pollKeys(*machine_, machine_->keyboard);
    }

    static void mouseButton(bool down, int x, int y, uint8_t button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }

    static void mouseMotion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }

    static void wheel(int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = y;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        SDL_PushEvent(&e);
    }

    // A window of 1000 x 480: the 4:3 picture 640 x 480 in the middle, bars
    // of 180 either side.
    void openWide() {
        WindowSettings settings;
        settings.width = 1000;
        settings.height = 480;
        ASSERT_NO_FATAL_FAILURE(reopen(settings));
        int w = 0, h = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(lastWindowId()), &w, &h);
        ASSERT_EQ(w, 1000);
        ASSERT_EQ(h, 480);
    }

    // The newest window's id (the one reopen made).
    static Uint32 lastWindowId() {
        Uint32 last = 0;
        for (Uint32 id = 1; id < 64; ++id)
            if (SDL_GetWindowFromID(id)) last = id;
        return last;
    }

    std::vector<Key> keys() {
        std::vector<Key> out;
        Key k;
        while (machine_->keyboard.pop(k)) out.push_back(k);
        return out;
    }

    // The console again, with these settings.
    void reopen(WindowSettings settings) {
        machine_->attach(nullptr);
        console_.reset();
        settings.paced = false;
        settings.speed = Speed::Max;
        settings.gif = &gif_;
        std::string error;
        console_ = WindowConsole::open(*machine_, settings, error);
        ASSERT_NE(console_, nullptr) << error;
        machine_->attach(console_.get());
    }

    fs::path dir_, home_;
    GifRecorder gif_;
    std::unique_ptr<platform::Machine> machine_;
    std::unique_ptr<WindowConsole> console_;
};

TEST_F(WindowConsoleTest, KeyDownAndItsTextBecomeOneKey) {
    keyDown(SDL_SCANCODE_A, SDLK_a);
    text("a");
    keyDown(SDL_SCANCODE_R, SDLK_r, KMOD_LALT);
    text("r");  // what some systems send with Alt: not typed
    keyDown(SDL_SCANCODE_RETURN, SDLK_RETURN);
    keyDown(SDL_SCANCODE_2, SDLK_2, KMOD_LSHIFT);
    text("@");         // the layout decides the character, the position the scan code
    text("\xC3\xA9");  // from an input method, no key of its own
    deliver();
    // Alt and Shift in the flags as typed.
    const std::vector<Key> expected = {{'a', 0x1E}, {0, 0x13, 0x08}, {13, 0x1C}, {'@', 0x03, 0x02}, {0x82, 0}};
    EXPECT_EQ(keys(), expected);
}

TEST_F(WindowConsoleTest, TheFrontEndsKeysStayWithIt) {
    keyDown(SDL_SCANCODE_F12, SDLK_F12);
    keyDown(SDL_SCANCODE_F12, SDLK_F12);
    keyDown(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT);
    keyDown(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT);
    deliver();
    EXPECT_TRUE(keys().empty());
    // Two screenshots, each under a name of its own.
    EXPECT_TRUE(fs::exists(dir_ / "dorven-001.png"));
    EXPECT_TRUE(fs::exists(dir_ / "dorven-002.png"));
    // Full screen and back: the last note is the title's.
    EXPECT_EQ(console_->title(), "DORVEN Demo \u2014 mode 9 \u2014 speed max \u2014 in a window");
}

// The hot keys change the run, not the program: speed in a round, the
// pixels' shape, whole-number scaling, a recording started and stopped.
TEST_F(WindowConsoleTest, HotKeysChangeTheRunAndNeverReachTheProgram) {
    keyDown(SDL_SCANCODE_F11, SDLK_F11);
    deliver();
    EXPECT_TRUE(console_->pacer().enabled());                                       // max -> period
    EXPECT_EQ(console_->title(), "DORVEN Demo \u2014 mode 9 \u2014 speed period");  // said once
    keyDown(SDL_SCANCODE_F11, SDLK_F11);
    deliver();
    EXPECT_EQ(machine_->costs.writeNs, platform::BusCosts::clone().writeNs);
    keyDown(SDL_SCANCODE_F11, SDLK_F11);
    deliver();
    EXPECT_FALSE(console_->pacer().enabled());  // clone -> max
    keyDown(SDL_SCANCODE_F11, SDLK_F11, KMOD_LSHIFT);
    deliver();
    EXPECT_EQ(console_->title(), "DORVEN Demo \u2014 mode 9 \u2014 speed max \u2014 square pixels");
    keyDown(SDL_SCANCODE_F11, SDLK_F11, KMOD_LCTRL);
    deliver();
    EXPECT_EQ(console_->title(), "DORVEN Demo \u2014 mode 9 \u2014 speed max \u2014 whole-number scaling");

    keyDown(SDL_SCANCODE_F12, SDLK_F12, KMOD_LSHIFT);
    deliver();
    EXPECT_TRUE(gif_.recording());
    // The state once, with the file it goes to; the note says no more.
    EXPECT_EQ(console_->title(), "DORVEN Demo \u2014 mode 9 \u2014 speed max \u2014 recording dorven-001.gif");
    machine_->host.SetColors(14);
    machine_->host.ClearScreen();
    deliver();
    keyDown(SDL_SCANCODE_F12, SDLK_F12, KMOD_LSHIFT);
    deliver();
    EXPECT_FALSE(gif_.recording());
    EXPECT_EQ(console_->title(), "DORVEN Demo \u2014 mode 9 \u2014 speed max \u2014 recorded dorven-001.gif");
    EXPECT_TRUE(fs::exists(dir_ / "dorven-001.gif"));
    EXPECT_TRUE(keys().empty());
}

// F12 writes into the folder the settings name, and says so on standard
// error too: the file's name on success, the reason on failure.
TEST_F(WindowConsoleTest, ScreenshotsGoToTheirFolderAndAreSaidOnStandardError) {
    WindowSettings settings;
    settings.screenshotDir = (dir_ / "shots").string();
    ASSERT_NO_FATAL_FAILURE(reopen(settings));
    ::testing::internal::CaptureStderr();
    keyDown(SDL_SCANCODE_F12, SDLK_F12);
    deliver();
    std::string said = ::testing::internal::GetCapturedStderr();
    const std::string shot = (dir_ / "shots" / "dorven-001.png").string();
    // No such folder yet: the reason, and nothing written.
    EXPECT_EQ(said.rfind("dorven-demo: no screenshot: cannot write " + shot + ": ", 0), 0u) << said;
    fs::create_directory(dir_ / "shots");
    ::testing::internal::CaptureStderr();
    keyDown(SDL_SCANCODE_F12, SDLK_F12);
    deliver();
    said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "dorven-demo: saved " + shot + " and " + (dir_ / "shots" / "dorven-001-4x3.png").string() + "\n");
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_FALSE(fs::exists(dir_ / "dorven-001.png"));
}

// What the keys changed is kept for the next run when the window closes; the
// size is the one it had out of full screen.
TEST_F(WindowConsoleTest, TheWindowKeepsItsStateWhenItCloses) {
    WindowSettings settings;
    settings.stateFile = (dir_ / "state" / "window-state").string();
    ASSERT_NO_FATAL_FAILURE(reopen(settings));
    keyDown(SDL_SCANCODE_F11, SDLK_F11);               // max -> period
    keyDown(SDL_SCANCODE_F11, SDLK_F11, KMOD_LSHIFT);  // square pixels
    keyDown(SDL_SCANCODE_F11, SDLK_F11, KMOD_LCTRL);   // whole-number scaling
    deliver();
    machine_->attach(nullptr);
    console_.reset();
    WindowState state;
    std::string error;
    ASSERT_TRUE(ReadWindowState(settings.stateFile, state, error)) << error;
    EXPECT_EQ(state.speed, "period");
    EXPECT_EQ(state.aspect, false);
    EXPECT_EQ(state.strictScaling, true);
    EXPECT_EQ(state.fullscreen, false);
    ASSERT_TRUE(state.width && state.height);
    EXPECT_GT(*state.width, 0);
}

TEST_F(WindowConsoleTest, ScreenshotsNeverOverwrite) {
    { std::ofstream(dir_ / "dorven-001.png") << "mine"; }
    // A number is used only when both of its names are free.
    { std::ofstream(dir_ / "dorven-002-4x3.png") << "mine too"; }
    keyDown(SDL_SCANCODE_F12, SDLK_F12);
    deliver();
    EXPECT_EQ(std::ifstream(dir_ / "dorven-001.png").rdbuf()->sgetc(), 'm');
    EXPECT_EQ(std::ifstream(dir_ / "dorven-002-4x3.png").rdbuf()->sgetc(), 'm');
    EXPECT_FALSE(fs::exists(dir_ / "dorven-002.png"));
    EXPECT_TRUE(fs::exists(dir_ / "dorven-003.png"));
    EXPECT_TRUE(fs::exists(dir_ / "dorven-003-4x3.png"));
}

// A screenshot that cannot be written (a file size limit of 100 bytes here)
// says so in the title, leaves no file and uses up no number; the window
// goes on.
TEST_F(WindowConsoleTest, AFailedScreenshotSaysSoAndUsesUpNoNumber) {
    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    keyDown(SDL_SCANCODE_F12, SDLK_F12);
    deliver();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_EQ(console_->title(),
              "DORVEN Demo \u2014 mode 9 \u2014 speed max \u2014 no screenshot: cannot write dorven-001.png: File "
              "too large");
    EXPECT_TRUE(fs::is_empty(dir_));
    keyDown(SDL_SCANCODE_F12, SDLK_F12);
    deliver();
    EXPECT_EQ(console_->title(),
              "DORVEN Demo \u2014 mode 9 \u2014 speed max \u2014 saved dorven-001.png and dorven-001-4x3.png");
}

TEST_F(WindowConsoleTest, PauseHoldsTheProgramUntilAKeyWhichIsDropped) {
    keyDown(SDL_SCANCODE_PAUSE, SDLK_PAUSE);
    keyDown(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT);  // not enough to go on
    keyDown(SDL_SCANCODE_X, SDLK_x);
    text("x");
    keyDown(SDL_SCANCODE_Y, SDLK_y);
    text("y");
    deliver();
    const std::vector<Key> expected = {{'y', 0x15}};
    EXPECT_EQ(keys(), expected);
    EXPECT_EQ(console_->title(), "DORVEN Demo \u2014 mode 9 \u2014 speed max");  // the pause's note went with it
}

TEST_F(WindowConsoleTest, ClosingEndsTheProgramWithZero) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    try {
        machine_->host.ReadKey();
        FAIL() << "the program went on";
    } catch (const platform::ProgramExit& exit) {
        EXPECT_EQ(exit.code, 0);
    }
}

// After the program's own end the last page stays until a key (a shift key
// alone is none) or the window's close.
TEST_F(WindowConsoleTest, TheLastPageStaysUntilAKeyOrTheClose) {
    keyDown(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT);
    keyDown(SDL_SCANCODE_SPACE, SDLK_SPACE);
    EXPECT_EQ(console_->holdUntilKeyOrClose(*machine_), 0);
    EXPECT_FALSE(console_->closedByUser());
    EXPECT_TRUE(keys().empty());  // the key ended the hold, it reached no program
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_EQ(console_->holdUntilKeyOrClose(*machine_), 0);
    EXPECT_TRUE(console_->closedByUser());
}

TEST_F(WindowConsoleTest, CtrlCEndsTheProgramWith130AtTheNextConsoleCall) {
    std::raise(SIGINT);  // the console's handler only notes it
    try {
        machine_->host.ReadKey();
        FAIL() << "the program went on";
    } catch (const platform::ProgramExit& exit) {
        EXPECT_EQ(exit.code, 130);
    }
    // Every later console call too, until the run has ended.
    EXPECT_THROW(machine_->host.ReadKey(), platform::ProgramExit);
    ClearStopRequest();
    EXPECT_NO_THROW(machine_->host.ReadKey());
}

TEST_F(WindowConsoleTest, FramesAreDrawnOnlyWhenTheScreenChanged) {
    // Idle polls at a prompt: a frame's time passes each time, nothing to show
    // (once the mode set and the window's first events have been drawn).
    for (int i = 0; i < 6; ++i) machine_->host.ReadKey();
    const uint64_t before = console_->framesDrawn();
    for (int i = 0; i < 5; ++i) machine_->host.ReadKey();
    EXPECT_EQ(console_->framesDrawn(), before);
    machine_->host.SetFirstPoint(10, 10);
    machine_->host.SetPixel(4);
    std::this_thread::sleep_for(std::chrono::nanoseconds(console_->framePeriodNs()));
    machine_->host.ReadKey();
    EXPECT_EQ(console_->framesDrawn(), before + 1);
}

// The pointer: the window has one; SDL's events reach the mouse at the
// program's key polls, in the mode's pixels through the picture's place
// (its bars outside), a change of a button a poll, with the shift flags.
TEST_F(WindowConsoleTest, PointerEventsReachTheMouseAtPollsInTheModesPixels) {
    ASSERT_NO_FATAL_FAILURE(openWide());
    EXPECT_TRUE(machine_->mouse.present());
    platform::Mouse& mouse = machine_->mouse;
    // Taken from SDL while the program draws (a tick), kept for its poll.
    mouseMotion(180, 0);  // the picture's corner
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    console_->tick(*machine_);
    ASSERT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION), 0);  // taken
    EXPECT_EQ(mouse.state().x, 320);
    deliver();
    EXPECT_EQ(mouse.state().x, 0);
    EXPECT_EQ(mouse.state().y, 0);
    mouseMotion(500, 240);
    // Shift held as SDL hands the press over: SDL's mouse events carry no
    // modifiers, its state at that moment is what the window has.
    SDL_SetModState(KMOD_LSHIFT);
    mouseButton(true, 500, 240);
    mouseButton(false, 819, 479);  // dragged to the far corner
    deliver();
    SDL_SetModState(KMOD_NONE);
    EXPECT_TRUE(mouse.state().held(platform::MouseButton::Left));
    EXPECT_EQ(machine_->shiftFlags() & 0x0F, 0x02);
    const platform::MouseClicks press = mouse.takePresses(platform::MouseButton::Left);
    EXPECT_EQ(press.count, 1);
    EXPECT_EQ(press.x, 320);
    EXPECT_EQ(press.y, 175);
    console_->pollKeys(*machine_, machine_->keyboard);
    const platform::MouseClicks release = mouse.takeReleases(platform::MouseButton::Left);
    EXPECT_EQ(release.count, 1);
    EXPECT_EQ(release.x, 639);
    EXPECT_EQ(release.y, 349);
    EXPECT_EQ(mouse.state().buttons, 0);

    // On a bar: the pointer at the picture's edge, the press nowhere, and
    // so its release neither; the wheel counts wherever it is.
    mouseMotion(90, 120);
    mouseButton(true, 90, 120, SDL_BUTTON_RIGHT);
    wheel(1);  // away from the user: up
    mouseButton(false, 500, 240, SDL_BUTTON_RIGHT);
    deliver();
    console_->pollKeys(*machine_, machine_->keyboard);
    EXPECT_EQ(mouse.state().x, 0);
    EXPECT_EQ(mouse.state().y, 87);
    EXPECT_EQ(mouse.takePresses(platform::MouseButton::Right).count, 0);
    EXPECT_EQ(mouse.takeReleases(platform::MouseButton::Right).count, 0);
    EXPECT_EQ(mouse.takeWheel(), -1);
    // The wheel goes with the Shift of its own turn, not the press's before.
    EXPECT_EQ(machine_->shiftFlags() & 0x0F, 0);
    SDL_SetModState(KMOD_LSHIFT);
    wheel(-1);
    deliver();
    SDL_SetModState(KMOD_NONE);
    EXPECT_EQ(mouse.takeWheel(), 1);
    EXPECT_EQ(machine_->shiftFlags() & 0x0F, 0x02);
    EXPECT_TRUE(keys().empty());
}

// Square pixels (Shift+F11) move the picture: the same window pixel is
// another mode pixel, and the bars above and below are outside.
TEST_F(WindowConsoleTest, ThePointerFollowsTheAspectTheWindowDraws) {
    ASSERT_NO_FATAL_FAILURE(openWide());
    keyDown(SDL_SCANCODE_F11, SDLK_F11, KMOD_LSHIFT);
    deliver();
    // 640 x 350 in square pixels, 480 high, is 878 wide: from 61 across.
    mouseButton(true, 61, 479);
    mouseButton(false, 61, 479);
    deliver();
    const platform::MouseClicks press = machine_->mouse.takePresses(platform::MouseButton::Left);
    EXPECT_EQ(press.count, 1);
    EXPECT_EQ(press.x, 0);
    EXPECT_EQ(press.y, 349);
    mouseButton(true, 60, 240);  // on the bar now
    deliver();
    EXPECT_EQ(machine_->mouse.takePresses(platform::MouseButton::Left).count, 0);
}

// While the program is paused the pointer does nothing for it; a button
// held as the window loses the focus is let go.
TEST_F(WindowConsoleTest, PausedThePointerWaitsAndALostFocusLetsTheButtonsGo) {
    ASSERT_NO_FATAL_FAILURE(openWide());
    keyDown(SDL_SCANCODE_PAUSE, SDLK_PAUSE);
    mouseButton(true, 500, 240);
    mouseButton(false, 500, 240);
    keyDown(SDL_SCANCODE_Y, SDLK_y);  // goes on, and is dropped
    deliver();
    console_->pollKeys(*machine_, machine_->keyboard);
    EXPECT_EQ(machine_->mouse.takePresses(platform::MouseButton::Left).count, 0);

    mouseButton(true, 500, 240);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    deliver();
    EXPECT_TRUE(machine_->mouse.state().held(platform::MouseButton::Left));
    console_->pollKeys(*machine_, machine_->keyboard);
    EXPECT_EQ(machine_->mouse.state().buttons, 0);
    EXPECT_EQ(machine_->mouse.takeReleases(platform::MouseButton::Left).count, 1);
}

}  // namespace
}  // namespace dorven::frontend

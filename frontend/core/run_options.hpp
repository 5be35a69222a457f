// What a run is asked to do, however a front end learnt it (a command line,
// a web page's address, a test).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frontend/core/key_script.hpp"
#include "frontend/core/program.hpp"
#include "platform/clock.hpp"

namespace dorven::frontend {

enum class Speed { Max, Period, Clone, Custom };

struct Options {
    bool headless = false;
    std::optional<std::string> keysScript;  // text of --keys (a file path or inline words)
    std::optional<std::string> keysFile;    // the file it named, when it named one
    std::optional<std::string> configFile;  // the settings file that was read
    std::optional<std::string> snapshotsDir;
    Speed speed = Speed::Period;  // headless default: Max
    bool speedGiven = false;
    uint32_t customNs = 1000;
    platform::Clock::Kind clock = platform::Clock::Kind::Real;  // headless default: Virtual
    bool clockGiven = false;
    double startTime = 9 * 3600.0;  // --start-time HH:MM:SS, virtual clock
    int scale = 2;
    bool fullscreen = false;
    bool noAspect = false;
    bool strictScaling = false;  // whole-number enlargement only
    // Given on the command line or in the settings file: the window's
    // remembered state does not override these.
    bool scaleGiven = false, fullscreenGiven = false, aspectGiven = false, strictScalingGiven = false;
    std::optional<std::string> screenshotsDir;  // F12's folder; the working folder when unset
    bool pauseOnFocusLoss = false;
    bool stats = false;  // --stats: the run's costs at its end
    std::optional<std::string> traceFile;
    // The most bytes the trace or the recording may have (--max-output MiB).
    uint64_t maxOutputBytes = uint64_t(1) << 30;
    std::optional<std::string> recordFile;  // --record FILE.gif
    int recordPlays = 0;                    // --record-loop N: plays, 0 forever
    bool recordFourByThree = false;         // --record-aspect 4:3
    std::optional<std::string> workDir;     // -C DIR
    std::optional<std::string> romFont8, romFont14, romFont16;
    std::string commandTail;                      // the DOS command tail
    std::string programName = "dorven";           // the program's name, before its messages
    std::string windowTitle;                      // "" for the program's name
    ProgramArguments programArguments;            // the words and options that are the program's
    std::vector<std::string> programPathOptions;  // those of its options that name files ("--font")
    // The key script itself: the file's contents when --keys named a file.
    // The command line has parsed it, once: keyScript.
    std::string keyScriptText;
    KeyScript keyScript;
};

// What a headless run uses where the command line said nothing: unpaced, on
// the virtual clock.
void UseHeadlessDefaults(Options& options);

// Bus time per access for the speed (max still charges the period costs: the
// virtual clock and the timed drawing go by them, only the pacing is off).
platform::BusCosts CostsOf(const Options& options);

// "HH:MM:SS" as seconds since midnight; false when malformed.
bool ParseTimeOfDay(const std::string& text, double& seconds);

}  // namespace dorven::frontend

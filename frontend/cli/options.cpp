// The command line. Option words go to CLI11; every other word is the DOS
// command tail. Which words are options is decided here first, since a DOS
// switch like "/S=" or a value like "-1" is no option of ours.
#include "frontend/cli/options.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <set>

#include "frontend/cli/key_script_argument.hpp"
#include "frontend/cli/settings_file.hpp"
#include "frontend/core/key_names.hpp"
#include "frontend/core/key_script.hpp"
#include "frontend/core/speed_names.hpp"

namespace dorven::frontend {

namespace {

// Options that take the next word as their value.
const std::set<std::string>& ValuedOptions() {
    // Every option registered below with a value must be listed here too. Were "--scale" left out,
    // the "3" of "--scale 3" would go to the DOS tail and CLI11 would see an option without its
    // value.
    static const std::set<std::string> names = {
        "--keys",   "--snapshots",  "--speed",       "--clock",       "--start-time",    "--scale",
        "--trace",  "-C",           "--rom-font8",   "--rom-font14",  "--rom-font16",    "--record",
        "--config", "--max-output", "--screenshots", "--record-loop", "--record-aspect",
    };
    return names;
}

// Compares whole words, so "--scale=3" is not matched and takes no further word: its value is
// already inside it, and CLI11 splits the two.
bool IsValuedOption(const Program& program, const std::string& word) {
    if (ValuedOptions().count(word)) return true;
    // A program's own option takes a value exactly when it has a valueName; without one it is a
    // flag, and the word after it is sorted by itself.
    for (const ProgramOption& o : program.options)
        if (o.name == word && !o.valueName.empty()) return true;
    return false;
}

// The rfind from position 0 is a prefix test. Of the words with a single dash only "-C" and "-h"
// count, so "-1" stays with the program, and so does "-Cdir", written as one word.
bool IsOptionWord(const std::string& word) { return word.rfind("--", 0) == 0 || word == "-C" || word == "-h"; }

// Fixes a path against the folder the process is in now, so that it names the same file if the
// working folder changes later. The file need not exist: "." and ".." are resolved in the text
// alone, without following links. If the current folder cannot be had, the path comes back as
// given.
std::string Absolute(const std::string& path) {
    if (path.empty()) return path;  // refused as it is, not taken for the folder
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(path, ec);
    return ec ? path : p.lexically_normal().string();
}

// What the words are for, the data file, the window's keys, and every exit
// code from the one table of them.
std::string Footer(const Program& program) {
    std::string speedRound;  // F11's round, in the table's order
    for (const SpeedName& s : kSpeedNames) speedRound += (speedRound.empty() ? "" : ", ") + std::string(s.word);
    std::string text = program.wordsHelp.empty() ? std::string() : program.wordsHelp + "\n";
    if (program.usesDataFile)
        text +=
            "BINARY.BIN is looked for in the working folder, beside the program, then in\n"
            "its installed share/dorven/.\n";
    // The limits come from the constants themselves, so this text follows them. Hours and MiB are
    // cut to whole numbers: a limit of 5400 seconds would read as 1 h.
    text +=
        "\n"
        "A key script is bounded, so that its run is: at most " +
        std::to_string(kMaxScriptKeys) +
        " keys (repeats\n"
        "and each action of a pointer step counted), waits of " +
        std::to_string(int(kMaxScriptWaitSeconds / 3600)) + " h in all, " + std::to_string(kMaxScriptBytes >> 20) +
        " MiB of text.\n"
        "\n"
        "Keys of the window (never passed to the program):\n"
        "  F12           screenshot dorven-NNN.png, and dorven-NNN-4x3.png at 4:3\n"
        "  Shift+F12     start or stop recording dorven-NNN.gif\n"
        "  F11           speed: " +
        speedRound +
        "\n"
        "  Shift+F11     aspect: 4:3 monitor or square pixels\n"
        "  Ctrl+F11      whole-number scaling on or off\n"
        "  Pause         hold the program until the next key\n"
        "  Alt+Enter     full screen\n"
        "\n"
        "Exit codes:";
    // The program's own codes go in first, and a code of the shared table is added only if its
    // number is not there yet. So a program that gives code 3 its own meaning shows that one, and
    // the table's code 3 is left out.
    std::vector<ProgramExitCode> codes;
    for (const ProgramExitCode& own : program.exitCodes) codes.push_back(own);
    for (const ExitCode& e : kExitCodes) {
        const auto same = [&](const ProgramExitCode& c) { return c.code == e.code; };
        if (std::find_if(codes.begin(), codes.end(), same) == codes.end()) codes.push_back({e.code, e.meaning});
    }
    // The two lists were joined one after the other; sorting merges them into one run of numbers.
    std::sort(codes.begin(), codes.end(),
              [](const ProgramExitCode& a, const ProgramExitCode& b) { return a.code < b.code; });
    for (const ProgramExitCode& e : codes) {
        std::string code = std::to_string(e.code);
        // Pads to five columns: "64" gets three spaces, "2" four. The subtraction is unsigned, so
        // a code may have at most five characters.
        code.insert(0, 5 - code.size(), ' ');
        text += "\n" + code + "  " + e.meaning;
    }
    return text;
}

// What went to standard output must have got there (`>/dev/full`, `>&-`).
int Printed(const Program& program, std::ostream& out, std::ostream& err) {
    // Output can sit in the stream's buffer, and a failed write shows in the stream's state only
    // after the flush; testing before it could report success for text that was lost.
    out.flush();
    if (out) return 0;
    err << program.name << ": standard output could not be written\n";
    return kExitOutputsLost;
}

// Both --help (through HelpFormatter) and the usage errors print this line, so the two agree. The
// space before program.usage is added only when there is something to follow it.
std::string UsageLine(const Program& program) {
    return "Usage: " + program.name + " [OPTIONS]" + (program.usage.empty() ? "" : " ") + program.usage;
}

// One usage line, with the words CLI11 does not know of (the demo's DOS
// switch, a program's FILE).
class HelpFormatter : public CLI::Formatter {
public:
    // Keeps a reference, not a copy, so the Program must outlive the formatter. In ParseOptions it
    // does: the CLI11 app that holds the formatter is local to the call.
    explicit HelpFormatter(const Program& program) : program_(program) {}
    std::string make_usage(const CLI::App*, std::string) const override { return UsageLine(program_) + "\n"; }

private:
    const Program& program_;
};

// Returns the exit code as well as printing, so that ParseOptions can refuse a command line in one
// return statement.
int Usage(const Program& program, std::ostream& err, const std::string& message) {
    err << program.name << ": " << message << "\n"
        << UsageLine(program) << "\n"
        << "Run '" << program.name << " --help' for the options.\n";
    return kExitUsage;
}

// A description the program brings replaces the default text whole, the name at its start
// included.
std::string Description(const Program& program) {
    if (!program.description.empty()) return program.description;
    return program.name +
           ", a program on a stand-in EGA/VGA PC: in a window, or headless with a\n"
           "key script.";
}

}  // namespace

// A variable that is set but empty counts as unset, so an empty XDG_CONFIG_HOME falls through to
// HOME. For the name "demo", HOME gives .config/dorven/demo.ini below it. With neither set the
// result is empty, which ParseOptions takes as no default file to read.
std::string DefaultConfigPath(const std::string& name) {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/dorven/" + name + ".ini";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.config/dorven/" + name + ".ini";
    return "";
}

// Sorts the words, lets CLI11 parse the option words, answers --help, --version and --list-keys,
// then applies the settings file and, over it, the checked command line values. The result is
// kRunProgram when the program is to run, otherwise the exit code to end with. All work is done on
// a local Options; the caller's is replaced only on kRunProgram. The first element of args is
// sorted like the rest, so it must not be the program's name.
int ParseOptions(const Program& program, const std::vector<std::string>& args, Options& options, std::ostream& out,
                 std::ostream& err, const std::string& defaultConfig) {
    std::vector<std::string> optionWords;
    std::vector<std::string> tail;
    // For example, "--scale 2 /S= -1" gives the option words "--scale" and "2", and the tail "/S="
    // and "-1". Options and tail words may be mixed in any order.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // Ends the options: what follows goes to the tail unread, even a word like "--speed", and
        // the "--" itself is dropped.
        if (word == "--") {
            tail.insert(tail.end(), args.begin() + long(i) + 1, args.end());
            break;
        }
        if (!IsOptionWord(word)) {
            tail.push_back(word);
            continue;
        }
        optionWords.push_back(word);
        // Takes the value along without looking at it, since alone it could pass for a tail word.
        // A valued option that is the last word goes in by itself, and CLI11 then reports the
        // missing value.
        if (IsValuedOption(program, word) && i + 1 < args.size()) optionWords.push_back(args[++i]);
    }

    Options o;
    // CLI11 only stores these as text. They are checked and converted after the parse, so that a
    // bad value gets a message naming what the option takes.
    std::string keys, snapshots, speed, clock, startTime, trace, workDir, font8, font14, font16, record, config,
        maxOutput;
    bool version = false, listKeys = false;
    CLI::App app{Description(program), program.name};
    app.formatter(std::make_shared<HelpFormatter>(program));
    // The configurable(false) marks concern CLI11's own config files, which are not set up here.
    // The settings file goes through ApplySettings instead, so changing a mark does not change
    // what that file may hold.
    app.add_flag("--headless", o.headless, "No window: scripted keys, snapshots")->configurable(false);
    // The option pointers are kept for count(), which tells after the parse whether the option was
    // given. The string cannot tell: it is empty both without the option and with an empty value.
    auto* keysOption = app.add_option("--keys", keys, "Key script FILE, or the script itself")
                           ->type_name("SCRIPT")
                           ->configurable(false);
    auto* snapshotsOption =
        app.add_option("--snapshots", snapshots, "Write PNG snapshots into DIR")->type_name("DIR")->configurable(false);
    auto* recordOption = app.add_option("--record", record, "Record the screen as an animated GIF")
                             ->type_name("FILE.gif")
                             ->configurable(false);
    std::string recordLoop, recordAspect;
    auto* loopOption = app.add_option("--record-loop", recordLoop, "Recordings play N times, 0 forever (the default)")
                           ->type_name("N")
                           ->configurable(false);
    auto* recordAspectOption = app.add_option("--record-aspect", recordAspect,
                                              "4:3: record 640 x 480 frames, as the monitor showed the\n"
                                              "mode; 1:1: its own pixels (the default)")
                                   ->type_name("4:3|1:1")
                                   ->configurable(false);
    const std::string speedHelp = "Bus time: max, period, clone or NS (nanoseconds, " + std::to_string(kMinSpeedNs) +
                                  " to " + std::to_string(kMaxSpeedNs) + ")";
    auto* speedOption = app.add_option("--speed", speed, speedHelp)->type_name("SPEED");
    auto* clockOption =
        app.add_option("--clock", clock, "Time of day: real or virtual")->type_name("CLOCK")->configurable(false);
    auto* startOption =
        app.add_option("--start-time", startTime, "Virtual clock's start")->type_name("HH:MM:SS")->configurable(false);
    std::string scale;
    auto* scaleOption = app.add_option("--scale", scale, "Window scale, 1 to 16")->type_name("N");
    // The flags write straight into o during the parse, before the settings file is read; that is
    // why the names of those given are handed to ApplySettings below.
    auto* fullscreenOption = app.add_flag("--fullscreen", o.fullscreen, "Full screen window");
    auto* aspectOption = app.add_flag("--no-aspect", o.noAspect, "Square pixels instead of a 4:3 monitor's");
    auto* strictOption =
        app.add_flag("--strict-scaling", o.strictScaling, "Enlarge by whole numbers only (black borders)");
    std::string screenshots;
    auto* screenshotsOption =
        app.add_option("--screenshots", screenshots, "Folder for F12's screenshots (default: the working folder)")
            ->type_name("DIR");
    app.add_flag("--pause-on-focus-loss", o.pauseOnFocusLoss, "Pause while the window is not in front");
    app.add_flag("--stats", o.stats, "At the end: bus and wall time, drift, frames shown, CPU time")
        ->configurable(false);
    auto* traceOption =
        app.add_option("--trace", trace, "Log the adapter traffic to FILE")->type_name("FILE")->configurable(false);
    auto* dirOption =
        app.add_option("-C", workDir,
                       program.usesDataFile ? "Run in DIR, where BINARY.BIN is looked for first" : "Run in DIR")
            ->type_name("DIR")
            ->configurable(false);
    auto* font8Option =
        app.add_option("--rom-font8", font8, "8-line ROM font from a font file (PSF, BDF, PCF or raw; gzip or not)")
            ->type_name("FILE")
            ->configurable(false);
    auto* font14Option =
        app.add_option("--rom-font14", font14, "14-line ROM font from a font file (PSF, BDF, PCF or raw; gzip or not)")
            ->type_name("FILE")
            ->configurable(false);
    auto* font16Option =
        app.add_option("--rom-font16", font16, "16-line ROM font from a font file (PSF, BDF, PCF or raw; gzip or not)")
            ->type_name("FILE")
            ->configurable(false);
    auto* maxOutputOption =
        app.add_option("--max-output", maxOutput, "Bound of the trace and the recording, each, in MiB (default 1024)")
            ->type_name("MIB");
    auto* configOption =
        app.add_option("--config", config,
                       "Settings FILE (scale, no-aspect, speed, fullscreen, strict-scaling,\n"
                       "pause-on-focus-loss, screenshots as NAME=VALUE lines), under the command line; default\n"
                       "$XDG_CONFIG_HOME/dorven/" +
                           program.name + ".ini")
            ->type_name("FILE");
    app.add_flag("--list-keys", listKeys, "Print every key name a key script knows")->configurable(false);
    app.add_flag("--version", version, "Print the version")->configurable(false);
    // The program's own options, after the front ends' (a name taken twice
    // is the program's fault: said, not run).
    std::vector<std::string> ownValues(program.options.size());
    // Has an entry for each of the program's options, flags included, so one index serves
    // program.options, ownValues and this list. ownValues gets its full size beforehand because
    // CLI11 keeps references to its elements, which growing the vector would leave dangling.
    std::vector<CLI::Option*> ownOptions;
    try {
        for (size_t i = 0; i < program.options.size(); ++i) {
            const ProgramOption& po = program.options[i];
            CLI::Option* opt = po.valueName.empty()
                                   ? app.add_flag(po.name, po.help)
                                   : app.add_option(po.name, ownValues[i], po.help)->type_name(po.valueName);
            ownOptions.push_back(opt->configurable(false));
        }
    } catch (const CLI::ConstructionError& e) {
        // The clash shows while the options are being added, before a word is parsed, so even
        // --help ends here.
        err << program.name << ": the program's option cannot be had: " << e.what() << "\n";
        return kExitInternal;
    }
    app.footer(Footer(program));

    // CLI11's parse of a vector takes the words from the back, so they go in last first: "--scale
    // 2" is passed as "2", "--scale".
    std::vector<std::string> reversed(optionWords.rbegin(), optionWords.rend());
    try {
        // CallForHelp derives from ParseError, so its handler has to stand first; the other way
        // round --help would end as a usage error.
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return Printed(program, out, err);
    } catch (const CLI::ParseError& e) {
        return Usage(program, err, e.what());
    }
    // Answered after the parse but before any file is read: an unknown option beside --version is
    // still a usage error, while a broken settings file does not get in the way.
    if (version) {
        out << program.name << " " << DORVEN_VERSION << "\n";
        return Printed(program, out, err);
    }
    if (listKeys) {
        for (const KeyName& k : KeyNames()) out << k.word << "\n";
        for (const char* form : kPointerStepForms) out << form << "\n";
        return Printed(program, out, err);
    }

    // The settings file first, under the command line. A headless run reads
    // one only when told to, so that it stays reproducible. A file named by
    // --config must be sound; the default one only warns, so that a broken
    // file never keeps the window from starting.
    const bool named = configOption->count() > 0;
    // An empty path means that no file is read. That is the case for a headless run without
    // --config, and for a window run when the caller passes no default.
    const std::string settingsPath = named ? Absolute(config) : o.headless ? std::string() : defaultConfig;
    if (!settingsPath.empty()) {
        std::string text, why;
        bool missing = false;
        std::vector<SettingsProblem> problems;
        if (ReadSettingsFile(settingsPath, text, missing, why)) {
            // Names the settings that the command line has already decided. The flags among them
            // are in o by now and would otherwise be open to overwriting by the file; scale and
            // speed are still text and are converted further down.
            std::set<std::string> given;
            if (scaleOption->count()) given.insert("scale");
            if (speedOption->count()) given.insert("speed");
            // These names must match flags registered above, since get_option throws for a name it
            // does not know.
            for (const char* flag : {"no-aspect", "fullscreen", "strict-scaling", "pause-on-focus-loss"})
                if (app.get_option(std::string("--") + flag)->count()) given.insert(flag);
            ApplySettings(text, given, o, problems);
            o.configFile = settingsPath;
        } else if (named || !missing) {
            problems.push_back({0, why});
        }
        for (const SettingsProblem& p : problems) {
            const std::string where = settingsPath + (p.line ? ":" + std::to_string(p.line) : std::string()) + ": ";
            if (named)
                err << program.name << ": " << where << p.what << "\n";
            else
                err << program.name << ": warning: " << where << p.what << " (left out)\n";
        }
        // Stands after the loop so that all the problems are printed before the refusal. What
        // ApplySettings may have changed by then is in the local o, which is dropped.
        if (named && !problems.empty())
            return Usage(program, err, "--config " + settingsPath + ": the settings file is refused");
    }

    if (scaleOption->count()) {
        // Writes over a scale from the settings file, which has been applied by now.
        if (!ParseScaleValue(scale, o.scale)) return Usage(program, err, "--scale takes 1 to 16, not '" + scale + "'");
        o.scaleGiven = true;
    }
    if (maxOutputOption->count()) {
        // The tests run from left to right: once the text is known to be one to seven digits,
        // std::stoul can neither throw nor overflow. The last test refuses "0" and "000".
        if (maxOutput.empty() || maxOutput.size() > 7 ||
            maxOutput.find_first_not_of("0123456789") != std::string::npos || std::stoul(maxOutput) == 0)
            return Usage(program, err, "--max-output takes a number of MiB from 1 to 9999999, not '" + maxOutput + "'");
        // Widened to 64 bits before the shift, because MiB to bytes soon passes 32 bits: 4096 MiB
        // is already 4294967296 bytes.
        o.maxOutputBytes = uint64_t(std::stoul(maxOutput)) << 20;
    }
    o.fullscreenGiven = o.fullscreenGiven || fullscreenOption->count() > 0;    // the command line or the file
    o.aspectGiven = o.aspectGiven || aspectOption->count() > 0;                // the command line or the file
    o.strictScalingGiven = o.strictScalingGiven || strictOption->count() > 0;  // the command line or the file
    // Replaces a folder taken from the settings file; "screenshots" is not among the given names
    // above, so this order is what puts the command line on top.
    if (screenshotsOption->count()) o.screenshotsDir = Absolute(screenshots);
    // ParseSpeed runs only if --speed was given; otherwise a speed from the settings file stays in
    // o.
    if (speedOption->count() && !ParseSpeed(speed, o))
        return Usage(program, err, "--speed takes " + SpeedChoices() + ", not '" + speed + "'");
    if (clockOption->count()) {
        if (clock == "real")
            o.clock = platform::Clock::Kind::Real;
        else if (clock == "virtual")
            o.clock = platform::Clock::Kind::Virtual;
        else
            return Usage(program, err, "--clock takes real or virtual, not '" + clock + "'");
        // Reached only with a valid word; the mark tells a chosen clock from the default one.
        o.clockGiven = true;
    }
    if (startOption->count() && !ParseTimeOfDay(startTime, o.startTime))
        return Usage(program, err, "--start-time takes HH:MM:SS, not '" + startTime + "'");
    if (keysOption->count()) {
        std::string error;
        bool fromFile = false;
        int line = 0;
        // The script is read and parsed here, so a missing file or a faulty step ends the run as a
        // usage error before the program starts.
        if (!ReadKeyScriptArgument(keys, o.keyScriptText, error, &fromFile)) return Usage(program, err, error);
        // A file's fault is told as FILE:LINE, where an editor finds it.
        if (!ParseKeyScript(o.keyScriptText, o.keyScript, error, &line))
            return Usage(program, err, fromFile && line > 0 ? keys + ":" + std::to_string(line) + ": " + error : error);
        // Keeps the argument as typed, whether it was a file name or the script itself; keysFile
        // below is filled only for a file.
        o.keysScript = keys;
        std::error_code ec;
        // With the error code a path that cannot be examined gives false instead of an exception;
        // a long inline script may well exceed what the system accepts as a file name.
        if (std::filesystem::is_regular_file(keys, ec)) o.keysFile = Absolute(keys);
    }
    if (snapshotsOption->count()) o.snapshotsDir = Absolute(snapshots);
    if (traceOption->count()) o.traceFile = Absolute(trace);
    if (recordOption->count()) {
        // A GIF under another name would be taken for what its name says. The
        // rule is for the file the recording makes or replaces: an empty name,
        // a folder, a device or a FIFO (links followed) is left to the output
        // checks, which refuse the first two and write through the others.
        const bool gifName = record.size() > 4 && (record.compare(record.size() - 4, 4, ".gif") == 0 ||
                                                   record.compare(record.size() - 4, 4, ".GIF") == 0);
        std::error_code ec;
        const auto kind =
            record.empty() ? std::filesystem::file_type::none : std::filesystem::status(record, ec).type();
        // A name not there yet comes back as not_found, so "out.png" is refused whether or not it
        // exists, while a device such as /dev/null passes. The name test is strict: ".gif" alone
        // is too short, and "a.Gif" matches neither spelling.
        const bool madeOrReplaced =
            kind == std::filesystem::file_type::not_found || kind == std::filesystem::file_type::regular;
        if (!gifName && madeOrReplaced)
            return Usage(program, err, "--record writes a GIF: the name must end in .gif, not '" + record + "'");
        o.recordFile = Absolute(record);
    }
    if (loopOption->count()) {
        // Five digits at most keep std::stoi within int: "99999" converts and is then refused by
        // the range test, while "100000" is stopped by its length.
        if (recordLoop.empty() || recordLoop.size() > 5 ||
            recordLoop.find_first_not_of("0123456789") != std::string::npos || std::stoi(recordLoop) > 65535)
            return Usage(program, err, "--record-loop takes 0 (forever) to 65535, not '" + recordLoop + "'");
        o.recordPlays = std::stoi(recordLoop);
    }
    if (recordAspectOption->count()) {
        if (recordAspect != "4:3" && recordAspect != "1:1")
            return Usage(program, err, "--record-aspect takes 4:3 or 1:1, not '" + recordAspect + "'");
        o.recordFourByThree = recordAspect == "4:3";
    }
    // Kept as typed, unlike the file options, which were fixed against the starting folder. So "-C
    // sub --trace t.log" names t.log in the starting folder, not in sub.
    if (dirOption->count()) o.workDir = workDir;
    if (font8Option->count()) o.romFont8 = Absolute(font8);
    if (font14Option->count()) o.romFont14 = Absolute(font14);
    if (font16Option->count()) o.romFont16 = Absolute(font16);

    // Joined with single spaces, so the borders between words are lost: "a b" as one word and as
    // two give the same tail. The words kept below preserve them.
    for (size_t i = 0; i < tail.size(); ++i) {
        if (i) o.commandTail += ' ';
        o.commandTail += tail[i];
    }
    for (size_t i = 0; i < program.options.size(); ++i) {
        // An option not given gets no entry in the map, so its presence there is the sign that it
        // was given. A flag has an entry with an empty value.
        if (!ownOptions[i]->count()) continue;
        const ProgramOption& po = program.options[i];
        o.programArguments.options[po.name] = po.path ? Absolute(ownValues[i]) : ownValues[i];
        if (po.path) o.programPathOptions.push_back(po.name);
    }
    // A copy, so turning the words into absolute paths leaves commandTail, built above, as it was
    // typed.
    o.programArguments.words = tail;
    if (program.wordsArePaths)
        for (std::string& w : o.programArguments.words) w = Absolute(w);
    o.programName = program.name;
    o.windowTitle = program.windowTitle;
    // Comes after all the values and their "given" marks are in o, so the headless defaults are
    // set with the user's choices known.
    if (o.headless) UseHeadlessDefaults(o);
    options = std::move(o);
    return kRunProgram;
}

}  // namespace dorven::frontend

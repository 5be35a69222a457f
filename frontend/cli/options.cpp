// The command line. Option words go to CLI11; every other word is the DOS
// command tail. Which words are options is decided here first, since a DOS
// switch like "/S=" or a value like "-1" is no option of ours.
#include "frontend/cli/options.hpp"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <set>

#include "frontend/cli/key_script_argument.hpp"
#include "frontend/core/key_names.hpp"
#include "frontend/core/key_script.hpp"
#include "frontend/core/speed_names.hpp"

namespace dorven::frontend {

namespace {

// Options that take the next word as their value.
const std::set<std::string>& ValuedOptions() {
    // Has to list every built-in option that takes a value. One left out would have its value sent
    // to the DOS command tail, and CLI11 would then miss it.
    static const std::set<std::string> names = {
        "--keys", "--snapshots", "--speed",      "--clock",      "--start-time", "--scale",  "--trace",
        "-C",     "--rom-font8", "--rom-font14", "--rom-font16", "--record",     "--config",
    };
    return names;
}

// The match is on the whole word, so "--scale=2" is not found here and does not swallow the word
// after it. An option of the program without a valueName is a flag and takes nothing.
bool IsValuedOption(const Program& program, const std::string& word) {
    if (ValuedOptions().count(word)) return true;
    for (const ProgramOption& o : program.options)
        if (o.name == word && !o.valueName.empty()) return true;
    return false;
}

// rfind with position 0 tests only the start of the word. A program's own option therefore has to
// begin with two hyphens to be seen; "-1" and "/S=" fall through to the tail.
bool IsOptionWord(const std::string& word) { return word.rfind("--", 0) == 0 || word == "-C" || word == "-h"; }

// Resolves against the working folder at the time of parsing, not the DIR of -C. The path is
// tidied as text only, without looking at the disk: "/w/a/../b" becomes "/w/b". If no absolute
// path can be made, the given one is returned.
std::string Absolute(const std::string& path) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(path, ec);
    return ec ? path : p.lexically_normal().string();
}

// What the words are for, the data file, the window's keys, and every exit
// code from the one table of them.
std::string Footer(const Program& program) {
    // Built from kSpeedNames, so the help follows the table when a speed is added.
    std::string speedRound;  // F11's round, in the table's order
    for (const SpeedName& s : kSpeedNames) speedRound += (speedRound.empty() ? "" : ", ") + std::string(s.word);
    std::string text = program.wordsHelp.empty() ? std::string() : program.wordsHelp + "\n";
    text +=
        "BINARY.BIN is looked for in the working folder, beside the program, then in\n"
        "its installed share/dorven/.\n"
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
    for (const ExitCode& e : kExitCodes) {
        std::string code = std::to_string(e.code);
        // Right-aligns the code in five columns, so a code of 2 gets four spaces. A code may have
        // at most five characters, as the difference is unsigned.
        code.insert(0, 5 - code.size(), ' ');
        text += "\n" + code + "  " + e.meaning;
    }
    return text;
}

// Returns the exit code as well as printing, so that ParseOptions can end with it in one
// statement.
int Usage(const Program& program, std::ostream& err, const std::string& message) {
    err << program.name << ": " << message << "\n"
        << "Usage: " << program.name << " [OPTIONS]" << (program.usage.empty() ? "" : " ") << program.usage << "\n"
        << "Run '" << program.name << " --help' for the options.\n";
    return kExitUsage;
}

std::string Description(const Program& program) {
    if (!program.description.empty()) return program.description;
    return program.name +
           ", a program on a stand-in EGA/VGA PC: in a window, or headless with a\n"
           "key script.\n" +
           program.name + " [OPTIONS]" + (program.usage.empty() ? "" : " ") + program.usage;
}

}  // namespace

// A variable that is set but empty counts as unset. With only HOME=/home/u, the name "demo" gives
// /home/u/.config/dorven/demo.ini. The result is empty when neither variable helps.
std::string DefaultConfigPath(const std::string& name) {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/dorven/" + name + ".ini";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.config/dorven/" + name + ".ini";
    return "";
}

// Splits the words, lets CLI11 parse the option words, then checks the values one by one. The
// result is kRunProgram when the program should start, and otherwise the exit code to end with.
// `options` is written only in the first case.
int ParseOptions(const Program& program, const std::vector<std::string>& args, Options& options, std::ostream& out,
                 std::ostream& err, const std::string& config) {
    std::vector<std::string> optionWords;
    std::vector<std::string> tail;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // Everything after "--" goes to the tail unread, even words that look like options; the
        // "--" itself is dropped.
        if (word == "--") {
            tail.insert(tail.end(), args.begin() + long(i) + 1, args.end());
            break;
        }
        if (!IsOptionWord(word)) {
            tail.push_back(word);
            continue;
        }
        optionWords.push_back(word);
        // The value moves along with its option, whatever it looks like. "--scale 2 /S= -1" splits
        // into the option words "--scale", "2" and the tail "/S=", "-1". With no word left to
        // take, the option goes alone and CLI11 reports the missing value.
        if (IsValuedOption(program, word) && i + 1 < args.size()) optionWords.push_back(args[++i]);
    }

    Options o;
    // Values are taken as plain text first and checked after the parse, so the messages can quote
    // the word as given.
    std::string keys, snapshots, speed, clock, startTime, trace, workDir, font8, font14, font16, record;
    bool version = false, listKeys = false;
    CLI::App app{Description(program), program.name};
    // configurable(false) keeps an option out of the settings file. Only speed, scale and the
    // window flags go without it; the help text of --config lists the same names and has to be
    // kept in step.
    app.add_flag("--headless", o.headless, "No window: scripted keys, snapshots")->configurable(false);
    auto* keysOption = app.add_option("--keys", keys, "Key script FILE, or the script itself")
                           ->type_name("SCRIPT")
                           ->configurable(false);
    auto* snapshotsOption =
        app.add_option("--snapshots", snapshots, "Write PNG snapshots into DIR")->type_name("DIR")->configurable(false);
    auto* recordOption = app.add_option("--record", record, "Record the screen as an animated GIF")
                             ->type_name("FILE.gif")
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
    app.add_flag("--fullscreen", o.fullscreen, "Full screen window");
    app.add_flag("--no-aspect", o.noAspect, "Square pixels instead of a 4:3 monitor's");
    app.add_flag("--strict-scaling", o.strictScaling, "Enlarge by whole numbers only (black borders)");
    app.add_flag("--pause-on-focus-loss", o.pauseOnFocusLoss, "Pause while the window is not in front");
    app.add_flag("--stats", o.stats, "At the end: bus and wall time, drift, frames shown, CPU time")
        ->configurable(false);
    auto* traceOption =
        app.add_option("--trace", trace, "Log the adapter traffic to FILE")->type_name("FILE")->configurable(false);
    auto* dirOption = app.add_option("-C", workDir, "Run in DIR, where BINARY.BIN is looked for first")
                          ->type_name("DIR")
                          ->configurable(false);
    auto* font8Option = app.add_option("--rom-font8", font8, "8-line ROM font from a PSF file")
                            ->type_name("FILE.psf")
                            ->configurable(false);
    auto* font14Option = app.add_option("--rom-font14", font14, "14-line ROM font from a PSF file")
                             ->type_name("FILE.psf")
                             ->configurable(false);
    auto* font16Option = app.add_option("--rom-font16", font16, "16-line ROM font from a PSF file")
                             ->type_name("FILE.psf")
                             ->configurable(false);
    bool headlessWord = false;
    // The default settings path must be settled before the parse has filled o.headless, so the
    // flag is looked for among the words here.
    for (const std::string& w : optionWords) headlessWord = headlessWord || w == "--headless";
    // A headless run reads a settings file only when told to.
    app.set_config("--config", headlessWord ? std::string() : config,
                   "Settings FILE (scale, no-aspect, speed, fullscreen, strict-scaling,\n"
                   "pause-on-focus-loss as NAME=VALUE lines), under the command line; default\n"
                   "$XDG_CONFIG_HOME/dorven/" +
                       program.name + ".ini")
        ->type_name("FILE");
    app.add_flag("--list-keys", listKeys, "Print every key name a key script knows")->configurable(false);
    app.add_flag("--version", version, "Print the version")->configurable(false);
    // The program's own options, after the front ends' (a name taken twice
    // is the program's fault: said, not run).
    std::vector<std::string> ownValues(program.options.size());
    // Runs parallel to program.options and ownValues. CLI11 keeps references to the strings in
    // ownValues, so that vector has its full size from the start and must not grow.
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
        err << program.name << ": the program's option cannot be had: " << e.what() << "\n";
        return kExitInternal;
    }
    app.footer(Footer(program));

    // CLI11 takes the words of a vector from its back, so they have to be handed over in reverse:
    // "--scale", "2" becomes "2", "--scale".
    std::vector<std::string> reversed(optionWords.rbegin(), optionWords.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a kind of ParseError, so it has to be caught before the general
        // handler, which would report it as a usage error.
        out << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        return Usage(program, err, e.what());
    }
    // This and the key list come before the value checks, so "--version --scale 99" still prints
    // the version.
    if (version) {
        out << program.name << " " << DORVEN_VERSION << "\n";
        return 0;
    }
    if (listKeys) {
        for (const KeyName& k : KeyNames()) out << k.word << "\n";
        return 0;
    }

    // count() is also above zero when the value came from the settings file, so both sources get
    // the same check. The length limit keeps std::stoi within range: "16" passes, while "0", "17"
    // and "016" are refused. Without the option, o.scale keeps its default.
    if (scaleOption->count()) {
        // The word as given: an empty one is no 0.
        if (scale.empty() || scale.size() > 2 || scale.find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(scale) < 1 || std::stoi(scale) > 16)
            return Usage(program, err, "--scale takes 1 to 16, not '" + scale + "'");
        o.scale = std::stoi(scale);
    }
    if (speedOption->count() && !ParseSpeed(speed, o))
        return Usage(program, err, "--speed takes " + SpeedChoices() + ", not '" + speed + "'");
    if (clockOption->count()) {
        if (clock == "real")
            o.clock = platform::Clock::Kind::Real;
        else if (clock == "virtual")
            o.clock = platform::Clock::Kind::Virtual;
        else
            return Usage(program, err, "--clock takes real or virtual, not '" + clock + "'");
        // Records that the user chose the clock, which o.clock alone cannot show when the choice
        // equals the default.
        o.clockGiven = true;
    }
    if (startOption->count() && !ParseTimeOfDay(startTime, o.startTime))
        return Usage(program, err, "--start-time takes HH:MM:SS, not '" + startTime + "'");
    if (keysOption->count()) {
        std::string error;
        // The order matters: the first call fills keyScriptText, which the second one parses.
        // Whichever fails has set `error`, and the other is not needed.
        if (!ReadKeyScriptArgument(keys, o.keyScriptText, error) ||
            !ParseKeyScript(o.keyScriptText, o.keyScript, error))
            return Usage(program, err, error);
        // Keeps the argument as typed, which may be a file name, beside the script text it led to.
        o.keysScript = keys;
    }
    // Output and font paths are made absolute so that they still mean the same place if the run
    // changes to another folder. workDir itself stays as given.
    if (snapshotsOption->count()) o.snapshotsDir = Absolute(snapshots);
    if (traceOption->count()) o.traceFile = Absolute(trace);
    if (recordOption->count()) o.recordFile = Absolute(record);
    if (dirOption->count()) o.workDir = workDir;
    if (font8Option->count()) o.romFont8 = Absolute(font8);
    if (font14Option->count()) o.romFont14 = Absolute(font14);
    if (font16Option->count()) o.romFont16 = Absolute(font16);

    // Words are joined by single spaces, so "/S=" and "-1" become "/S= -1". Spaces inside a word
    // stay as they are.
    for (size_t i = 0; i < tail.size(); ++i) {
        if (i) o.commandTail += ' ';
        o.commandTail += tail[i];
    }
    for (size_t i = 0; i < program.options.size(); ++i) {
        // Only options that were given get an entry. For a flag the stored value is an empty
        // string or derived from one, so it is the presence of the name that counts.
        if (!ownOptions[i]->count()) continue;
        const ProgramOption& po = program.options[i];
        o.programArguments.options[po.name] = po.path ? Absolute(ownValues[i]) : ownValues[i];
    }
    // The words are copied after commandTail was built, so turning them into absolute paths does
    // not alter the DOS command tail.
    o.programArguments.words = tail;
    if (program.wordsArePaths)
        for (std::string& w : o.programArguments.words) w = Absolute(w);
    o.programName = program.name;
    o.windowTitle = program.windowTitle;
    // Comes after all the options have been stored, so the headless defaults work on the final
    // choices, clockGiven among them.
    if (o.headless) UseHeadlessDefaults(o);
    options = std::move(o);
    return kRunProgram;
}

}  // namespace dorven::frontend

/*
 * Plays a program to its end with a key script in place of a keyboard and returns the run's exit
 * code. The console that feeds the keys is a local, attached just before the run and detached
 * right after it.
 */
#include "frontend/headless/headless_run.hpp"

#include <chrono>
#include <ostream>

#include "frontend/core/key_script.hpp"
#include "frontend/core/machine_time.hpp"
#include "frontend/core/run.hpp"
#include "frontend/core/run_stats.hpp"
#include "frontend/headless/headless_console.hpp"

namespace dorven::frontend {

int RunHeadless(platform::Machine& machine, const Program& program, const Options& options, Recorder& recorder,
                std::ostream& err) {
    // A script of --keys was parsed with the options; the program's own
    // script is parsed here.
    KeyScript script = options.keyScript;
    std::string error;
    // A script given in the options skips this parse; a parse error returns before the clock is
    // set or a console attached.
    if (!options.keysScript && !ParseKeyScript(program.headlessKeys, script, error)) {
        err << program.name << ": its built-in key script: " << error << "\n";
        return kExitUsage;
    }
    ConfigureClock(machine, options);
    // The script is moved from here on; every speed but Max paces the run.
    HeadlessConsole console(machine, std::move(script), recorder, options.speed != Speed::Max);
    machine.attach(&console);
    const auto started = std::chrono::steady_clock::now();
    const int code = RunProgramToEnd(machine, program, options.programArguments, recorder, err);
    const auto ran = std::chrono::steady_clock::now() - started;
    // Detached before the return, so the machine isn't left pointing at a destroyed local.
    machine.attach(nullptr);
    if (options.stats) {
        RunStats stats;
        stats.pacedRun = console.pacer().enabled();
        stats.paced = console.pacer().stats(MachineNs(machine));
        stats.cpuSeconds = ProcessCpuSeconds();
        stats.runWallNs = uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(ran).count());
        stats.program = program.name;
        PrintRunStats(err, stats);
    }
    return code;
}

}  // namespace dorven::frontend

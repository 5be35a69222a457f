#include "frontend/headless/headless_run.hpp"

#include <ostream>

#include "frontend/core/key_script.hpp"
#include "frontend/core/run.hpp"
#include "frontend/core/run_stats.hpp"
#include "frontend/core/tour.hpp"
#include "frontend/headless/headless_console.hpp"

namespace dorven::frontend {

int RunHeadless(platform::Machine& machine, const Options& options, Recorder& recorder, std::ostream& err) {
    // A script of --keys was parsed with the options; the tour is parsed here.
    KeyScript script = options.keyScript;
    std::string error;
    if (!options.keysScript && !ParseKeyScript(kBuiltInTour, script, error)) {
        err << "dorven-demo: " << error << "\n";
        return kExitUsage;
    }
    ConfigureClock(machine, options);
    HeadlessConsole console(machine, std::move(script), recorder, options.speed != Speed::Max);
    machine.attach(&console);
    const int code = RunDemoToEnd(machine, recorder, err);
    machine.attach(nullptr);
    if (options.stats) {
        RunStats stats;
        stats.pacedRun = console.pacer().enabled();
        stats.paced = console.pacer().stats(HeadlessConsole::machineNs(machine));
        stats.cpuSeconds = ProcessCpuSeconds();
        PrintRunStats(err, stats);
    }
    return code;
}

}  // namespace dorven::frontend

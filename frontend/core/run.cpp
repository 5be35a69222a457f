#include "frontend/core/run.hpp"

#include <iostream>

#include "frontend/core/stop_request.hpp"
#include "platform/host_error.hpp"

namespace dorven::frontend {

namespace {

std::string ScreenOf(const platform::Machine& machine) {
    return machine.host.screenName().empty() ? std::string("start") : machine.host.screenName();
}

}  // namespace

void ConfigureClock(platform::Machine& machine, const Options& options) {
    machine.costs = CostsOf(options);
    machine.clock.configure(options.clock, options.startTime);
}

int RunProgramToEnd(platform::Machine& machine, const Program& program, const ProgramArguments& arguments,
                    Recorder& recorder, std::ostream& err) {
    const std::string& name = program.name;
    int code = 0;
    try {
        if (program.startMode >= 0) machine.host.SetScreenMode(program.startMode);
        if (program.run) program.run(machine, arguments);
    } catch (const platform::ProgramExit& exit) {
        code = exit.code;
        // The shell sees only the low 8 bits: 256 would read as success.
        if (code < 0 || code > 255) {
            err << name << ": the program ended with exit code " << code
                << ", which no process can have (0 to 255); ended with " << kExitInternal << "\n";
            code = kExitInternal;
        }
    } catch (const platform::HostError& e) {
        err << name << ": " << platform::HostErrorMessage(e.code());
        if (!e.routine().empty()) err << " in " << e.routine();
        err << " (screen " << ScreenOf(machine) << ")";
        if (!e.detail().empty()) err << ": " << e.detail();
        err << "\n";
        code = kExitHostError;
    } catch (const KeyScriptEnded&) {
        err << name << ": the key script ran out while the program waited for a key"
            << " (screen " << ScreenOf(machine) << ")\n";
        code = kExitScriptEnded;
    } catch (const std::exception& e) {
        err << name << ": internal error: " << e.what() << " (screen " << ScreenOf(machine) << ")\n";
        code = kExitInternal;
    } catch (...) {
        err << name << ": internal error: an exception of no known kind (screen " << ScreenOf(machine) << ")\n";
        code = kExitInternal;
    }
    std::cout.flush();
    // Stopped from outside: what was not finished is left unfinished, so
    // the older files of those names stay (their owners drop the rest).
    // A signal during the last words (SIGPIPE from a reader of standard
    // output that went away) counts as one during the run.
    // Ctrl+C ends the run as closing the window does: what was made so far
    // is finished and kept (a second Ctrl+C stops at once).
    const bool interrupted = StopRequested() == kExitInterrupted;
    if (const int signal = StopSignal(); signal != 0 && !interrupted) {
        err << name << ": stopped by signal " << signal << " (screen " << ScreenOf(machine)
            << "); unfinished outputs removed\n";
        return StopRequested();
    }
    if (interrupted)
        err << name << ": interrupted (SIGINT, screen " << ScreenOf(machine)
            << "); finishing the recording, trace and snapshots made so far\n";
    recorder.point(machine, "exit");
    recorder.flush();
    // Outputs that could not all be written are said once a file, and the run
    // does not end as if it had done its job.
    for (const std::string& e : recorder.errors()) err << name << ": " << e << "\n";
    bool lost = !recorder.errors().empty();
    std::string movieError;
    if (MovieSink* movie = recorder.movie(); movie && movie->recording() && !movie->stop(machine, movieError)) {
        err << name << ": --record: " << movieError << "\n";
        lost = true;
    }
    // The closing page and the program's other words are an output too.
    if (!std::cout) {
        err << name << ": standard output could not be written\n";
        lost = true;
    }
    if (lost && (code == kExitDone || code == kExitScriptEnded)) code = kExitOutputsLost;
    if (interrupted) {
        err << name
            << (lost ? ": interrupted; the outputs above could not be kept\n" : ": interrupted; outputs kept\n");
        return kExitInterrupted;
    }
    return code;
}

}  // namespace dorven::frontend

// The exit codes of a run, one table: the front ends return them and the
// command line's help lists them.
#pragma once

#include <span>

namespace dorven::frontend {

constexpr int kExitDone = 0;
constexpr int kExitErrorScreen = 1;    // the demo's own error screens: no data file, no such mode (its Program says so)
constexpr int kExitHostError = 2;      // an untrapped run-time error of the host
constexpr int kExitScriptEnded = 3;    // the key script ran out while the program waited
constexpr int kExitUsage = 64;         // bad command line, key script or output file
constexpr int kExitOutputsLost = 4;    // an output could not all be written, or reached its bound
constexpr int kExitInternal = 70;      // a C++ fault that is no host error (a bug of ours)
constexpr int kExitInterrupted = 130;  // Ctrl+C (SIGINT); 128 + N after signal N

struct ExitCode {
    int code;
    const char* meaning;
};

// The front ends' own; a program adds its own (Program::exitCodes), the
// demo its error screens' 1. A meaning's second line starts under the first,
// so that the man page keeps it one paragraph.
constexpr ExitCode kExitCodes[] = {
    {kExitDone, "done (the program ended, or the window was closed)"},
    {kExitHostError, "run-time error of the host"},
    {kExitScriptEnded, "the key script ran out while the program waited for a key"},
    {kExitUsage, "bad command line, key script or output file"},
    {kExitOutputsLost,
     "snapshots, the trace, the recording or standard output could not all be\n"
     "       written, or one reached its bound (--max-output)"},
    {kExitInternal, "internal fault of the program itself"},
    {kExitInterrupted,
     "interrupted (Ctrl+C); 128 + N after another signal N (SIGTERM,\n"
     "       SIGHUP, SIGPIPE)"},
};

}  // namespace dorven::frontend

// RunProgramMain on a web page: the page passes its address query as the
// one argument and has put the program's data files in the working folder.
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "frontend/core/exit_codes.hpp"
#include "frontend/core/program.hpp"
#include "frontend/core/recorder.hpp"
#include "frontend/core/run.hpp"
#include "frontend/web/page_bridge.hpp"
#include "frontend/web/page_file_exchange.hpp"
#include "frontend/web/page_query.hpp"
#include "frontend/web/web_console.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {

int RunProgramMain(int argc, char** argv, const Program& given) {
    Program program = given;
    if (program.name.empty()) program.name = "program";  // the page's file names nothing
    Options options;                                     // paced, on the real clock, as in the window
    std::string error;
    if (argc > 1 && !ParsePageQuery(argv[1], program.headlessKeys, options, error))
        std::cerr << program.name << ": " << error << "\n";
    // The query's words (the DOS command tail, /S=N) are the program's words.
    std::istringstream words(options.commandTail);
    for (std::string w; words >> w;) options.programArguments.words.push_back(w);
    options.programArguments.fileExchange = &PageFileExchange();

    // The program's own settings are checked here as on the command line.
    if (program.checkSettings && !program.checkSettings(error)) {
        std::cerr << program.name << ": " << error << "\n";
        page::NoteEnded(kExitUsage);
        return kExitUsage;
    }

    auto machine = std::make_unique<platform::Machine>();  // 5 MiB: not on the stack
    machine->host.setCommandTail(options.commandTail);
    machine->host.setTerminal(std::cout, false);
    ConfigureClock(*machine, options);

    // The snapshot points of a key script are noted on the page (the canvas
    // shows each); the screenshot button takes the visitor's pictures.
    Recorder recorder;
    std::optional<KeyScript> script;
    if (options.keysScript) script = options.keyScript;
    WebConsole console(*machine, options.speed != Speed::Max, recorder, std::move(script));
    machine->attach(&console);
    const int code = RunProgramToEnd(*machine, program, options.programArguments, recorder, std::cerr);
    console.drawFrame(*machine);  // the last picture stays on the page
    machine->attach(nullptr);
    page::NoteEnded(code);
    return code;
}

}  // namespace dorven::frontend

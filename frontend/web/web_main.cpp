// dorven-web: the demo on a web page. The page passes its address query as
// the one argument and has put BINARY.BIN in the working folder.
#include <iostream>
#include <memory>
#include <string>

#include "frontend/core/recorder.hpp"
#include "frontend/core/run.hpp"
#include "frontend/web/page_bridge.hpp"
#include "frontend/web/page_query.hpp"
#include "frontend/web/web_console.hpp"
#include "platform/machine.hpp"

using namespace dorven;
using namespace dorven::frontend;

int main(int argc, char** argv) {
    Options options;  // paced, on the real clock, as in the window
    std::string error;
    if (argc > 1 && !ParsePageQuery(argv[1], options, error)) std::cerr << "dorven-demo: " << error << "\n";

    auto machine = std::make_unique<platform::Machine>();  // 5 MiB: not on the stack
    machine->host.setCommandTail(options.commandTail);
    machine->host.setTerminal(std::cout, false);
    ConfigureClock(*machine, options);

    WebConsole console(*machine, options.speed != Speed::Max);
    Recorder recorder;  // no snapshots on a page: the screenshot button takes pictures
    machine->attach(&console);
    const int code = RunDemoToEnd(*machine, recorder, std::cerr);
    console.drawFrame(*machine);  // the last picture stays on the page
    machine->attach(nullptr);
    page::NoteEnded(code);
    return code;
}

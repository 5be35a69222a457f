// The window front end as RunProgramMain takes it.
#include "frontend/program/window_front_end.hpp"

#include "frontend/core/program.hpp"
#include "frontend/window/window_factory.hpp"

namespace dorven::frontend {

const WindowFrontEnd* TheWindowFrontEnd() {
    static const WindowFrontEnd window{MakeWindowConsole, HoldWindowUntilKey, WindowClosedByUser, PrintWindowStats};
    return &window;
}

}  // namespace dorven::frontend

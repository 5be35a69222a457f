// RunProgramMain with the window given: tests run a program without the
// window the link may have registered.
#pragma once

#include "frontend/core/program.hpp"
#include "frontend/core/window_front_end.hpp"

namespace dorven::frontend {

// `window` nullptr: no window, the run is headless.
int RunProgramMainOn(int argc, char** argv, const Program& program, const WindowFactory* window);

}  // namespace dorven::frontend

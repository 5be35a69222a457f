// The demo as a program of the front ends: its name and texts, its run and
// the built-in tour for headless runs.
#pragma once

#include "frontend/core/program.hpp"

namespace dorven::demo {

const frontend::Program& DemoProgram();

}  // namespace dorven::demo

// The font editor as a program of the front ends: its name and texts, its
// one option, its run and the built-in script of a headless run.
#pragma once

#include "frontend/core/program.hpp"

namespace dorven::fonted {

const frontend::Program& FontEditorProgram();

}  // namespace dorven::fonted

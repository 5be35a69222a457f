// Star Catcher: stars fall, the basket at the bottom catches them. A small
// game on the front ends' program interface (dorven::frontend): it runs in
// a window, headless with a key script, and on a web page.
//
//   Left / Right   move the basket        Enter  start, or play again
//   the pointer    the basket follows it  a click  start, or play again
//   P              pause and go on        C      change the basket's colour
//   Esc            end the game
#pragma once

#include "frontend/core/program.hpp"
#include "platform/machine.hpp"

// The game, from its title to the end; the program's run.
void StarCatcher(dorven::platform::Machine& m, const dorven::frontend::ProgramArguments& args);

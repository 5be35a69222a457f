// star-catcher: the game as a program of the front ends, with a short game
// as its built-in key script.
#include "frontend/core/program.hpp"
#include "star_catcher.hpp"

int main(int argc, char** argv) {
    dorven::frontend::Program program;
    program.name = "star-catcher";
    program.run = StarCatcher;
    program.description =
        "Star Catcher: catch the falling stars (Left/Right or the pointer, P pause, C colour, Esc ends).\n"
        "In a window, or headless with a key script (the built-in one plays a short game).";
    program.startMode = 9;
    program.usesDataFile = true;  // the logo, when BINARY.BIN is there
    program.windowTitle = "Star Catcher";
    // A short game: start, move, change colour, pause, lose it, play again.
    program.headlessKeys =
        "wait:1s enter wait:1s left*3 wait:1s right*6 wait:500ms c wait:1s p wait:500ms p "
        "wait:2s left*2 wait:8s enter wait:2s esc";
    return dorven::frontend::RunProgramMain(argc, argv, program);
}

// dorven-fonted: the font editor in a window, headless with a key script, or
// on a web page, as any program of the front ends.
#include "frontend/core/program.hpp"
#include "programs/fonted/fonted_program.hpp"

int main(int argc, char** argv) {
    return dorven::frontend::RunProgramMain(argc, argv, dorven::fonted::FontEditorProgram());
}

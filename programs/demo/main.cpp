// dorven-demo: the demo in a window, headless with a key script, or on the
// web page, as any program of the front ends.
#include "frontend/core/program.hpp"
#include "programs/demo/demo_program.hpp"

int main(int argc, char** argv) { return dorven::frontend::RunProgramMain(argc, argv, dorven::demo::DemoProgram()); }

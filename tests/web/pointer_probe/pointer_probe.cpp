// Asks for the pointer, then writes a line for each thing it sees: a press
// or release with its button and place, motion with the place and the
// buttons held, the wheel's steps, a key. Esc ends it.
#include <iostream>

#include "frontend/core/program.hpp"
#include "frontend/core/program_input.hpp"
#include "lib/dorven.hpp"

namespace {

using namespace dorven;
using frontend::MouseButton;

void Probe(platform::Machine& m, const frontend::ProgramArguments&) {
    lib::DPRINT(m, "Tap, click, drag, turn the wheel; Esc ends.", 8, 8, lib::kYellow, lib::kBlue);
    m.host.setScreenName("probe");
    if (!frontend::UsePointer(m)) std::cout << "no pointer" << std::endl;
    constexpr struct {
        MouseButton button;
        const char* name;
    } kButtons[] = {{MouseButton::Left, "left"}, {MouseButton::Right, "right"}, {MouseButton::Middle, "middle"}};
    platform::MouseState was = frontend::ReadPointer(m);
    for (;;) {
        const int key = frontend::WaitForInput(m);
        if (key == frontend::kKeyEscape) return;
        if (key != frontend::kKeyNone) {
            std::cout << "key " << key << std::endl;
            continue;
        }
        const platform::MouseState now = frontend::ReadPointer(m);
        if (now.x != was.x || now.y != was.y)
            std::cout << "move " << now.x << "," << now.y << " held " << now.buttons << std::endl;
        was = now;
        for (const auto& b : kButtons) {
            const frontend::MouseClicks pressed = frontend::PointerPresses(m, b.button);
            if (pressed.count)
                std::cout << "press " << b.name << " " << pressed.x << "," << pressed.y
                          << (frontend::ShiftHeld(m) ? " shift" : "") << std::endl;
            const frontend::MouseClicks released = frontend::PointerReleases(m, b.button);
            if (released.count)
                std::cout << "release " << b.name << " " << released.x << "," << released.y << std::endl;
        }
        if (const int steps = frontend::PointerWheel(m)) std::cout << "wheel " << steps << std::endl;
    }
}

}  // namespace

int main(int argc, char** argv) {
    frontend::Program program;
    program.name = "pointer-probe";
    program.run = Probe;
    program.startMode = 9;
    return frontend::RunProgramMain(argc, argv, program);
}

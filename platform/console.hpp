// What the machine needs from a front end. The machine calls it at keyboard
// polls, every few thousand bus accesses (a tick) and at mode changes; the
// front end presents frames, delivers keys and keeps time. Nothing below the
// front end knows which one it is.
#pragma once

namespace dorven::platform {

class Keyboard;
class Machine;

class Console {
public:
    virtual ~Console() = default;
    // A frame may be due: show the video memory as drawn so far.
    virtual void present(Machine& machine) = 0;
    // Deliver waiting keys into the BIOS buffer.
    virtual void pollKeys(Machine& machine, Keyboard& keyboard) = 0;
    // A poll found no key and no bus access happened since the last one: wait
    // for input or the next frame instead of burning a core.
    virtual void idle(Machine& machine) = 0;
    // Called every few thousand bus accesses: pace, present when due.
    virtual void tick(Machine& machine) = 0;
    virtual void modeChanged(Machine& machine, int mode) = 0;
    // The program named the screen it is showing (for snapshots and titles).
    virtual void screenChanged(Machine&, const char* /*name*/) {}
    // The program asks for a line of text (true) or has it (false): a page
    // on a phone raises the phone's own keyboard meanwhile.
    virtual void textEntry(Machine&, bool /*asking*/) {}
};

}  // namespace dorven::platform

// Error trapping, the end of the program, the command line and software
// interrupts.
#include "platform/host.hpp"

#include <ostream>

#include "platform/host_error.hpp"
#include "platform/host_strings.hpp"
#include "platform/machine.hpp"

namespace dorven::platform {

void Host::SetErrorHandler(const std::function<void()>& handler, const std::function<void()>& step) {
    if (!handler) {
        step();
        return;
    }
    try {
        step();
    } catch (const HostError&) {
        handler();
    }
}

void Host::EndProgram(int exitCode) {
    terminal_->flush();
    throw ProgramExit{exitCode};
}

std::string Host::GetCommandLine() const { return UpperCase(TrimLeft(commandTail_)); }

void Host::setScreenName(std::string_view name) {
    screenName_ = name;
    if (Console* console = m_.console()) console->screenChanged(m_, screenName_.c_str());
}

void Host::CallInterrupt(uint8_t number, const Registers& in, Registers& out) { m_.bios.interrupt(number, in, out); }

}  // namespace dorven::platform

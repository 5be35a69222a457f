// Error trapping, program end and the command line.
#include <gtest/gtest.h>

#include <vector>

#include "platform/host_error.hpp"
#include "platform/machine.hpp"

namespace dorven::platform {
namespace {

TEST(HostProgram, AnErrorInTheStepRunsTheHandlerInstead) {
    Machine m;
    std::string trail;
    m.host.SetErrorHandler([&] { trail += "handler"; },
                           [&] {
                               trail += "step ";
                               m.host.SetScreenMode(3);
                               trail += "after ";
                           });
    EXPECT_EQ(trail, "step handler");
}

TEST(HostProgram, WithoutAHandlerTheErrorEndsTheProgram) {
    Machine m;
    try {
        m.host.SetErrorHandler({}, [&] { m.host.SetScreenMode(3); });
        FAIL();
    } catch (const HostError& e) {
        EXPECT_EQ(e.code(), kIllegalFunctionCall);
    }
}

TEST(HostProgram, EndProgramLeavesThroughTheHandlerWithItsCode) {
    Machine m;
    try {
        m.host.SetErrorHandler([&] { m.host.EndProgram(1); },
                               [&] { m.host.LoadMemoryImage("/no/such/file", 0x1000, 0); });
        FAIL();
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.code, 1);
    }
    try {
        m.host.EndProgram();
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.code, 0);
    }
}

TEST(HostProgram, CommandLineIsTrimmedOnTheLeftAndUpperCased) {
    Machine m;
    EXPECT_EQ(m.host.GetCommandLine(), "");
    m.host.setCommandTail("   /s = 10 x ");
    EXPECT_EQ(m.host.GetCommandLine(), "/S = 10 X ");
}

TEST(HostProgram, CallInterruptReachesTheBios) {
    Machine m;
    Registers in, out;
    in.ax = 0x1123;  // the 8 x 8 ROM font
    in.dx = 0x003C;
    m.host.CallInterrupt(0x10, in, out);
    EXPECT_EQ(m.bios.fontHeight(), 8);
}

// A program that sets the mode through INT 10h gets the host's mode set: the
// front end hears of it, the viewport and the cursor start afresh.
TEST(HostProgram, BiosModeSetIsTheHostsModeSet) {
    struct Modes : Console {
        std::vector<int> modes;
        void present(Machine&) override {}
        void pollKeys(Machine&, Keyboard&) override {}
        void idle(Machine&) override {}
        void tick(Machine&) override {}
        void modeChanged(Machine&, int mode) override { modes.push_back(mode); }
    } console;
    Machine m;
    m.attach(&console);
    m.host.SetScreenMode(9);
    m.host.SetViewport(10, 10, 20, 20, -1, -1);
    m.host.PrintText("x");  // the cursor moves to the second row
    Registers in, out;
    in.ax = 0x0012;
    m.host.CallInterrupt(0x10, in, out);
    EXPECT_EQ(console.modes, (std::vector<int>{9, 12}));
    EXPECT_EQ(m.host.screenMode(), 12);
    EXPECT_EQ(m.adapter.mode().number, 12);
    EXPECT_EQ(m.bios.fontHeight(), 16);
    EXPECT_EQ(m.host.ReadPixel(600, 400), 0) << "the viewport is the whole screen again";
    m.host.PrintText("\xDB");  // a full block in the first row
    EXPECT_EQ(m.adapter.pixel(3, 3), 15);
    // The library's way to the BIOS, without the host, ends up there too.
    in.ax = 0x0010;
    m.bios.interrupt(0x10, in, out);
    EXPECT_EQ(console.modes.back(), 9);
    EXPECT_EQ(m.host.screenMode(), 9);
    m.attach(nullptr);
}

}  // namespace
}  // namespace dorven::platform

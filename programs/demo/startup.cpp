// The start of the run, in its fixed order: texts, DataBuffer, the screen-mode
// switch, the data file, the screen mode, the colour roles, the message box's
// colours and the data blocks.
#include "programs/demo/startup.hpp"

#include "platform/host_error.hpp"
#include "platform/host_strings.hpp"
#include "programs/demo/demo_data.hpp"

namespace dorven::demo {

using platform::FindSubstring;
using platform::HostError;
using platform::ParseNumber;
using platform::RoundToInteger;
using platform::Substring;
using platform::UpperCase;

std::optional<int16_t> ReadScreenModeSwitch(std::string_view commandLine) {
    const std::string cmd = UpperCase(commandLine);
    const int p1 = FindSubstring(cmd, "/S=");
    const int p2 = FindSubstring(cmd, "/S =");
    std::string number;
    if (p1 > 0)
        number = Substring(cmd, p1 + 3, 6);
    else if (p2 > 0)
        number = Substring(cmd, p2 + 4, 7);
    else
        return int16_t{9};
    try {
        return RoundToInteger(ParseNumber(number));
    } catch (const HostError& e) {
        if (e.code() != platform::kOverflow) throw;
        return std::nullopt;  // no mode number is that large
    }
}

void StartDemo(Demo& d) {
    Machine& m = d.m;
    Host& host = d.host;

    d.ProceedPrompt = "Press the SPACE BAR to proceed with the next demo screen...";
    d.PreparingNotice = "                       Preparing Demonstration Screen...";

    d.dataBufferSegment = lib::PrepareDataBuffer(m);

    const std::optional<int16_t> requested = ReadScreenModeSwitch(host.GetCommandLine());
    // A number beyond 16 bits names no mode: it must not read as the default 9.
    d.ScreenMode = requested ? *requested : int16_t{0};

    int loadError = 0;
    host.SetErrorHandler([&] { ShowDataFileError(d, loadError); },
                         [&] {
                             try {
                                 lib::LoadDataFile(m, kDataFileName);
                             } catch (const HostError& e) {
                                 loadError = e.code();
                                 throw;
                             }
                         });

    host.SetErrorHandler([&d] { ShowModeError(d); },
                         [&] {
                             // Every screen draws in graphics: text mode (also what a switch with
                             // no number reads as) would run the demo blind.
                             if (!requested || d.ScreenMode == 0)
                                 throw HostError(platform::kIllegalFunctionCall, "SetScreenMode");
                             host.SetScreenMode(d.ScreenMode);
                         });

    SetColorRoles(d, d.ScreenMode);

    for (int i = 1; i <= 5; ++i) {
        d.MessageColors[i] = d.ColorGreen;
        d.MessageLines[i].clear();
    }

    d.data = MainDemoData(d.addressLine1, d.addressLine2);
    host.useData(d.data);
}

}  // namespace dorven::demo

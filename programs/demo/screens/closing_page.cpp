// The closing page: the package contents and the ordering text, in text mode,
// without waiting for a key.
#include "programs/demo/screens/screens.hpp"

namespace dorven::demo {

void ShowClosingPage(Demo& d) {
    Host& host = d.host;
    host.SetScreenMode(0);
    host.ClearScreen();
    host.SetColors(7);
    host.RestoreData("ClosingPageData");
    const int32_t count = host.ReadInteger();
    for (int32_t i = 0; i < count; ++i) {
        const std::string line = host.ReadText();
        host.PrintText(line);
        // On the real machine the page stayed on the screen above the DOS
        // prompt; the terminal the program was started from keeps it here.
        host.printOnTerminal(line);
    }
}

}  // namespace dorven::demo

#include "demo/screens/screens.hpp"

namespace dorven::demo {

// Screens still waiting to be built are listed here; the main routine skips
// them and goes on with the next one.
bool ScreenAvailable(void (*screen)(Demo&)) {
    void (*const pending[])(Demo&) = {
        ColorChangingScreen, ImageHandlingScreen,
    };
    for (auto p : pending)
        if (p == screen) return false;
    return true;
}

}  // namespace dorven::demo

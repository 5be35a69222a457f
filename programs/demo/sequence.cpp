// The fixed sequence of screens, one table: each step is named on the host
// before it runs, so snapshots, window titles and error reports can say where
// the run is. A screen that runs inside another is named from here too.
#include <string>

#include "programs/demo/furniture.hpp"
#include "programs/demo/screens/screens.hpp"
#include "programs/demo/startup.hpp"

namespace dorven::demo {

namespace {

// A page without a demonstration of its own: it stays in the info panel
// while the font editor runs below it.
void ShowFontPage2(Demo& d) {
    d.host.RestoreData("FontPage2Data");
    ShowInfoPage(d);
}

struct Step {
    const char* name;  // nullptr: part of the screen before, under its name
    void (*screen)(Demo&);
};

constexpr Step kSequence[] = {
    {"title", ShowTitleScreen},
    {nullptr, DrawScreenFrame},  // drawn once; later screens clear and reuse its panels
    {"introduction", ShowIntroduction},
    {"text-features", TextFeaturesScreen},
    {"text-effects", TextEffectsScreen},
    {"stroke-font", StrokeFontScreen},
    {"custom-characters", CustomCharactersScreen},
    {"font-page-2", ShowFontPage2},
    {"font-editor", FontEditorDemo},
    {"colour-changing", ColorChangingScreen},
    {"image-handling", ImageHandlingScreen},
    {"closing", ShowClosingPage},
};

// Screens run from inside another one (RunInnerScreen).
constexpr Step kInnerScreens[] = {
    {"line-image", LineImageScreen},  // inside image-handling
};

}  // namespace

void RunInnerScreen(Demo& d, void (*screen)(Demo&)) {
    const std::string outer = d.host.screenName();
    for (const Step& step : kInnerScreens)
        if (step.screen == screen) d.host.setScreenName(step.name);
    screen(d);
    d.host.setScreenName(outer);
}

void RunScreenSequence(Demo& d) {
    for (const Step& step : kSequence) {
        if (step.name) d.host.setScreenName(step.name);
        step.screen(d);
    }
    d.host.EndProgram(0);
}

}  // namespace dorven::demo

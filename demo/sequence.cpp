// The fixed sequence of screens. Each is named on the machine before it runs,
// so snapshots, window titles and error reports can say where the run is.
#include "demo/furniture.hpp"
#include "demo/screens/screens.hpp"
#include "demo/startup.hpp"

namespace dorven::demo {

namespace {

void RunScreen(Demo& d, const char* name, void (*screen)(Demo&)) {
    d.host.setScreenName(name);
    screen(d);
}

}  // namespace

void RunScreenSequence(Demo& d) {
    RunScreen(d, "title", ShowTitleScreen);
    DrawScreenFrame(d);   // drawn once; later screens clear and reuse its panels
    RunScreen(d, "introduction", ShowIntroduction);
    RunScreen(d, "text-features", TextFeaturesScreen);
    RunScreen(d, "text-effects", TextEffectsScreen);
    RunScreen(d, "stroke-font", StrokeFontScreen);
    RunScreen(d, "custom-characters", CustomCharactersScreen);

    // A page without a demonstration of its own: it stays in the info panel
    // while the font editor runs below it.
    d.host.setScreenName("font-page-2");
    d.host.RestoreData("FontPage2Data");
    ShowInfoPage(d);

    RunScreen(d, "font-editor", FontEditorDemo);
    RunScreen(d, "colour-changing", ColorChangingScreen);
    RunScreen(d, "image-handling", ImageHandlingScreen);
    RunScreen(d, "closing", ShowClosingPage);
    d.host.EndProgram(0);
}

}  // namespace dorven::demo

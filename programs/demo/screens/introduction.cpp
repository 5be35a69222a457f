// The introduction: the first screen inside the frame, with the logo in the
// demo panel under its information page.
#include "lib/dorven.hpp"
#include "programs/demo/furniture.hpp"
#include "programs/demo/screens/screens.hpp"

namespace dorven::demo {

void ShowIntroduction(Demo& d) {
    ShowPrompt(d, d.PreparingNotice);
    d.host.RestoreData("IntroPageData");
    ShowInfoPage(d);
    lib::DIMAGE(d.m, 100, 150, 0, d.dataBufferSegment, formats::data_buffer::kLogoOffset, 0, lib::kVideoSegment);
    ShowPrompt(d, "Press the SPACE BAR to Begin the Demo...");
    WaitForSpaceBar(d);
}

}  // namespace dorven::demo

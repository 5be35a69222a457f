// The horizontal-line image demo, in the middle of the image handling screen:
// a rectangle of the test image scanned into runs, drawn back timed by the
// clock, placed elsewhere, and XORed over itself one pixel down and right.
#include <string>

#include "formats/data_buffer_layout.hpp"
#include "lib/dorven.hpp"
#include "platform/clock.hpp"
#include "platform/host_strings.hpp"
#include "programs/demo/furniture.hpp"
#include "programs/demo/message_box.hpp"
#include "programs/demo/screens/screens.hpp"

namespace dorven::demo {

namespace {

using lib::kVideoSegment;
using platform::NumberToString;
using platform::Spaces;
using platform::TrimRight;

// The scan goes over the logo's place in DataBuffer; nothing after this
// screen reads the logo or the regions its runs may reach.
constexpr uint16_t kImageOffset = formats::data_buffer::kLogoOffset;
constexpr int16_t kX1 = 96, kY1 = 110, kX2 = 320, kY2 = 250;

void DrawImage(Demo& d, int16_t x, int16_t y, int16_t mode) {
    lib::DIMAGE(d.m, x, y, 0, d.dataBufferSegment, kImageOffset, mode, kVideoSegment);
}

void SetMessages(Demo& d, const char* l1, const char* l2, const char* l3) {
    d.MessageLines[1] = l1;
    d.MessageLines[2] = l2;
    d.MessageLines[3] = l3;
}

// The drawing alone lies between the two readings; the clock's resolution is
// a DOS tick. Over midnight the later reading is the smaller one.
std::string TimedDraw(Demo& d) {
    const double t1 = d.host.ReadClock();
    DrawImage(d, kX1, kY1, 0);
    const double t2 = d.host.ReadClock();
    double elapsed = t2 - t1;
    if (elapsed < 0) elapsed += platform::Clock::kSecondsPerDay;
    return TrimRight(NumberToString(elapsed));
}

}  // namespace

void LineImageScreen(Demo& d) {
    Host& host = d.host;
    ClearPromptPanel(d);
    d.MessageLines[3] = Spaces(23) + "Scanning and processing...";
    ShowMessages(d, true);

    host.SetFirstPoint(kX1 - 1, kY1 - 1);
    host.SetSecondPoint(kX2 + 1, kY2 + 1);
    host.DrawLine(d.ColorBrightWhite, Host::kBox);
    // The image must end inside DataBuffer, however busy the rectangle is.
    lib::CreateImage(d.m, kX1, kY1, kX2, kY2, d.dataBufferSegment, kImageOffset, d.ColorBrightWhite,
                     Demo::kDataBufferBytes - kImageOffset);
    ClearDemoPanel(d);

    SetMessages(d, "The image has now been processed and stored in a special horizontal line",
                "format.  Since the image is compressed, the image can be stored on disk",
                "and retrieved in a fraction of the time necessary to BLOAD a QB binary ");
    d.MessageLines[4] = "image.  Press the space bar to test display time...";
    ShowMessages(d, true);
    PromptContinue(d);

    d.MessageLines[5] = "Time to overlay image:" + TimedDraw(d) + " seconds          ";
    ShowMessages(d, false);
    PromptContinue(d);

    SetMessages(d, "The DIMAGE subroutines also offer the useful ability to place an image",
                "anywhere on the screen.  For example, press the space bar to place the",
                "stored image at (380,110)...");
    d.MessageLines[4] = d.MessageLines[5] = "";
    ShowMessages(d, true);
    PromptContinue(d);
    DrawImage(d, 384, 110, 0);  // where the message says 380

    SetMessages(d, " As with QuickBasic's GET/PUT, the DIMAGE subroutine offers the option of",
                " displaying the image in modes XOR, OR, AND, SET.  For an unique example,",
                " press the SPACE BAR to XOR an image on top of the last image.");
    ShowMessages(d, true);
    PromptContinue(d);
    DrawImage(d, 385, 111, 3);
    PromptContinue(d);
}

}  // namespace dorven::demo

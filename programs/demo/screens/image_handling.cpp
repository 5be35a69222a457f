// The image handling screen: the test image, the two forms of image storage,
// the horizontal-line image demo, DGET and DPUT capturing and placing single
// bit planes, and the fixed comparison table.
#include "lib/dorven.hpp"
#include "programs/demo/furniture.hpp"
#include "programs/demo/message_box.hpp"
#include "programs/demo/screens/screens.hpp"

namespace dorven::demo {

namespace {

using lib::kVideoSegment;

// The test image in DataBuffer; the plane captures go over it after its
// last drawing.
constexpr uint16_t kTestImageOffset = formats::data_buffer::kTestImageOffset;
constexpr uint16_t kCaptureOffset = kTestImageOffset;
constexpr int16_t kBlue = 1, kGreen = 2, kRed = 4, kIntensity = 8;

void DrawTestImage(Demo& d, int16_t x) {
    lib::DIMAGE(d.m, x, 101, 0, d.dataBufferSegment, kTestImageOffset, 0, kVideoSegment);
}

void Capture(Demo& d, int16_t x2, int16_t planeMask) {
    lib::DGET(d.m, 100, 110, x2, 250, d.dataBufferSegment, kCaptureOffset, planeMask, kVideoSegment);
}

void Place(Demo& d, int16_t x, int16_t planeMask) {
    lib::DPUT(d.m, x, 110, d.dataBufferSegment, kCaptureOffset, 0, planeMask, kVideoSegment);
}

// The image uses only the blue and green planes: two one-plane captures
// placed into their own planes rebuild it.
void CopyTwoPlanes(Demo& d) {
    d.MessageLines[1] = "Let's use DGET/DPUT to GET and PUT only the GREEN and BLUE bit planes.";
    d.MessageLines[3] = "First, the BLUE bit plane...";
    ShowMessages(d, true);
    PromptContinue(d);
    Capture(d, 320, kBlue);
    Place(d, 392, kBlue);

    d.MessageLines[4] = "Next, the GREEN bit plane...";
    ShowMessages(d, false);
    PromptContinue(d);
    Capture(d, 320, kGreen);
    Place(d, 392, kGreen);
}

// One captured plane placed into each of the four planes.
void PlaceInOtherPlanes(Demo& d) {
    d.MessageLines[1] = " The DGET/DPUT routines can even PUT images in bit planes different than";
    d.MessageLines[2] = " the original image planes.  Press the SPACE BAR for a demonstration...";
    ShowMessages(d, true);
    PromptContinue(d);
    Capture(d, 220, kBlue);
    ClearDemoPanel(d);
    Place(d, 40, kBlue);
    Place(d, 184, kGreen);
    Place(d, 328, kRed);
    Place(d, 472, kIntensity);
}

}  // namespace

void ImageHandlingScreen(Demo& d) {
    d.host.RestoreData("ImageDemoData");
    ShowInfoPage(d);
    ClearDemoPanel(d);
    DrawTestImage(d, 8);
    ReadMessages(d, true);
    PromptContinue(d);
    ReadMessages(d, true);
    PromptContinue(d);

    RunInnerScreen(d, LineImageScreen);

    ClearDemoPanel(d);
    DrawTestImage(d, 2);
    ReadMessages(d, true);
    PromptContinue(d);

    CopyTwoPlanes(d);
    PlaceInOtherPlanes(d);

    d.MessageLines[1] = "Since the overlay images are stored in an array, they can be saved and";
    d.MessageLines[2] = "loaded from the disk.  Since few images use all four bit planes, most";
    d.MessageLines[3] = "images can use DGET/DPUT to save memory and improve performance.";
    d.MessageLines[5] = "Press the SPACE BAR to see a QuickBASIC - DORVEN comparison...";
    ShowMessages(d, true);
    PromptContinue(d);

    d.MessageColors[1] = d.ColorYellow;
    ReadMessages(d, true);  // the table as stored: nothing in it is measured
    ShowPrompt(d, "Press the SPACE BAR to Conclude the DORVEN Demo...");
    WaitForSpaceBar(d);
}

}  // namespace dorven::demo

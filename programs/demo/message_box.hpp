// The message box of the image screens: five program-wide lines (MessageLines,
// MessageColors in the demo's state) shown in a framed box low in the demo panel.
#pragma once

#include "programs/demo/demo.hpp"

namespace dorven::demo {

// Draws the five lines (clear: repaints the box first), then empties every
// line and puts every colour back to ColorGreen. An empty line draws nothing,
// so without clear the text of an earlier showing stays on its row. Mode 8
// has no room for the box: nothing at all happens there.
void ShowMessages(Demo& d, bool clear);
// Reads the next five text items into the lines, then shows them.
void ReadMessages(Demo& d, bool clear);

}  // namespace dorven::demo

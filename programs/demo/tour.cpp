// The built-in tour, a key script (see key_script.hpp): a look at each screen
// and a space to go on. A screen adds its keys here when it is built; keys
// left over when the program ends are never typed.
#include "programs/demo/tour.hpp"

namespace dorven::demo {

const char* const kBuiltInTour = R"(
# title: a few cycles of the animation (about 3 s each at period speed)
wait:10s space
# introduction
wait:1s space
# text features, text effects, stroke font, custom characters
wait:1s space
wait:1s space
wait:1s space
wait:1s space
# font page 2 stays in the info panel while the font editor runs: no key of its own
# font editor: Edit, down twice to the letter A (64) and edit it: an accent of
# two blocks, mirrored, inverted and back; keep it, Esc to the menu, Load and
# its message until the space bar, then QUIT (left from Edit)
wait:1s enter
wait:500ms down wait:500ms down
wait:500ms enter
wait:300ms right*5 wait:300ms ins wait:300ms down wait:300ms left wait:300ms ins
wait:500ms alt+m wait:500ms alt+i wait:500ms alt+i
wait:1s enter
wait:1s esc
wait:500ms right wait:500ms enter
wait:1s space
wait:500ms left wait:500ms enter
# colour changing: its introduction, the four bit-plane clears, the prompt
# after them, the second routine, fifteen colours to white, the staircase,
# then the colour swaps (the one flat-out loop) for two seconds
wait:1s space
wait:1s space wait:1s space wait:1s space wait:1s space
wait:1s space
wait:1s space
wait:500ms space wait:500ms space wait:500ms space wait:500ms space wait:500ms space
wait:500ms space wait:500ms space wait:500ms space wait:500ms space wait:500ms space
wait:500ms space wait:500ms space wait:500ms space wait:500ms space wait:500ms space
wait:1s space
wait:2s space
# image handling: the two forms of storage, the sample overlay
wait:1s space
wait:1s space
# the line-image demo inside it: the scan, the timed drawing, the placement
# at x = 384, the XOR copy, and a look at it
wait:1s space wait:1s space wait:1s space wait:1s space wait:1s space
# the plane captures: the test image again, blue, green, the other planes,
# the four copies, then the comparison table
wait:1s space
wait:1s space
wait:1s space
wait:1s space
wait:1s space
wait:1s space
# the closing page ends the program by itself
)";

}  // namespace dorven::demo

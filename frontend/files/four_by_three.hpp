// A frame as a 4:3 monitor showed it, in square pixels, for picture files
// whose viewers ignore a pixel aspect chunk.
#pragma once

#include "platform/display_render.hpp"

namespace dorven::frontend {

// As wide as `frame`, three quarters of its width high: each row the
// nearest row of the frame above it (350 lines to 480 repeat rows, 480 stay
// as they are).
platform::Frame FourByThree(const platform::Frame& frame);

}  // namespace dorven::frontend

// A frame as a 4:3 monitor showed it, in square pixels, for picture files
// whose viewers ignore a pixel aspect chunk.
#pragma once

#include "frontend/core/frame.hpp"

namespace dorven::frontend {

// As wide as `frame`, three quarters of its width high: each row the
// nearest row of the frame above it (350 lines to 480 repeat rows, 480 stay
// as they are).
Frame FourByThree(const Frame& frame);

}  // namespace dorven::frontend

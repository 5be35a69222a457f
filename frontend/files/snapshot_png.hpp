// A frame as a PNG file.
#pragma once

#include <string>

#include "frontend/core/frame.hpp"

namespace dorven::frontend {

// Indexed-colour PNG (palette index = colour), optionally with a pHYs chunk
// giving the pixel aspect. Returns false and says why.
bool WritePng(const Frame& frame, const std::string& path, bool aspectChunk, std::string& error);

}  // namespace dorven::frontend

// The monitor's colours.
#include "frontend/core/frame.hpp"

#include "platform/ega_palette.hpp"

namespace dorven::frontend {

const std::array<uint32_t, 16>& EgaPalette() { return platform::kEgaColours; }

}  // namespace dorven::frontend

/// @file ega_palette.hpp
/// @brief The 16 colours the adapter shows. Header only, so the data tools
/// can use it without the machine.
#pragma once

#include <array>
#include <cstdint>

namespace dorven::platform {

/// The 16 EGA colours as 0xRRGGBB, indexed by colour number.
inline constexpr std::array<uint32_t, 16> kEgaColours = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                                         0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                                         0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

}  // namespace dorven::platform

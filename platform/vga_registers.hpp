// The adapter's register map: the ports, each register's index behind its
// port, the bits it holds and the value it rests at between drawings. The
// adapter decodes by it; the host's drawing and the library program by it.
//
// Port 3CEh, Graphics Controller (a 16-bit OUT: index low, value high)
//   0 Set/Reset          ....3210  colour written where Enable Set/Reset is on
//   1 Enable Set/Reset   ....3210  planes that take Set/Reset in write mode 0
//   2 Colour Compare     ....3210  colour read mode 1 compares against
//   3 Data Rotate        ...FFRRR  FF function (Function below), RRR rotate count
//   4 Read Map Select    ......PP  plane returned by read mode 0
//   5 Mode               ....R.WW  R read mode (0 or 1), WW write mode (0..3)
//   6 Miscellaneous      ....MMCG  memory map and chaining: fixed at A000h here
//   7 Colour Don't Care  ....3210  planes read mode 1 compares (1 = compare)
//   8 Bit Mask           76543210  1 = bit from the ALU, 0 = bit from latch
// Port 3C4h, Sequencer
//   2 Map Mask           ....3210  planes a CPU write may change
//
// A colour or plane set is one bit per plane, bit p = plane p. Video memory
// has 80 bytes a row, the leftmost pixel in bit 7. Header only.
#pragma once

#include <cstdint>

namespace dorven::platform::vga {

inline constexpr uint16_t kSequencerPort = 0x3C4;
inline constexpr uint16_t kGraphicsPort = 0x3CE;

struct Register {
    uint16_t port;
    uint8_t index;
    uint8_t width;  // the bits it really has; the others read back as 0
    uint8_t rest;   // its value after a mode set, and after every drawing
};

inline constexpr Register kSetReset{kGraphicsPort, 0, 0x0F, 0x00};
inline constexpr Register kEnableSetReset{kGraphicsPort, 1, 0x0F, 0x00};
inline constexpr Register kColourCompare{kGraphicsPort, 2, 0x0F, 0x00};
inline constexpr Register kDataRotate{kGraphicsPort, 3, 0x1F, 0x00};
inline constexpr Register kReadMapSelect{kGraphicsPort, 4, 0x03, 0x00};
inline constexpr Register kMode{kGraphicsPort, 5, 0x7B, 0x00};
inline constexpr Register kMiscellaneous{kGraphicsPort, 6, 0x0F, 0x00};
inline constexpr Register kColourDontCare{kGraphicsPort, 7, 0x0F, 0x0F};
inline constexpr Register kBitMask{kGraphicsPort, 8, 0xFF, 0xFF};
inline constexpr Register kMapMask{kSequencerPort, 2, 0x0F, 0x0F};

// The Graphics Controller's registers by index.
inline constexpr int kGraphicsCount = 9;
inline constexpr Register kGraphicsRegisters[kGraphicsCount] = {kSetReset,      kEnableSetReset, kColourCompare,
                                                                kDataRotate,    kReadMapSelect,  kMode,
                                                                kMiscellaneous, kColourDontCare, kBitMask};

// Data Rotate: how the ALU combines the data with the latches.
enum Function : uint8_t { kReplace = 0, kAnd = 1, kOr = 2, kXor = 3 };
inline constexpr uint8_t kRotateCountBits = 0x07;
inline constexpr unsigned kFunctionShift = 3;
constexpr uint8_t DataRotateValue(int function, int rotate = 0) {
    return uint8_t(((function & 3) << kFunctionShift) | (rotate & kRotateCountBits));
}
constexpr int FunctionOf(uint8_t dataRotate) { return (dataRotate >> kFunctionShift) & 3; }

// Mode: read mode in bit 3, write mode in bits 1-0.
inline constexpr uint8_t kWriteModeBits = 0x03;
inline constexpr uint8_t kReadMode1 = 0x08;
constexpr uint8_t ModeValue(int readMode, int writeMode) {
    return uint8_t((readMode ? kReadMode1 : 0) | (writeMode & kWriteModeBits));
}

// Read Map Select: the plane number.
inline constexpr uint8_t kPlaneNumberBits = 0x03;

inline constexpr uint8_t kAllPlanes = 0x0F;
inline constexpr int kBytesPerRow = 80;

}  // namespace dorven::platform::vga

/// @file dorven.hpp
/// @brief The graphics library: fast text, image, colour and line routines
/// for the 640-pixel-wide 16-colour planar modes.
///
/// Every routine takes the machine first, then its arguments in their
/// documented order. All of them draw straight into video memory through the
/// adapter's registers and leave the registers at rest, so library and host
/// drawing mix freely (exceptions: DGET and DCHANGE1 leave Read Map Select at
/// the last plane read, DCHANGE2 leaves Colour Compare at the colour looked
/// for).
///
/// Conventions shared by all routines:
/// - Coordinates are absolute screen pixels, (0, 0) at the top left, x to
///   the right up to 639, y downwards up to the mode's last row (199, 349 or
///   479). Only the stroke fonts draw relative to the host's viewport.
/// - Colours are 0..15 (see Colour); wherever a colour may be transparent, a
///   colour whose low byte is above 15 (kTransparent, -1, 255) is.
/// - Combination modes: kReplace, kAnd, kOr, kXor (see Mode).
/// - Text is CP437 bytes; the bitmap text routines draw with the current
///   font: the table the INT 43h vector points at, as many rows high as the
///   byte at 0040:0085 says.
/// - `videoSegment` is the segment of video memory written: kVideoSegment.
/// - The routines report no errors. Unless a routine's notes say otherwise
///   they do not clip at the right or bottom edge: what runs past the right
///   edge lands at the start of the next pixel row, what runs past the
///   bottom lands in video memory below the picture, and addresses wrap
///   inside the 64 KiB video segment. A negative coordinate draws nothing.
///   Nothing they do reaches outside the machine's own memory.
///
/// Pictures of the screen are the machine's own frames, the ones every front
/// end shows: `platform::Frame` (mode, width, height, one palette index a
/// pixel), filled by `platform::RenderFrame` (platform/display_render.hpp);
/// the colours are `platform::kEgaColours` (platform/ega_palette.hpp), a
/// pixel's shape on the 4:3 monitor `platform::PixelAspect`
/// (platform/pixel_aspect.hpp). This header brings all three. To write a
/// picture as a PNG file, include lib/screen_png.hpp and link
/// dorven::dorven_png as well.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/data_buffer_layout.hpp"
#include "platform/display_render.hpp"
#include "platform/ega_palette.hpp"
#include "platform/machine.hpp"
#include "platform/pixel_aspect.hpp"

namespace dorven::lib {

// The machine's names a program of the library uses, spelt as the machine
// spells them: the picture of the screen, its colours and its pixels' shape.
using platform::Frame;
using platform::kEgaColours;
using platform::Machine;
using platform::PixelAspect;
using platform::RenderFrame;

/// The segment of the adapter's video memory (A000h).
constexpr uint16_t kVideoSegment = 0xA000;

/// How drawn pixels combine with the screen (the adapter's function).
enum Mode : int16_t {
    kReplace = 0,  ///< the drawn colour replaces the screen's
    kAnd = 1,      ///< screen AND colour
    kOr = 2,       ///< screen OR colour
    kXor = 3,      ///< screen XOR colour: drawing twice restores the screen
};

/// The 16 EGA colours; any colour argument also takes the plain number.
enum Colour : int16_t {
    kBlack = 0,
    kBlue = 1,
    kGreen = 2,
    kCyan = 3,
    kRed = 4,
    kMagenta = 5,
    kBrown = 6,
    kLightGrey = 7,
    kDarkGrey = 8,
    kLightBlue = 9,
    kLightGreen = 10,
    kLightCyan = 11,
    kLightRed = 12,
    kLightMagenta = 13,
    kYellow = 14,
    kWhite = 15,
    /// No colour: pixels drawn in it keep what the screen has. Every value
    /// whose low byte is above 15 acts the same.
    kTransparent = 16,
};

/// Flags of DTEXT; combine them with `|`.
enum TextFlags : int16_t {
    kNoFlags = 0,
    kLowerCase = 1,           ///< draw A..Z as a..z (ASCII letters only)
    kUpperCase = 2,           ///< draw a..z as A..Z
    kDropTrailingBlanks = 4,  ///< leave out trailing blanks and NULs
    kDropLeadingBlanks = 8,   ///< leave out leading blanks and NULs (after 4)
};

/// How DROTATE turns each character. Only the low byte counts, taken
/// modulo 4, and a non-zero multiple of 4 acts as kTurnClockwise.
enum Rotation : int16_t {
    kUpright = 0,
    kTurnCounterClockwise = 1,  ///< reads from bottom to top
    kUpsideDown = 2,
    kTurnClockwise = 3,  ///< reads from top to bottom
};

/// The direction in which DSTROKETEXT moves its pen. The characters
/// themselves are never turned. Any other value: the remainder modulo 4, a
/// negative remainder acting as kDown.
enum Direction : int16_t {
    kRight = 0,
    kUp = 1,
    kLeft = 2,
    kDown = 3,
};

/// @name Bitmap text
/// Characters are cells of the current font, 8 pixels wide and as high as
/// the font. A cell may start at any pixel; it changes no pixel outside its
/// own 8 columns.
/// @{

/// Draws one character.
/// @param m the machine
/// @param code character code; only its low byte counts
/// @param x,y top left pixel of the cell; nothing is drawn when either is negative
/// @param foreground colour of the glyph's set pixels, or transparent
/// @param background colour of its clear pixels, or transparent
/// @param mode combination mode (Mode)
/// @param videoSegment kVideoSegment
/// The caller keeps x at most 632 and the cell's rows on the screen.
void DCHAR(Machine& m, int16_t code, int16_t x, int16_t y, int16_t foreground, int16_t background, int16_t mode,
           uint16_t videoSegment);

/// Draws a string in replace mode, both colours always written (their bits
/// 0..3 count), one cell every 8 pixels from (x, y).
/// @param m the machine
/// @param text CP437 bytes; empty draws nothing
/// @param x,y top left pixel of the first cell; negative draws nothing
/// @param foreground,background colours 0..15
/// The caller keeps the last cell, x + 8 * length - 1, at most 639.
void DPRINT(Machine& m, std::string_view text, int16_t x, int16_t y, int16_t foreground, int16_t background);

/// Draws a string with a length, a combination mode, transparent colours and
/// flags.
/// @param m the machine
/// @param text CP437 bytes
/// @param length characters drawn from the start of the text; 0, or more
///        than the text has, for all of it; negative draws nothing
/// @param x,y top left pixel of the first cell; negative draws nothing
/// @param foreground,background colours, either may be transparent
/// @param mode combination mode (Mode)
/// @param flags TextFlags combined with `|`; blanks dropped by 4 or 8 are
///        not drawn and take no cell, so a text of blanks draws nothing
/// @param videoSegment kVideoSegment
void DTEXT(Machine& m, std::string_view text, int16_t length, int16_t x, int16_t y, int16_t foreground,
           int16_t background, int16_t mode, int16_t flags, uint16_t videoSegment);

/// Draws a string with every character turned by a multiple of 90 degrees.
/// Cells follow each other to the right whatever the rotation; a turned
/// character is as wide as the font is high and 8 rows tall, so a column
/// of text is drawn one character a call, moving y by 8. Note the order:
/// rotation before mode.
/// @param m the machine
/// @param text CP437 bytes
/// @param length characters from the start, 0 for all
/// @param x,y top left pixel; negative draws nothing
/// @param foreground,background colours, either may be transparent
/// @param rotation Rotation
/// @param mode combination mode (Mode)
/// @param videoSegment kVideoSegment
/// Works with fonts of 8, 14 and 16 rows. With 14 rows each turned row
/// writes 16 columns; the next character writes over the two extra ones.
void DROTATE(Machine& m, std::string_view text, int16_t length, int16_t x, int16_t y, int16_t foreground,
             int16_t background, int16_t rotation, int16_t mode, uint16_t videoSegment);

/// Selects a ROM font through the BIOS: 8 (8 x 8), 14 (8 x 14) or 16 (8 x 16)
/// rows, by the low byte of `height`. Any other height changes nothing.
/// @param m the machine
/// @param height 8, 14 or 16
void DFONT(Machine& m, int16_t height);

/// Draws a string as DPRINT does in the ROM font of `height` (8, 14 or 16),
/// then selects the ROM font of the height that was current before. A font
/// of the caller's own comes back as the ROM font of its height. A height
/// that names no ROM font draws in the current font.
/// @param m the machine
/// @param text CP437 bytes; empty draws nothing but still selects the fonts
/// @param x,y top left pixel; negative draws nothing
/// @param foreground,background colours 0..15
/// @param height font height in rows
void DSIZEDTEXT(Machine& m, std::string_view text, int16_t x, int16_t y, int16_t foreground, int16_t background,
                int16_t height);
/// @}

/// @name Bit-plane images
/// A buffer holds the width W and height H as 16-bit words, then for each row one
/// plane-row ((W + 7) / 8 bytes) per stored plane. Buffer offsets wrap inside
/// the buffer's segment.
/// @{

/// Captures the rectangle (x1, y1)-(x2, y2), corners included, into a buffer.
/// @param m the machine
/// @param x1,y1,x2,y2 corners, x1 <= x2 and y1 <= y2, on the screen
/// @param bufferSegment,bufferOffset where the buffer starts in memory; it
///        must hold 4 + H * P * ((W + 7) / 8) bytes for P planes
/// @param planeMask planes to store, bit p for plane p; 0 stores all four
/// @param videoSegment kVideoSegment
/// Arguments are not checked.
void DGET(Machine& m, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t bufferSegment, uint16_t bufferOffset,
          int16_t planeMask, uint16_t videoSegment);

/// Draws a captured buffer with its top left at (x, y).
/// @param m the machine
/// @param x,y top left pixel
/// @param bufferSegment,bufferOffset the buffer DGET filled
/// @param mode combination mode (Mode)
/// @param planeMask planes drawn into, in the order stored; 0 for all four.
///        Use as many planes as were stored.
/// @param videoSegment kVideoSegment
/// Pixels outside the image never change. Arguments are not checked: the
/// caller keeps the image on the screen.
void DPUT(Machine& m, int16_t x, int16_t y, uint16_t bufferSegment, uint16_t bufferOffset, int16_t mode,
          int16_t planeMask, uint16_t videoSegment);
/// @}

/// @name Horizontal-line images
/// An image holds its corners (four 16-bit words), a transparent-colour
/// flag and colour, four reserved bytes, then runs of equal colour, two
/// runs to a 3-byte group: compact for large areas of one colour. The
/// byte layout is formats/line_image_layout.hpp.
/// @{

/// Scans the rectangle (x1, y1)-(x2, y2) into a horizontal-line image,
/// reading pixels through the host (relative to its viewport), and moves an
/// XOR marker line over the row above as it goes (it leaves the screen as
/// it was).
/// @param m the machine
/// @param x1,y1,x2,y2 corners of the rectangle
/// @param bufferSegment,bufferOffset where the image is written
/// @param markerColour colour of the marker line
/// @param capacity size of the buffer in bytes; never more is written
/// @return the bytes written: the image's size, 14 + 3 * ceil(runs / 2),
///         or `capacity` when the image did not fit (then the buffer holds
///         its first `capacity` bytes). Runs longer than 255 pixels are split.
size_t CreateImage(Machine& m, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t bufferSegment,
                   uint16_t bufferOffset, int16_t markerColour, size_t capacity);

/// Draws a horizontal-line image with its top left at (x, y); runs in the
/// image's transparent colour are skipped.
/// @param m the machine
/// @param x,y top left pixel
/// @param rows rows drawn from the top, 0 (or more than the image has) for all
/// @param bufferSegment,bufferOffset the image
/// @param mode combination mode (Mode)
/// @param videoSegment kVideoSegment
/// Damaged run data (runs of length 0, rows never completed) stops after
/// W * H runs at most.
void DIMAGE(Machine& m, int16_t x, int16_t y, int16_t rows, uint16_t bufferSegment, uint16_t bufferOffset, int16_t mode,
            uint16_t videoSegment);
/// @}

/// @name Colour changing
/// Both routines ignore a rectangle unless 0 <= x1 <= x2 <= 639 and
/// 0 <= y1 <= y2 <= 479 (the largest mode's limits, whatever mode is in use):
/// then neither memory nor any register changes. Pixels outside the
/// rectangle never change.
/// @{

/// Pixels of the rectangle whose bit in `plane` is set become `colour`.
/// @param m the machine
/// @param x1,y1,x2,y2 corners, included
/// @param colour the new colour 0..15
/// @param plane the plane tested, 0..3
void DCHANGE1(Machine& m, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour, int16_t plane);

/// Pixels of the rectangle of colour `oldColour` become `newColour`.
/// @param m the machine
/// @param x1,y1,x2,y2 corners, included
/// @param newColour the new colour 0..15
/// @param oldColour the colour changed; a transparent one matches every pixel
void DCHANGE2(Machine& m, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t newColour, int16_t oldColour);
/// @}

/// @name Lines
/// @{

/// Draws a straight line from (x1, y1) to (x2, y2), both end points
/// included, every pixel exactly once (so an XOR line drawn twice leaves the
/// screen as it was).
/// @param m the machine
/// @param x1,y1,x2,y2 end points; any negative coordinate draws nothing
/// @param colour colour 0..15
/// @param mode combination mode (Mode)
/// @param videoSegment kVideoSegment
void DLINE(Machine& m, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour, int16_t mode,
           uint16_t videoSegment);
/// @}

/// @name Stroke fonts
/// Characters stored as chains of line segments in the program's data
/// buffer (the region at kStrokeFontOffset, see LoadDataFile), drawn
/// with the host's line operation: relative to the host's viewport, cut at
/// its edges, and scalable by any real factor. A table entry, count or move
/// that leads outside the data buffer stops the character there.
/// @{

/// Draws one character with its origin at (x, y), relative to the viewport.
/// @param m the machine
/// @param x,y origin; characters stand on it and extend up and right
/// @param code 0..255; 32 (space) draws nothing
/// @param colour colour 0..15
/// @param xscale,yscale scale factors; a character is about 9 x 14 units;
///        a negative factor mirrors about the origin
void DSTROKECHAR(Machine& m, int16_t x, int16_t y, int16_t code, int16_t colour, float xscale, float yscale);

/// Draws a string of stroke characters.
/// @param m the machine
/// @param text CP437 bytes
/// @param x,y origin of the first character; moved on to the pen position
///        after the last one (unchanged for an empty text)
/// @param colour colour 0..15
/// @param rotation Direction the pen moves: 9 * |xscale| across or
///        14 * |yscale| down a character
/// @param xscale,yscale scale factors as for DSTROKECHAR
void DSTROKETEXT(Machine& m, std::string_view text, int16_t& x, int16_t& y, int16_t colour, int16_t rotation,
                 float xscale, float yscale);
/// @}

/// @name The data file
/// @{

/// Size of the data buffer the demo's data file fills, in 16-bit words.
constexpr uint32_t kDataBufferWords = formats::data_buffer::kWords;
/// The same in bytes.
constexpr uint32_t kDataBufferBytes = formats::data_buffer::kBytes;
/// The demo's data file: the test image, the logo, the stroke font, the
/// figure and the demo font.
inline constexpr const char* kDataFileName = "BINARY.BIN";

/// Where the data file's regions lie in the data buffer, in bytes.
constexpr uint16_t kTestImageOffset =
    formats::data_buffer::kTestImageOffset;                          ///< the test image (horizontal-line image)
constexpr uint16_t kLogoOffset = formats::data_buffer::kLogoOffset;  ///< the logo (horizontal-line image)
constexpr uint16_t kStrokeFontOffset =
    formats::data_buffer::kStrokeFont.offset;  ///< the stroke font: 256 offset words, then records
constexpr uint16_t kFigureOffset = formats::data_buffer::kFigure.offset;  ///< the stroke screen's figure
constexpr uint16_t kDemoFontOffset =
    formats::data_buffer::kDemoFontOffset;  ///< the demo font: 256 characters of 14 rows

/// Gives the machine a data buffer of kDataBufferWords words in conventional
/// memory when it has none yet (zero-filled).
/// @param m the machine
/// @return the data buffer's segment (Host::dataBufferSegment)
uint16_t PrepareDataBuffer(Machine& m);

/// Loads a data file such as BINARY.BIN into the machine's data buffer (made
/// with PrepareDataBuffer when there is none), as the demo does when it
/// starts; the stroke font routines then have their font.
/// @param m the machine
/// @param path the file. A path with no folder is looked for in each of the
///        host's data folders in turn (Host::setDataFolders; by default the
///        working folder); the file name's case does not matter.
/// @return the data buffer's segment. The file's data bytes start at its
///         byte 0, so the regions are at kLogoOffset and its neighbours.
/// @throws platform::HostError code 53 (file not found) when no such file
///         exists, code 54 (bad file mode) when it is no memory image or its
///         data do not fit the buffer. Nothing is written then.
uint16_t LoadDataFile(Machine& m, const std::string& path);
/// @}

}  // namespace dorven::lib

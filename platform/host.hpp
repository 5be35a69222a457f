/// @file host.hpp
/// @brief The host run time a program calls beside the library: screen
/// modes, viewport drawing, text, keys, the clock, random numbers, arrays in
/// memory, the end of the program.
///
/// The BASIC-like host run time the demo screens call: screen modes, viewport
/// drawing, text output, keyboard, clock, random numbers, data blocks, file
/// loading, error trapping, the command line and software interrupts. String
/// and number helpers are in host_strings.hpp. A program reaches it as
/// `machine.host`. Errors are thrown as HostError with the run time's error
/// number (5: illegal function call, 7: out of memory, 53: file not found);
/// one no handler catches ends the run with exit code 2.
//
// The library calls it only where a routine is defined by host drawing: the
// stroke characters (DSTROKECHAR, DSTROKETEXT) are the host's points and
// lines, so they scale and are cut by the viewport, and read DataBuffer where
// the host was told it is; CreateImage scans through ReadPixel. Everything
// else in the library goes to the adapter and the BIOS directly.
//
// Host drawing programs the adapter's registers like any EGA program and
// leaves them at rest, so every byte of video memory changes through one path.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bios.hpp"
#include "platform/data_blocks.hpp"
#include "platform/keyboard.hpp"

namespace dorven::platform {

class Machine;

/// The host run time of one machine (`machine.host`).
class Host {
public:
    /// @cond internal
    explicit Host(Machine& machine);
    /// @endcond

    /// @name Screen
    /// @{

    /// Sets a screen mode and clears the screen. Resets the viewport, the
    /// points and the text cursor; selects the mode's ROM font.
    /// @param mode 0 text, 8 (640 x 200), 9 (640 x 350), 10 (monochrome
    ///        350), 11 (monochrome 480), 12 (640 x 480); others raise error 5
    void SetScreenMode(int mode);
    /// The mode set last.
    /// @return the mode, -1 before the first SetScreenMode
    int screenMode() const { return mode_; }
    /// @cond internal
    // True until the first SetScreenMode: text goes to the terminal DOS left.
    bool onDosScreen() const { return dosScreen_; }
    /// @endcond
    /// The colour of PrintText, SetPixel() and the viewport drawing.
    /// @param foreground colour 0..15 (16..31 blink in text mode); negative raises error 5
    void SetColors(int foreground);
    /// The colours of PrintText and ClearScreen.
    /// @param foreground colour 0..15 (16..31 blink in text mode)
    /// @param background colour 0..7 in text mode, 0..15 in graphics modes
    void SetColors(int foreground, int background);
    /// Clears the viewport if one is set, else the screen, to the background
    /// colour; the text cursor goes to the top left.
    void ClearScreen();
    /// Prints a line at the text cursor, then a new line (scrolling at the
    /// bottom), in the SetColors colours and the mode's ROM font.
    /// @param text CP437 bytes
    void PrintText(std::string_view text);
    /// @cond internal
    // A line on the terminal the program was started from, whatever the mode:
    // the closing page stays there after the program ends, as it did on DOS.
    // In the colours of SetColors, with escapes only on a colour terminal.
    void printOnTerminal(std::string_view text) { writeTerminalLine(text); }
    /// @endcond
    /// @}

    /// @name Viewport and drawing
    /// Points and pixels are relative to the viewport's top left and cut at
    /// its edges; in text mode these raise error 5.
    /// @{

    /// Sets the viewport: drawing is relative to it and cut at its edges.
    /// @param x1,y1,x2,y2 corners on the screen (either order); outside the
    ///        screen raises error 5
    /// @param fill colour the viewport is filled with, -1 for none
    /// @param border colour of a frame drawn just outside it, -1 for none
    void SetViewport(int x1, int y1, int x2, int y2, int fill, int border);
    /// The whole screen becomes the viewport again.
    void ResetViewport();
    /// Sets the first point of DrawLine, SetPixel and DrawCircle.
    /// @param x,y the point (rounded to pixels)
    /// @param relative true: an offset from the last point
    void SetFirstPoint(double x, double y, bool relative = false);
    /// Sets the second point of DrawLine.
    /// @param x,y the point (rounded to pixels)
    /// @param relative true: an offset from the last point
    void SetSecondPoint(double x, double y, bool relative = false);
    /// What DrawLine draws.
    enum Shape {
        kLine = 0,       ///< a line between the points
        kBox = 1,        ///< the rectangle's outline
        kFilledBox = 2,  ///< the filled rectangle
    };
    /// The line style with every pixel on; bit 15 of a style is the first pixel.
    static constexpr uint16_t kSolid = 0xFFFF;
    /// Draws from the first point (or the last point when none was set since
    /// the last drawing) to the second point; the second becomes the last point.
    /// @param colour colour 0..15
    /// @param style 16-bit pattern of a line or outline, bit 15 first (kSolid)
    /// @param shape Shape
    void DrawLine(int colour, int style, int shape);
    /// DrawLine with a solid line.
    /// @param colour colour 0..15
    /// @param shape Shape
    void DrawLine(int colour, int shape) { DrawLine(colour, kSolid, shape); }
    /// Sets the pixel at the first point in the foreground colour.
    void SetPixel();
    /// Sets the pixel at the first point.
    /// @param colour colour 0..15
    void SetPixel(int colour);
    /// Draws a circle around the first point, round on a 4:3 monitor.
    /// @param radius in pixels along the longer axis; negative raises error 5
    /// @param colour colour 0..15
    void DrawCircle(double radius, int colour);
    /// Reads a pixel.
    /// @param x,y the pixel, relative to the viewport
    /// @return its colour, -1 outside the viewport
    int ReadPixel(int x, int y);
    /// @}

    /// @name Keys, clock and random numbers
    /// frontend/core/program_input.hpp has the same as numbers, with a wait
    /// and a pause.
    /// @{

    /// Takes the next key from the keyboard buffer; never waits. A poll that
    /// finds no key when nothing was drawn since the last one lets the front
    /// end idle and moves the virtual clock on by a millisecond.
    /// @return "" when no key waits, one character, or NUL followed by the
    ///         scan code for an extended key
    std::string ReadKey();
    /// The clock as DOS gave it.
    /// @return seconds since midnight, rounded down to DOS ticks (1/18.2 s)
    double ReadClock();
    /// The next number of the run time's generator.
    /// @return a number in [0, 1)
    double RandomNumber();
    /// Starts the generator anew: the same seed gives the same numbers.
    /// @param seed any number (ReadClock() for a different game each time)
    void SeedRandom(double seed);
    /// @}

    /// @cond internal
    // --- Data ---------------------------------------------------------------
    void useData(DataBlocks& blocks) { data_ = &blocks; }
    // useData for one scope (below): the blocks in use before come back.
    class ScopedData;
    void RestoreData(std::string_view block);
    int32_t ReadInteger();  // integers; reals rounded halves-to-even
    double ReadReal();
    std::string ReadText();  // text items; numbers as NumberToString gives them
    // Reads the 7-byte memory-image header and its data to segment:offset.
    // Error 53 when the file cannot be opened, 54 when it is no memory image
    // (marker other than FDh, short header, fewer data bytes than announced)
    // or would not fit in `maxBytes`. Nothing is written on failure.
    // A name without a folder is looked for in each data folder in turn;
    // the first that has it (in any spelling) is loaded.
    void LoadMemoryImage(const std::string& fileName, uint16_t segment, uint16_t offset, uint32_t maxBytes = 0xFFFF);
    // Where a file named without a folder is looked for, in order ("." is
    // the working folder). Empty: the working folder alone, as DOS did.
    void setDataFolders(std::vector<std::string> folders) { dataFolders_ = std::move(folders); }
    const std::vector<std::string>& dataFolders() const { return dataFolders_; }
    // Why the last LoadMemoryImage refused its file ("" when it loaded).
    const std::string& fileRefusal() const { return fileRefusal_; }
    // The same for a person, naming the file and, for a name looked for in
    // the data folders, every folder tried: "BINARY.BIN is in none of: A,
    // B" or "BINARY.BIN refused: WHY (the first found in: A, B)". It is
    // also the HostError's detail. "" when the last load loaded.
    const std::string& fileReport() const { return fileReport_; }

    /// @endcond

    /// @name Arrays in conventional memory
    /// Buffers for the library's images (DGET, CreateImage) and data.
    /// @{

    /// Allocates a zero-filled, paragraph-aligned block between 1000:0000 and
    /// 9FFF:FFFF.
    /// @param bytes its size
    /// @return the block's segment (its offset is 0); error 7 (out of memory)
    ///         when no room is left
    uint16_t AllocateArray(uint32_t bytes);
    /// Frees the old block and allocates anew (REDIM).
    /// @param segment the old block, 0 for none
    /// @param bytes the new size
    /// @return the new block's segment
    uint16_t ReallocateArray(uint16_t segment, uint32_t bytes);
    /// Frees a block.
    /// @param segment a block of AllocateArray
    void FreeArray(uint16_t segment);
    /// @}

    /// @cond internal

    // --- What the program tells the machine about itself ----------------------
    // Where the program keeps DataBuffer, its shared array: the segment of
    // element 0 and the size in 16-bit words (0 before it has one). The stroke
    // routines read their font there.
    void setDataBuffer(uint16_t segment, uint32_t words) {
        dataBufferSegment_ = segment;
        dataBufferWords_ = words;
    }
    uint16_t dataBufferSegment() const { return dataBufferSegment_; }
    uint32_t dataBufferWords() const { return dataBufferWords_; }
    /// @endcond

    /// @name The program
    /// @{

    /// Names the screen the program shows now, for the snapshots' file names
    /// (NNN-NAME-KEY.png), the page and the error messages; the front end is
    /// told.
    /// @param name in kebab case: "title", "game-over"
    void setScreenName(std::string_view name);
    /// The screen named last.
    /// @return its name, "" before the first setScreenName
    const std::string& screenName() const { return screenName_; }
    /// Runs `step`; a host error inside it runs `handler` instead (which does
    /// not return to the step). Without a handler an error ends the program.
    /// @param handler what runs after an error
    /// @param step what runs first
    void SetErrorHandler(const std::function<void()>& handler, const std::function<void()>& step);
    /// Ends the program at once, with an exit code (the process's, headless
    /// and in the window).
    /// @param exitCode 0 for done
    [[noreturn]] void EndProgram(int exitCode = 0);
    /// @cond internal
    void setCommandTail(std::string tail) { commandTail_ = std::move(tail); }
    /// @endcond
    /// The DOS command tail: the command line's words that are no option.
    /// @return the words, leading blanks removed, upper-cased
    std::string GetCommandLine() const;
    /// @cond internal
    void CallInterrupt(uint8_t number, const Registers& in, Registers& out);

    // Where terminal output (the DOS screen) goes, and whether it is a tty.
    void setTerminal(std::ostream& out, bool colour) {
        terminal_ = &out;
        terminalColour_ = colour;
    }
    // Notes for the user beside the program's own output (the front end's
    // standard error); nullptr, the default, drops them.
    void setDiagnostics(std::ostream* out) { diagnostics_ = out; }
    std::ostream* diagnostics() const { return diagnostics_; }

    // The text screen's cell (row 0..24, column 0..79), for front ends.
    uint8_t textCharacter(int row, int column) const;
    uint8_t textAttribute(int row, int column) const;
    /// @endcond

private:
    // Drawing helpers (host_draw.cpp); coordinates here are absolute pixels.
    uint8_t planesOf(int colour, const char* routine) const;
    void requireGraphics(const char* routine) const;
    int roundCoordinate(double value, const char* routine) const;
    int offsetCoordinate(int base, double offset, const char* routine) const;
    void fillRectangle(int x1, int y1, int x2, int y2, uint8_t planes);
    void drawOutline(int x1, int y1, int x2, int y2, uint8_t planes, uint16_t style, bool clipToScreen);
    void drawSegment(int x1, int y1, int x2, int y2, uint8_t planes, uint16_t style);
    void resetPoints();
    // Text output helpers (host_screen.cpp).
    void writeTerminalLine(std::string_view text);
    void printOnTextScreen(std::string_view text);
    void printOnGraphics(std::string_view text);
    void drawGlyph(int row, int column, uint8_t code);
    void scrollGraphics(int lines);
    void clearTextScreen(uint8_t attribute);
    void scrollTextScreen();
    uint8_t textAttributeNow() const;

    Machine& m_;
    int mode_ = -1;
    bool dosScreen_ = true;
    int foreground_ = 7, background_ = 0;
    // viewport in absolute pixels
    bool viewportSet_ = false;
    int vx1_ = 0, vy1_ = 0, vx2_ = 639, vy2_ = 349;
    int firstX_ = 0, firstY_ = 0, secondX_ = 0, secondY_ = 0, lastX_ = 0, lastY_ = 0;
    bool firstSet_ = false;
    int cursorRow_ = 0, cursorColumn_ = 0;
    uint32_t random_ = 0x50000;
    DataBlocks* data_ = nullptr;
    std::string commandTail_;
    uint16_t dataBufferSegment_ = 0;
    uint32_t dataBufferWords_ = 0;
    std::string screenName_;
    std::ostream* terminal_ = nullptr;
    std::ostream* diagnostics_ = nullptr;
    std::string fileRefusal_;
    std::string fileReport_;
    std::vector<std::string> dataFolders_;
    bool terminalColour_ = false;
    int terminalForeground_ = 7, terminalBackground_ = 0;  // as last sent to the terminal
    uint64_t lastPollAccesses_ = ~uint64_t(0);
    struct Block {
        uint16_t segment;
        uint32_t paragraphs;
    };
    std::vector<Block> arrays_;
};

/// @cond internal
// Reads from `blocks` while it lives; on every way out of its scope, an
// error or a program exit included, the host reads again from the blocks it
// read before (or from none). Each set of blocks keeps its own read position.
// `blocks` must outlive the guard.
class Host::ScopedData {
public:
    ScopedData(Host& host, DataBlocks& blocks) : host_(host), previous_(host.data_) { host_.data_ = &blocks; }
    ~ScopedData() { host_.data_ = previous_; }
    ScopedData(const ScopedData&) = delete;
    ScopedData& operator=(const ScopedData&) = delete;

private:
    Host& host_;
    DataBlocks* previous_;
};
/// @endcond

}  // namespace dorven::platform

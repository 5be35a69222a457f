// The BASIC-like host run time the demo screens call: screen modes, viewport
// drawing, text output, keyboard, clock, random numbers, data blocks, file
// loading, error trapping, the command line and software interrupts. String
// and number helpers are in host_strings.hpp.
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

class Host {
public:
    explicit Host(Machine& machine);

    // --- Screen ---------------------------------------------------------
    // 0 text, 8 (640x200), 9 (640x350), 10 (mono 350), 11 (mono 480),
    // 12 (640x480). Others raise error 5. Resets the viewport, the points and
    // the text cursor; selects the mode's ROM font.
    void SetScreenMode(int mode);
    int screenMode() const { return mode_; }
    // True until the first SetScreenMode: text goes to the terminal DOS left.
    bool onDosScreen() const { return dosScreen_; }
    void SetColors(int foreground);
    void SetColors(int foreground, int background);
    void ClearScreen();                     // the viewport if one is set, else the screen
    void PrintText(std::string_view text);  // at the cursor, then a new line
    // A line on the terminal the program was started from, whatever the mode:
    // the closing page stays there after the program ends, as it did on DOS.
    // In the colours of SetColors, with escapes only on a colour terminal.
    void printOnTerminal(std::string_view text) { writeTerminalLine(text); }

    // --- Viewport and drawing (coordinates relative to the viewport) --------
    void SetViewport(int x1, int y1, int x2, int y2, int fill, int border);
    void ResetViewport();
    void SetFirstPoint(double x, double y, bool relative = false);
    void SetSecondPoint(double x, double y, bool relative = false);
    enum Shape { kLine = 0, kBox = 1, kFilledBox = 2 };
    // The line style with every pixel on; bit 15 of a style is the first pixel.
    static constexpr uint16_t kSolid = 0xFFFF;
    // From the first point (or the last point when none was set since the
    // last drawing) to the second point; the second becomes the last point.
    void DrawLine(int colour, int style, int shape);
    void DrawLine(int colour, int shape) { DrawLine(colour, kSolid, shape); }
    void SetPixel();  // at the first point, in the foreground colour
    void SetPixel(int colour);
    void DrawCircle(double radius, int colour);  // around the first point
    int ReadPixel(int x, int y);                 // -1 outside the viewport

    // --- Keyboard and time --------------------------------------------------
    // "" when no key waits, one character, or NUL followed by the scan code.
    std::string ReadKey();
    double ReadClock();     // seconds since midnight, DOS tick resolution
    double RandomNumber();  // [0, 1)
    void SeedRandom(double seed);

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

    // --- Arrays in conventional memory ------------------------------------
    // Paragraph-aligned blocks from 1000:0000 up to 9FFF:FFFF, zero-filled;
    // error 7 (Out of memory) when none is left. Returns the block's segment.
    uint16_t AllocateArray(uint32_t bytes);
    // REDIM: frees the old block (if any, 0 for none) and allocates anew.
    uint16_t ReallocateArray(uint16_t segment, uint32_t bytes);
    void FreeArray(uint16_t segment);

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
    // The screen the program is showing now, in kebab case ("title", ...), for
    // snapshots, window titles and error reports; the front end is told.
    void setScreenName(std::string_view name);
    const std::string& screenName() const { return screenName_; }

    // --- Program ------------------------------------------------------------
    // Runs `step`; a host error inside it runs `handler` instead (which does
    // not return to the step). Without a handler an error ends the program.
    void SetErrorHandler(const std::function<void()>& handler, const std::function<void()>& step);
    [[noreturn]] void EndProgram(int exitCode = 0);
    void setCommandTail(std::string tail) { commandTail_ = std::move(tail); }
    std::string GetCommandLine() const;  // leading blanks removed, upper-cased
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

}  // namespace dorven::platform

// Screen modes, colours, clearing and text output: on the terminal DOS left
// (before the first mode set), in the 80 x 25 text screen at B800:0000, or in
// a graphics mode with the current ROM font.
#include <algorithm>
#include <iostream>
#include <string>

#include "platform/host.hpp"
#include "platform/host_error.hpp"
#include "platform/host_video.hpp"
#include "platform/machine.hpp"

namespace dorven::platform {

namespace {

constexpr int kTextColumns = 80;
constexpr int kTextRows = 25;

uint32_t TextCell(int row, int column) {
    return AddressSpace::linear(AddressSpace::kTextSegment, uint16_t((row * kTextColumns + column) * 2));
}

// ANSI colour numbers in the order of the PC's colours (blue, green, cyan, red, ...).
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

Host::Host(Machine& machine) : m_(machine), terminal_(&std::cout) {}

void Host::SetScreenMode(int mode) {
    if (!m_.adapter.setMode(mode)) throw HostError(kIllegalFunctionCall, "SetScreenMode");
    mode_ = mode;
    dosScreen_ = false;
    m_.bios.selectFontForMode(mode);
    ResetViewport();
    resetPoints();
    cursorRow_ = cursorColumn_ = 0;
    background_ = 0;
    m_.screenText.clear();
    // The driver counts a text screen in 8 x 8 cells of a 640 x 200 one.
    m_.mouse.setLimits(640, m_.adapter.mode().text ? 200 : m_.adapter.mode().height);
    if (m_.adapter.mode().text) {
        foreground_ = 7;
        clearTextScreen(0x07);
    } else {
        foreground_ = 15;
    }
    if (Console* console = m_.console()) console->modeChanged(m_, mode);
}

void Host::SetColors(int foreground) {
    if (foreground < 0) throw HostError(kIllegalFunctionCall, "SetColors");
    foreground_ = foreground;
}

void Host::SetColors(int foreground, int background) {
    if (foreground < 0 || background < 0) throw HostError(kIllegalFunctionCall, "SetColors");
    foreground_ = foreground;
    background_ = background;
}

// Blink comes from foreground 16..31, as in BASIC's COLOR.
uint8_t Host::textAttributeNow() const {
    return uint8_t(((background_ & 7) << 4) | (foreground_ & 15) | ((foreground_ & 16) ? 0x80 : 0));
}

void Host::ClearScreen() {
    cursorRow_ = cursorColumn_ = 0;
    if (dosScreen_) {
        if (terminalColour_) *terminal_ << "\x1b[2J\x1b[H" << std::flush;
        return;
    }
    if (m_.adapter.mode().text) {
        clearTextScreen(textAttributeNow());
        m_.screenText.clear();
        return;
    }
    fillRectangle(vx1_, vy1_, vx2_, vy2_, 0);
    m_.screenText.clearArea(vx1_, vy1_, vx2_, vy2_);
}

void Host::PrintText(std::string_view text) {
    if (dosScreen_)
        writeTerminalLine(text);
    else if (m_.adapter.mode().text)
        printOnTextScreen(text);
    else
        printOnGraphics(text);
}

void Host::writeTerminalLine(std::string_view text) {
    if (terminalColour_ && (foreground_ != terminalForeground_ || background_ != terminalBackground_)) {
        if (foreground_ == 7 && background_ == 0) {
            *terminal_ << "\x1b[0m";
        } else {
            *terminal_ << "\x1b[0;" << ((foreground_ & 8) ? 90 : 30) + kAnsiColour[foreground_ & 7];
            if (background_ != 0) *terminal_ << ';' << 40 + kAnsiColour[background_ & 7];
            *terminal_ << 'm';
        }
        terminalForeground_ = foreground_;
        terminalBackground_ = background_;
    }
    terminal_->write(text.data(), std::streamsize(text.size()));
    *terminal_ << '\n' << std::flush;
}

void Host::clearTextScreen(uint8_t attribute) {
    for (int row = 0; row < kTextRows; ++row) {
        for (int column = 0; column < kTextColumns; ++column) {
            m_.memory.poke(TextCell(row, column), ' ');
            m_.memory.poke(TextCell(row, column) + 1, attribute);
        }
    }
}

void Host::scrollTextScreen() {
    for (int row = 1; row < kTextRows; ++row) {
        for (int column = 0; column < kTextColumns; ++column) {
            m_.memory.poke16(TextCell(row - 1, column), m_.memory.peek16(TextCell(row, column)));
        }
    }
    for (int column = 0; column < kTextColumns; ++column) {
        m_.memory.poke(TextCell(kTextRows - 1, column), ' ');
        m_.memory.poke(TextCell(kTextRows - 1, column) + 1, textAttributeNow());
    }
}

// A character in column 80 wraps to the next line; a new line past the last
// row scrolls the screen up.
void Host::printOnTextScreen(std::string_view text) {
    const uint8_t attribute = textAttributeNow();
    auto nextRow = [&] {
        cursorColumn_ = 0;
        if (++cursorRow_ >= kTextRows) {
            scrollTextScreen();
            m_.screenText.scroll(1);
            cursorRow_ = kTextRows - 1;
        }
    };
    // Text-screen places are rows and columns.
    m_.screenText.note(cursorColumn_, cursorRow_, text.substr(0, size_t(kTextColumns - cursorColumn_)));
    for (char c : text) {
        if (cursorColumn_ >= kTextColumns) nextRow();
        m_.memory.poke(TextCell(cursorRow_, cursorColumn_), uint8_t(c));
        m_.memory.poke(TextCell(cursorRow_, cursorColumn_) + 1, attribute);
        ++cursorColumn_;
    }
    nextRow();
}

uint8_t Host::textCharacter(int row, int column) const {
    if (row < 0 || row >= kTextRows || column < 0 || column >= kTextColumns) return 0;
    return m_.memory.peek(TextCell(row, column));
}

uint8_t Host::textAttribute(int row, int column) const {
    if (row < 0 || row >= kTextRows || column < 0 || column >= kTextColumns) return 0;
    return m_.memory.peek(TextCell(row, column) + 1);
}

namespace {
// A font height a program left in the data area is trusted only this far.
int UsableFontHeight(int height) { return std::clamp(height, 1, 32); }
}  // namespace

// One character cell, foreground where the glyph is set and black elsewhere.
void Host::drawGlyph(int row, int column, uint8_t code) {
    const int height = UsableFontHeight(m_.bios.fontHeight());
    const uint16_t segment = m_.bios.fontSegment();
    const uint16_t base = uint16_t(m_.bios.fontOffset() + code * height);
    const int top = row * height;
    const int rows = std::min(height, m_.adapter.mode().height - top);
    uint8_t glyph[32];
    for (int r = 0; r < rows; ++r) glyph[r] = m_.memory.read8(segment, uint16_t(base + r));
    SetResetPainter painter(m_.adapter, planesOf(foreground_, "PrintText"));
    for (int r = 0; r < rows; ++r) painter.paint(vga::ByteAddress(column * 8, top + r), glyph[r]);
    painter.colour(0);
    for (int r = 0; r < rows; ++r) painter.paint(vga::ByteAddress(column * 8, top + r), uint8_t(~glyph[r]));
}

// Moves the screen up by `lines` pixel rows, plane by plane, and clears the
// rows that come free.
void Host::scrollGraphics(int lines) {
    Adapter& a = m_.adapter;
    const int height = a.mode().height;
    const uint16_t moved = uint16_t((height - lines) * vga::kBytesPerRow);
    const uint16_t shift = uint16_t(lines * vga::kBytesPerRow);
    for (int plane = 0; plane < 4; ++plane) {
        a.write(vga::kReadMapSelect, uint8_t(plane));
        a.write(vga::kMapMask, uint8_t(1 << plane));
        for (uint16_t at = 0; at < moved; ++at) a.cpuWrite(at, a.cpuRead(uint16_t(at + shift)));
    }
    a.write(vga::kMapMask, vga::kMapMask.rest);
    a.write(vga::kReadMapSelect, vga::kReadMapSelect.rest);
    SetResetPainter painter(a, 0);
    for (int y = height - lines; y < height; ++y) painter.span(y, 0, a.mode().width - 1);
}

void Host::printOnGraphics(std::string_view text) {
    const int height = UsableFontHeight(m_.bios.fontHeight());
    const int rows = std::max(1, m_.adapter.mode().height / height);
    auto nextRow = [&] {
        cursorColumn_ = 0;
        if (++cursorRow_ >= rows) {
            scrollGraphics(height);
            m_.screenText.scroll(height);
            cursorRow_ = rows - 1;
        }
    };
    if (cursorRow_ >= rows) cursorRow_ = rows - 1;  // the font grew since the last line
    m_.screenText.note(cursorColumn_ * 8, cursorRow_ * height, text.substr(0, size_t(kTextColumns - cursorColumn_)));
    for (char c : text) {
        if (cursorColumn_ >= kTextColumns) nextRow();
        drawGlyph(cursorRow_, cursorColumn_, uint8_t(c));
        ++cursorColumn_;
    }
    nextRow();
}

}  // namespace dorven::platform

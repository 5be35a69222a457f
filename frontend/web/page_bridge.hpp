// What the program asks of the page (site/page.js, `Module.page`): the
// canvas, the key queue, the browser's clock and the ways to give the
// browser its turn. The three waits suspend the program (ASYNCIFY) and
// return when the page resumes it.
#pragma once

#include <cstdint>

namespace dorven::frontend::page {

// Milliseconds on the browser's monotonic clock.
double NowMs();
// Draws columns left .. left + columns - 1 of rows top .. top + rows - 1 of
// a w x h picture on the canvas (its size becomes w x h; a new size draws it
// whole). `rgba` is those rows, whole.
void Blit(const uint8_t* rgba, int w, int h, int left, int top, int columns, int rows);
// Lets the browser run its pending tasks (input, rendering) and comes back
// at once: a MessageChannel round trip, not a timer.
void Yield();
// Comes back after `ms`, or sooner when a key arrives.
void WaitForKey(double ms);
// Comes back after `ms` (a timer; browsers round it up to a few ms).
void Sleep(double ms);

// The next key event from the page, false when there is none. `code` and
// `key` get KeyboardEvent.code and .key (zero-terminated, cut to size).
struct KeyEventFlags {
    bool alt, ctrl, shift, altGraph;
};
bool NextKey(char* code, int codeSize, char* key, int keySize, KeyEventFlags& flags);

// What the page shows beside the canvas and what a test can read.
void NoteScreen(const char* name);
// The text on the screen (UTF-8 lines), for the page's screen reader copy.
void NoteText(const char* text);
void NoteMode(int mode);
void NoteKey(int character, int scanCode);
void NoteWaiting(bool waiting);
void NoteFrame();
// Whether the program uses the pointer (Mouse::asked): a tap is then a
// click, and the canvas keeps its strokes from the browser.
void NotePointer(bool asked);
// The program asks for a line of text (true) or has it: the page's text
// field takes the keys meanwhile, a phone's own keyboard with it.
void NoteTextEntry(bool asking);
// A key of the page's key script went in: NNN-SCREEN-KEY as the headless
// runner names its snapshots; the canvas shows the frame of that moment.
void NoteSnapshot(const char* name);
// The key script is used up; the visitor's keys still go in.
void NoteScriptEnded();
void NoteEnded(int exitCode);

}  // namespace dorven::frontend::page

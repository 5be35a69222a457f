/*
 * Carries calls between the C++ program and the JavaScript object Module.page. Each EM_JS function
 * holds the JavaScript side, and the functions in the page namespace wrap them with C++ types.
 * Strings and pixels cross as pointers into the program's memory, while key events come back
 * through caller's buffers and a word of flag bits. No state is kept here.
 */
#include "frontend/web/page_bridge.hpp"

#include <emscripten.h>

// The page's side is Module.page (site/page.js).
EM_JS(void, dorven_page_blit, (const uint8_t* rgba, int w, int h, int left, int top, int columns, int rows),
      { Module.page.blit(HEAPU8.subarray(rgba, rgba + w * rows * 4), w, h, left, top, columns, rows); });
// handleSleep unwinds the C++ stack and rewinds it once wakeUp is called; a page that never calls
// it leaves the program suspended.
EM_JS(void, dorven_page_yield, (), { Asyncify.handleSleep(function(wakeUp) { Module.page.yieldOnce(wakeUp); }); });
EM_JS(void, dorven_page_wait_for_key, (double ms),
      { Asyncify.handleSleep(function(wakeUp) { Module.page.waitForKey(ms, wakeUp); }); });
// Only the timer wakes this one, so a key doesn't cut it short.
EM_JS(void, dorven_page_sleep, (double ms), { Asyncify.handleSleep(function(wakeUp) { setTimeout(wakeUp, ms); }); });
// Returns -1 for an empty queue, else the modifiers as bits: Ctrl with Shift gives 2 | 4 = 6.
// stringToUTF8 counts the terminating zero within the size.
EM_JS(int, dorven_page_next_key, (char* code, int codeSize, char* key, int keySize), {
    const e = Module.page.takeKey();
    if (!e) return -1;
    stringToUTF8(e.code, code, codeSize);
    stringToUTF8(e.key, key, keySize);
    return (e.alt ? 1 : 0) | (e.ctrl ? 2 : 0) | (e.shift ? 4 : 0) | (e.altGraph ? 8 : 0);
});
// The text is decoded during the call, so the caller's pointer need only last until it returns.
EM_JS(void, dorven_page_note_screen, (const char* name), { Module.page.noteScreen(UTF8ToString(name)); });
EM_JS(void, dorven_page_note_text, (const char* text), { Module.page.noteText(UTF8ToString(text)); });
EM_JS(void, dorven_page_note_mode, (int mode), { Module.page.noteMode(mode); });
EM_JS(void, dorven_page_note_key, (int character, int scan), { Module.page.noteKey(character, scan); });
EM_JS(void, dorven_page_note_waiting, (int waiting), { Module.page.noteWaiting(waiting != 0); });
EM_JS(void, dorven_page_note_frame, (), { Module.page.noteFrame(); });
EM_JS(void, dorven_page_note_pointer, (int asked), { Module.page.notePointer(asked != 0); });
EM_JS(void, dorven_page_note_text_entry, (int asking), { Module.page.noteTextEntry(asking != 0); });
EM_JS(void, dorven_page_note_snapshot, (const char* name), { Module.page.noteSnapshot(UTF8ToString(name)); });
EM_JS(void, dorven_page_note_script_ended, (), { Module.page.noteScriptEnded(); });
EM_JS(void, dorven_page_note_ended, (int code), { Module.page.noteEnded(code); });

namespace dorven::frontend::page {

double NowMs() { return emscripten_get_now(); }
// The page gets a view of w * rows * 4 bytes, not a copy: 10 rows of a 640 wide picture are 25600
// bytes, however few columns changed.
void Blit(const uint8_t* rgba, int w, int h, int left, int top, int columns, int rows) {
    dorven_page_blit(rgba, w, h, left, top, columns, rows);
}
void Yield() { dorven_page_yield(); }
void WaitForKey(double ms) { dorven_page_wait_for_key(ms); }
void Sleep(double ms) { dorven_page_sleep(ms); }

// With no event waiting, the buffers and flags stay as they were.
bool NextKey(char* code, int codeSize, char* key, int keySize, KeyEventFlags& flags) {
    const int f = dorven_page_next_key(code, codeSize, key, keySize);
    if (f < 0) return false;
    // The order must match KeyEventFlags and the bits packed above.
    flags = {(f & 1) != 0, (f & 2) != 0, (f & 4) != 0, (f & 8) != 0};
    return true;
}

void NoteScreen(const char* name) { dorven_page_note_screen(name); }
void NoteText(const char* text) { dorven_page_note_text(text); }
void NoteMode(int mode) { dorven_page_note_mode(mode); }
void NoteKey(int character, int scanCode) { dorven_page_note_key(character, scanCode); }
void NoteWaiting(bool waiting) { dorven_page_note_waiting(waiting ? 1 : 0); }
void NoteFrame() { dorven_page_note_frame(); }
void NotePointer(bool asked) { dorven_page_note_pointer(asked ? 1 : 0); }
void NoteTextEntry(bool asking) { dorven_page_note_text_entry(asking ? 1 : 0); }
void NoteSnapshot(const char* name) { dorven_page_note_snapshot(name); }
void NoteScriptEnded() { dorven_page_note_script_ended(); }
void NoteEnded(int exitCode) { dorven_page_note_ended(exitCode); }

}  // namespace dorven::frontend::page

/// @file program_input.hpp
/// @brief A program's keys and time: wait for a key, poll a key, the
/// extended keys by name, the clock and a pause.
///
/// Keys come from the BIOS keyboard buffer (15 keys; a key typed into a
/// full buffer is dropped). Whoever fills it (the window, a headless key
/// script, the web page) does so at the program's polls, so a program that
/// draws for a long time without polling sees the keys typed meanwhile at
/// its next poll, in order. A key is one number: a key with a character
/// gives the character's code (CP437: 'a', 13 for Enter, 27 for Esc),
/// an extended key (arrows, F-keys, Alt+letter) its scan code times 256
/// (kKeyUp is 48h * 256). This is what `Host::ReadKey` gives, as a number;
/// the names (kKeyEnter, AltKey('r'), CtrlKey('z'), ...) are in
/// platform/key_codes.hpp.
///
/// Time is the machine's clock. In the window and on the page it is the
/// computer's time of day (`--clock real`); a headless run uses a virtual
/// clock that moves with the drawing's bus time and a millisecond for each
/// poll that finds nothing to do, so a headless run with a key script gives
/// the same frames every time. Pausing and polling in a loop (not spinning
/// on the clock without polling) keeps a program the same in every front end.
#pragma once

#include "platform/key_codes.hpp"
#include "platform/machine.hpp"
#include "platform/mouse.hpp"

namespace dorven::frontend {

// The keys by name and their numbers are the machine's (platform/key_codes.hpp);
// a program of ours names them as dorven::frontend's.
using platform::AltKey;
using platform::CtrlKey;
using platform::ExtendedKey;
using platform::KeyCode;
using enum platform::KeyCode;

/// Waits for a key and returns it. While it waits, the front end shows the
/// screen and sleeps (no core is kept busy). Headless, a key script that has
/// run out ends the run here (exit code 3).
/// @param machine the program's machine
/// @return the key (KeyCode, or a character's code)
int WaitForKey(platform::Machine& machine);

/// The next key typed, or kKeyNone when none waits; never waits. A poll that
/// finds nothing is an idle moment: the front end may show a frame and the
/// virtual clock moves on by a millisecond. Headless, a key script that has
/// run out ends the run at a poll that finds no key (exit code 3): end a
/// script with the program's own way out.
/// @param machine the program's machine
/// @return the key, or kKeyNone
int PollKey(platform::Machine& machine);

/// Waits for a key or for something the pointer did (a press, a release,
/// motion or the wheel) and returns the key, or kKeyNone for the pointer:
/// then read it with ReadPointer and the others below.
/// @param machine the program's machine
/// @return the key (KeyCode, or a character's code), kKeyNone for the pointer
int WaitForInput(platform::Machine& machine);

/// Whether Shift was held when the key last read was typed, or at the
/// pointer's last press, release or turn of the wheel (the BIOS shift flags).
/// @param machine the program's machine
/// @return true when either Shift key was held
bool ShiftHeld(const platform::Machine& machine);

/// @name The pointer
/// The mouse as the period's driver gave it: its position in the mode's
/// pixels (0 to 639 across, 0 to the mode's last line down), its buttons,
/// the presses and releases of each button since the last look with where
/// the last happened, and the wheel. The pointer moves at the program's key
/// polls, as keys arrive: poll keys (PollKey, WaitForInput) in the loop that
/// reads it. Nothing is drawn on the screen for it: the window and the page
/// show their own pointer. Headless, a key script moves it (click:X,Y,
/// drag:X,Y-X,Y, move:X,Y, wheel:up, ...; see --list-keys).
/// @{

using platform::MouseButton;
using platform::MouseClicks;
using platform::MouseState;

/// Resets the driver and says whether there is a pointer. A program that
/// calls it uses the pointer: on the page a tap is then a click where it
/// lands (without it a tap is the space bar).
/// @param machine the program's machine
/// @return true when a pointer is there
bool UsePointer(platform::Machine& machine);

/// Where the pointer is and which buttons are held.
/// @param machine the program's machine
/// @return x and y in the mode's pixels, the buttons held (bit 0 left,
///         bit 1 right, bit 2 middle)
MouseState ReadPointer(const platform::Machine& machine);

/// The presses of a button since the last call, and where the last was.
/// @param machine the program's machine
/// @param button the button (MouseButton::Left, ...)
/// @return how many presses, and the place of the last (count 0: none)
MouseClicks PointerPresses(platform::Machine& machine, MouseButton button = MouseButton::Left);

/// The releases of a button since the last call, and where the last was.
/// @param machine the program's machine
/// @param button the button
/// @return how many releases, and the place of the last (count 0: none)
MouseClicks PointerReleases(platform::Machine& machine, MouseButton button = MouseButton::Left);

/// The wheel's steps since the last call: negative up (away from the
/// user), positive down.
/// @param machine the program's machine
/// @return the steps, 0 when it did not turn
int PointerWheel(platform::Machine& machine);

/// Tells the front end that the program now asks for a line of text (true)
/// or is done with it (false): the page raises a phone's own keyboard
/// meanwhile. The keys still arrive as keys.
/// @param machine the program's machine
/// @param asking true while the program reads a line
void AskingForText(platform::Machine& machine, bool asking);
/// @}

/// Throws away the keys typed so far (before a question that must not be
/// answered by keys typed ahead).
/// @param machine the program's machine
void DropTypedKeys(platform::Machine& machine);

/// The machine's clock in seconds since midnight, unrounded (the host's
/// `Host::ReadClock` rounds down to DOS ticks of 1/18.2 s). It passes
/// midnight back to 0: take differences with SecondsBetween.
/// @param machine the program's machine
/// @return seconds since midnight
double ClockSeconds(const platform::Machine& machine);

/// The time between two readings of the clock, across midnight.
/// @param earlier,later two readings of ClockSeconds (or Host::ReadClock)
/// @return the seconds from `earlier` to `later`, 0 up to a day
double SecondsBetween(double earlier, double later);

/// Lets `seconds` of the clock pass (nothing for 0 or less, at most 12
/// hours), showing frames;
/// the keys typed meanwhile wait in the buffer for the next poll. This is
/// the pause of an animation: draw, Pause(machine, 0.05), poll, draw...
/// @param machine the program's machine
/// @param seconds how long
void Pause(platform::Machine& machine, double seconds);

}  // namespace dorven::frontend

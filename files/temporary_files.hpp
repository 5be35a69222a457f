// The temporary files being written at this moment (files/atomic_file.hpp
// makes them), kept where a signal handler may reach them: a run ended by a
// second signal, by std::exit or by abort leaves none of them behind.
#pragma once

namespace dorven::files {

// Notes a temporary file's name; the slot to forget it by, or -1 when the
// table is full (the file is then only removed the ordinary way).
int NoteTemporary(const char* path) noexcept;
void ForgetTemporary(int slot) noexcept;
// Whether one is noted.
bool HaveTemporaries() noexcept;
// Removes every noted file now; safe in a signal handler.
void RemoveTemporariesNow() noexcept;

// From now on, std::exit and abort with files unfinished remove them and
// say so under `program`'s name: std::exit then ends with exit code 70 (an
// internal fault), abort as abort does. Call once, early.
void RemoveTemporariesAtExit(const char* program);

// For the data tools, which have no run to wind down: SIGINT, SIGTERM,
// SIGHUP and SIGPIPE remove the temporary files, say so and end with exit
// code 128 + the signal's number. A signal ignored at start (nohup, a
// shell's trap '' INT) stays ignored.
void StopAtSignals(const char* program);

// Writes "PROGRAM: WORDS\n" to standard error; safe in a signal handler.
void SayFromHandler(const char* words) noexcept;

}  // namespace dorven::files

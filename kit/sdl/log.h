// The SDL kit's log file, "Log.txt" in the directory the game was started in.
#pragma once

namespace kit::sdl {

// Opens Log.txt anew in the current directory; if it cannot be written the
// log is skipped for this run.
void OpenLog();
void CloseLog();

// Writes one line to the log (printf format).
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Writes one line to the log and to standard error.
void Complain(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace kit::sdl

// The SDL kit's input: held keys, the first pad and the window's state.
#pragma once

namespace kit::sdl {

// Forgets every key and window state of an earlier start.
void StartInput();
// Closes the pad.
void StopInput();

}  // namespace kit::sdl

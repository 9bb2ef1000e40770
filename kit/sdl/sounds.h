// The SDL kit's sound output, opened at Start and closed at Shutdown.
#pragma once

namespace kit::sdl {

// Opens the audio device; without one the kit runs silent (and logs it).
void OpenAudio();
// Stops and frees every sound and closes the device.
void CloseAudio();

}  // namespace kit::sdl

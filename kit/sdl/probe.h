// A look inside the SDL kit for its tests and benchmarks; the game never uses it.
#pragma once

#include <cstdint>

namespace kit::sdl {

// Frames rendered and shown since Start; a repeated frame that Present
// skipped does not count.
long FramesRendered();

// While off, Present shows each frame at once instead of waiting for the
// display's refresh, so tests and benchmarks run frames back to back. On at
// first; the setting outlasts Shutdown.
void PaceFrames(bool on);

// While on, every rendered frame's pixels are kept, read back just before the
// frame is shown.
void KeepFramePixels(bool keep);

// The pixel (x, y) of the last kept frame as 0xRRGGBBAA; 0 when (x, y) lies
// outside the window or no frame was kept.
std::uint32_t FramePixel(int x, int y);

}  // namespace kit::sdl

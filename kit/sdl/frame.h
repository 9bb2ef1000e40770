// The frame: the draws of the back buffer, rendered and shown at Present.
#pragma once

#include <SDL.h>

namespace kit::sdl {

// One draw of the frame: which image, where, and whether transparently.
struct DrawCommand {
    int handle;
    SDL_Rect target;
    int transparent;  // 0 or 1
};

// Begins the frames of a new start: the first one is always rendered.
// Frames are paced by the kit where the renderer has no vertical sync.
void StartFrames(SDL_Renderer* renderer, bool vsync, int refreshHz);
void StopFrames();

// Adds a draw to the frame being built.
void RecordDraw(const DrawCommand& draw);

// The window was exposed, resized, restored or shown: its picture must be
// rendered again even if the frame has not changed.
void ScreenChanged();

}  // namespace kit::sdl

// The window and renderer of the running kit, for its other files.
#pragma once

#include <SDL.h>

namespace kit::sdl {

// Both null before Start, after Shutdown and after a failed start-up.
SDL_Window* TheWindow();
SDL_Renderer* TheRenderer();

}  // namespace kit::sdl

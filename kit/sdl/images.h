// The SDL kit's images, for the frame that renders them.
#pragma once

#include "kit/sdl/frame.h"

namespace kit::sdl {

// Copies one recorded draw to the renderer; its handle was checked when drawn.
void RenderImage(const DrawCommand& draw);

// Releases every texture; every handle becomes unknown.
void FreeImages();

}  // namespace kit::sdl

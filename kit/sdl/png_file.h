// Reading a PNG file into 8-bit B, G, R, A pixels, within set bounds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kit::sdl {

struct PngPixels {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;           // an alpha channel, or a transparent colour
    std::vector<std::uint8_t> bgra;  // row by row, 4 bytes a pixel
};

// Reads the file. A header that claims more than maxSide pixels a side, or a
// chunk larger than any picture of the game needs, is refused before anything
// is allocated for it. False, with the reason in `why`, on any failure.
bool ReadPng(const std::string& path, unsigned maxSide, PngPixels& out, std::string& why);

}  // namespace kit::sdl

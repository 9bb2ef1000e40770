// Images: PNG files decoded with libpng into SDL textures, whole or cut into
// cells, and the draws that place them on the back buffer.
#include "kit/sdl/images.h"

#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/sdl/common.h"
#include "kit/sdl/log.h"
#include "kit/sdl/png_file.h"
#include "kit/sdl/session.h"

namespace kit::sdl {
namespace {

constexpr int kMaxImages = 256;
static_assert(kImageHandles.HandleOfSlot(kMaxImages - 1) < kSoundHandles.first,
              "image handles run into the sounds'");
// No renderer the game runs on draws a larger texture; a header that claims
// more is refused before anything is allocated for it.
constexpr unsigned kMaxImageSide = 4096;

struct Image {
    SDL_Texture* texture;
    SDL_Rect source;       // the image's part of the texture (a cell of a sheet)
    SDL_BlendMode blend;   // how a transparent draw mixes it in
    bool ownsTexture;      // the first cell of a sheet owns the shared texture
};

std::array<Image, kMaxImages> images;
int imageCount = 0;

// A decoded file: 8-bit B, G, R, A, row by row; that is the renderers' own
// ARGB8888 word, so drawing it needs no conversion of each pixel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    std::uint8_t* Pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// An image without an alpha channel never shows its black: black becomes clear.
void MakeBlackClear(Picture& picture) {
    for (size_t i = 0; i < picture.rgba.size(); i += 4) {
        std::uint8_t* p = &picture.rgba[i];
        if (p[0] == 0 && p[1] == 0 && p[2] == 0) p[3] = 0;
    }
}

bool Decode(const std::string& path, Picture& picture) {
    PngPixels png;
    std::string why;
    if (!ReadPng(path, kMaxImageSide, png, why)) {
        Log("image \"%s\" not loaded: %s", path.c_str(), why.c_str());
        return false;
    }
    picture.width = png.width;
    picture.height = png.height;
    picture.rgba = std::move(png.bgra);
    if (!png.hasAlpha) MakeBlackClear(picture);
    return true;
}

// Fully opaque parts are copied without blending.
SDL_BlendMode BlendOf(Picture& picture, const SDL_Rect& area) {
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            if (picture.Pixel(x, y)[3] != 255) return SDL_BLENDMODE_BLEND;
        }
    }
    return SDL_BLENDMODE_NONE;
}

// The same words with the alpha byte ignored: the screen's own format, so an
// opaque picture is copied onto it as it is.
constexpr Uint32 kOpaqueFormat = SDL_BYTEORDER == SDL_LIL_ENDIAN
                                     ? static_cast<Uint32>(SDL_PIXELFORMAT_XRGB8888)
                                     : static_cast<Uint32>(SDL_PIXELFORMAT_BGRX8888);

SDL_Texture* MakeTexture(const std::string& path, Picture& picture) {
    SDL_Rect whole{0, 0, picture.width, picture.height};
    Uint32 format = BlendOf(picture, whole) == SDL_BLENDMODE_NONE
                        ? kOpaqueFormat
                        : static_cast<Uint32>(SDL_PIXELFORMAT_BGRA32);
    SDL_Texture* texture = SDL_CreateTexture(TheRenderer(), format, SDL_TEXTUREACCESS_STATIC,
                                             picture.width, picture.height);
    if (texture != nullptr &&
        SDL_UpdateTexture(texture, nullptr, picture.rgba.data(), picture.width * 4) == 0) {
        return texture;
    }
    Log("image \"%s\" not loaded: no texture: %s", path.c_str(), SDL_GetError());
    if (texture != nullptr) SDL_DestroyTexture(texture);
    return nullptr;
}

bool HasRoomFor(const std::string& path, int count) {
    if (count <= kMaxImages - imageCount) return true;
    Log("image \"%s\" not loaded: the kit holds at most %d images", path.c_str(), kMaxImages);
    return false;
}

const Image* Find(int handle) {
    int slot = kImageHandles.SlotOfHandle(handle, imageCount);
    return slot < 0 ? nullptr : &images[slot];
}

// Records a draw of a handle into a target rectangle given by 64-bit corners,
// which cannot overflow; nothing of it would show if it lies beyond int range.
int Draw(int handle, long long x1, long long y1, long long x2, long long y2, int transparent) {
    if (Find(handle) == nullptr) return -1;
    if (x2 <= x1 || y2 <= y1) return 0;
    if (x1 < INT_MIN || y1 < INT_MIN || x2 > INT_MAX || y2 > INT_MAX) return 0;
    SDL_Rect target{static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1),
                    static_cast<int>(y2 - y1)};
    RecordDraw(DrawCommand{handle, target, transparent != 0 ? 1 : 0});
    return 0;
}

}  // namespace

void RenderImage(const DrawCommand& draw) {
    const Image* image = Find(draw.handle);
    if (image == nullptr) return;
    SDL_SetTextureBlendMode(image->texture, draw.transparent ? image->blend : SDL_BLENDMODE_NONE);
    SDL_RenderCopy(TheRenderer(), image->texture, &image->source, &draw.target);
}

void FreeImages() {
    for (int i = 0; i < imageCount; ++i) {
        if (images[i].ownsTexture) SDL_DestroyTexture(images[i].texture);
    }
    imageCount = 0;
}

}  // namespace kit::sdl

namespace kit {

int LoadImage(const char* path, int) {
    using namespace sdl;
    if (TheRenderer() == nullptr || path == nullptr) return -1;
    std::string file = NativePath(path);
    Picture picture;
    if (!HasRoomFor(file, 1) || !Decode(file, picture)) return -1;
    SDL_Texture* texture = MakeTexture(file, picture);
    if (texture == nullptr) return -1;
    SDL_Rect whole{0, 0, picture.width, picture.height};
    images[imageCount] = Image{texture, whole, BlendOf(picture, whole), true};
    return kImageHandles.HandleOfSlot(imageCount++);
}

int LoadImageCells(const char* path, int count, int across, int down, int cellWidth,
                   int cellHeight, int* handles, int) {
    using namespace sdl;
    if (TheRenderer() == nullptr || path == nullptr || handles == nullptr) return -1;
    std::string file = NativePath(path);
    if (count <= 0 || across <= 0 || down <= 0 || cellWidth <= 0 || cellHeight <= 0 ||
        count > static_cast<long long>(across) * down) {
        Log("image \"%s\" not loaded: %d cells cannot be cut %d across and %d down", file.c_str(),
            count, across, down);
        return -1;
    }
    Picture picture;
    if (!HasRoomFor(file, count) || !Decode(file, picture)) return -1;
    long long rows = (count + across - 1) / across;
    long long columns = count < across ? count : across;
    if (columns * cellWidth > picture.width || rows * cellHeight > picture.height) {
        Log("image \"%s\" not loaded: %dx%d is too small for %d cells of %dx%d, %d across",
            file.c_str(), picture.width, picture.height, count, cellWidth, cellHeight, across);
        return -1;
    }
    SDL_Texture* texture = MakeTexture(file, picture);
    if (texture == nullptr) return -1;
    for (int i = 0; i < count; ++i) {
        SDL_Rect cell{(i % across) * cellWidth, (i / across) * cellHeight, cellWidth, cellHeight};
        images[imageCount + i] = Image{texture, cell, BlendOf(picture, cell), i == 0};
        handles[i] = kImageHandles.HandleOfSlot(imageCount + i);
    }
    imageCount += count;
    return 0;
}

int DrawImage(int x, int y, int handle, int transparent) {
    const sdl::Image* image = sdl::Find(handle);
    if (image == nullptr) return -1;
    return sdl::Draw(handle, x, y, static_cast<long long>(x) + image->source.w,
                     static_cast<long long>(y) + image->source.h, transparent);
}

int DrawImageStretched(int x1, int y1, int x2, int y2, int handle, int transparent) {
    return sdl::Draw(handle, x1, y1, x2, y2, transparent);
}

}  // namespace kit

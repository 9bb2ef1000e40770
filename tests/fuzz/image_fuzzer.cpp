// Fuzzer of the kit's image loading: any bytes, written to a file, go through
// LoadImage and LoadImageCells on SDL's dummy drivers, as the game's art does.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <zlib.h>

#include "kit/kit.h"
#include "kit/sdl/images.h"

namespace {

// The game's four sheet layouts; each input is cut by one of them.
struct Layout {
    int count, across, down, cellWidth, cellHeight;
};
constexpr Layout kLayouts[] = {
    {16, 4, 4, 80, 100}, {2, 2, 1, 80, 100}, {10, 10, 1, 30, 50}, {10, 1, 10, 61, 45}};

const char* const kFile = "fuzz.png";
std::string folder;

// Mutations would nearly all end at a chunk's checksum; set each to match its
// chunk so that the decoder reads on into what the mutation changed.
void MendChecksums(std::vector<std::uint8_t>& png) {
    const std::size_t signature = 8;
    std::size_t at = signature;
    while (at + 12 <= png.size()) {
        std::size_t length = (std::size_t{png[at]} << 24) | (png[at + 1] << 16) |
                             (png[at + 2] << 8) | png[at + 3];
        if (length > png.size() - at - 12) return;
        uLong crc = crc32(0, &png[at + 4], static_cast<uInt>(length + 4));
        for (int i = 0; i < 4; ++i) png[at + 8 + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        at += length + 12;
    }
}

void RemoveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    char pattern[] = "/tmp/image_fuzzer_XXXXXX";
    if (mkdtemp(pattern) == nullptr || chdir(pattern) != 0) std::abort();
    folder = pattern;
    std::atexit(RemoveFolder);
    // The kit logs every file it refuses; millions of those lines go nowhere.
    if (symlink("/dev/null", "Log.txt") != 0) std::abort();
    if (kit::Start() != 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> png(data, data + size);
    MendChecksums(png);
    std::FILE* file = std::fopen(kFile, "wb");
    if (file == nullptr) std::abort();
    std::fwrite(png.data(), 1, png.size(), file);
    std::fclose(file);

    int handle = kit::LoadImage(kFile, 0);
    if (handle != -1) kit::DrawImage(0, 0, handle, 1);
    const Layout& layout = kLayouts[size % 4];
    int handles[16];
    if (kit::LoadImageCells(kFile, layout.count, layout.across, layout.down, layout.cellWidth,
                            layout.cellHeight, handles, 0) == 0) {
        kit::DrawImage(0, 0, handles[layout.count - 1], 1);
    }
    kit::Clear();
    kit::sdl::FreeImages();
    return 0;
}

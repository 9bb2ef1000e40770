// Reading a PNG file with libpng's full interface, within bounds on picture
// size and chunk size: a file of a few bytes must not ask for gigabytes.
#include "kit/sdl/png_file.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdint>
#include <cstring>

namespace kit::sdl {
namespace {

// What a compressed chunk (a text, a colour profile) may unpack to: none of a
// picture the game shows comes near it.
constexpr png_alloc_size_t kMaxChunkBytes = 8u << 20;

std::uint32_t BigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           bytes[3];
}

// libpng takes a chunk's length on trust and allocates it before reading, so
// a few bytes could ask for gigabytes. Every chunk must lie within the file.
// Leaves the file where it was.
bool ChunksFitTheFile(std::FILE* file, std::string& why) {
    const long start = std::ftell(file);
    if (start < 0 || std::fseek(file, 0, SEEK_END) != 0) {
        why = "cannot be measured";
        return false;
    }
    const long size = std::ftell(file);
    long at = start;
    bool fits = true;
    unsigned char header[8];  // length and type
    while (fits && at + 8 <= size && std::fseek(file, at, SEEK_SET) == 0 &&
           std::fread(header, 1, sizeof header, file) == sizeof header) {
        const long long end = static_cast<long long>(at) + 12 + BigEndian(header);  // with its CRC
        if (end > size) {
            why = std::string(reinterpret_cast<const char*>(header + 4), 4) +
                  " chunk claims more than the file holds";
            fits = false;
        }
        at = static_cast<long>(end);
    }
    std::fseek(file, start, SEEK_SET);
    return fits;
}

void OnError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    std::longjmp(png_jmpbuf(png), 1);
}

void OnWarning(png_structp, png_const_charp) {}

// The reader and its file, released however reading ends.
struct Reader {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~Reader() {
        if (png != nullptr) png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
        if (file != nullptr) std::fclose(file);
    }
};

// Asks libpng for 8-bit B, G, R, A whatever the file holds; gives the number
// of passes an interlaced file is read in.
int RequestBgra(png_structp png, png_infop info) {
    const png_byte colour = png_get_color_type(png, info);
    if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if ((colour & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    if ((colour & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    }
    png_set_bgr(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return passes;
}

}  // namespace

bool ReadPng(const std::string& path, unsigned maxSide, PngPixels& out, std::string& why) {
    Reader reader;  // made before the jump point, so a jump back skips no destructor
    reader.file = std::fopen(path.c_str(), "rb");
    if (reader.file == nullptr) {
        why = std::strerror(errno);
        return false;
    }
    png_byte signature[8];
    if (std::fread(signature, 1, sizeof signature, reader.file) != sizeof signature ||
        png_sig_cmp(signature, 0, sizeof signature) != 0) {
        why = "not a PNG file";
        return false;
    }
    if (!ChunksFitTheFile(reader.file, why)) return false;
    reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &why, OnError, OnWarning);
    if (reader.png != nullptr) reader.info = png_create_info_struct(reader.png);
    if (reader.info == nullptr) {
        why = "out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(reader.png))) return false;  // `why` holds libpng's reason

    png_set_chunk_malloc_max(reader.png, kMaxChunkBytes);
    png_init_io(reader.png, reader.file);
    png_set_sig_bytes(reader.png, sizeof signature);
    png_read_info(reader.png, reader.info);
    const png_uint_32 width = png_get_image_width(reader.png, reader.info);
    const png_uint_32 height = png_get_image_height(reader.png, reader.info);
    if (width > maxSide || height > maxSide) {
        why = "too large, " + std::to_string(width) + "x" + std::to_string(height) + " pixels (at most " +
              std::to_string(maxSide) + " a side)";
        return false;
    }
    out.hasAlpha = (png_get_color_type(reader.png, reader.info) & PNG_COLOR_MASK_ALPHA) != 0 ||
                   png_get_valid(reader.png, reader.info, PNG_INFO_tRNS) != 0;
    const int passes = RequestBgra(reader.png, reader.info);

    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    if (png_get_rowbytes(reader.png, reader.info) != static_cast<size_t>(out.width) * 4) {
        why = "unexpected pixel layout";
        return false;
    }
    const size_t stride = static_cast<size_t>(out.width) * 4;
    out.bgra.resize(stride * out.height);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < out.height; ++y) png_read_row(reader.png, &out.bgra[stride * y], nullptr);
    }
    return true;
}

}  // namespace kit::sdl

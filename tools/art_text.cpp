// Lettering with FreeType: UTF-8 decoding, glyph coverage gathered into a mask.
#include "tools/art_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

namespace art {
namespace {

// Tried in order: the first folder that holds the file, and whose file FreeType opens, supplies
// the face.
const char* const kFontFolders[] = {
    "/usr/share/fonts/truetype/dejavu/",
    "/usr/share/fonts/dejavu/",
    "/usr/share/fonts/TTF/",
    "/usr/local/share/fonts/",
};

// The lead byte sets the length: below 0x80 one byte, below 0xE0 two, below 0xF0 three, otherwise
// four. Each later byte adds 6 bits. For "←", bytes E2 86 90: the lead gives 0x2, then 0x86, then
// 0x2190. A sequence cut off by the string's end decodes from the bytes present.
std::vector<char32_t> decodeUtf8(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = text[i];
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k) code = (code << 6) | (text[i + k] & 0x3F);
        out.push_back(code);
        i += length;
    }
    return out;
}

}  // namespace

struct Typeface::Library {
    FT_Library handle = nullptr;
    ~Library() {
        if (handle) FT_Done_FreeType(handle);
    }
};

// The destructor's body runs before members are destroyed, so the face is released before library_
// shuts FreeType down.
Typeface::~Typeface() {
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
}

std::unique_ptr<Typeface> Typeface::open(const std::string& fileName, std::string& error) {
    // Each Typeface starts its own FreeType library, owned by library_ and freed with it.
    std::unique_ptr<Typeface> typeface(new Typeface);
    typeface->library_ = std::make_unique<Library>();
    if (FT_Init_FreeType(&typeface->library_->handle)) {
        error = "FreeType could not start";
        return nullptr;
    }
    for (const char* folder : kFontFolders) {
        const std::string path = folder + fileName;
        // Folders without the file are skipped before FreeType is asked to open it.
        if (!std::ifstream(path)) continue;
        FT_Face face = nullptr;
        if (FT_New_Face(typeface->library_->handle, path.c_str(), 0, &face) == 0) {
            typeface->face_ = face;
            return typeface;
        }
    }
    error = "font " + fileName + " not found (install fonts-dejavu-core)";
    return nullptr;
}

Lettering Typeface::render(const std::string& text, int size, float widthScale) const {
    FT_Face face = static_cast<FT_Face>(face_);
    FT_Set_Pixel_Sizes(face, 0, size);
    // 0x10000 is 1.0 in FreeType's 16.16 fixed point, so a widthScale of 0.74 becomes 48497 and
    // narrows only x.
    FT_Matrix narrow = {static_cast<FT_Fixed>(std::lround(widthScale * 0x10000)), 0, 0, 0x10000};
    FT_Set_Transform(face, &narrow, nullptr);

    struct Placed {
        int x, y, width, height;
        std::vector<uint8_t> coverage;
    };
    std::vector<Placed> glyphs;
    // advance.x is in 64ths of a pixel. pen >> 6 is the whole-pixel pen, and each glyph sits at
    // pen + bitmap_left with its top at −bitmap_top, so y is relative to the baseline and negative
    // above it.
    long pen = 0;  // 26.6 fixed point
    for (char32_t code : decodeUtf8(text)) {
        // A character FreeType cannot load is dropped and adds no advance.
        if (FT_Load_Char(face, code, FT_LOAD_RENDER)) continue;
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        Placed placed{int(pen >> 6) + slot->bitmap_left, -slot->bitmap_top, int(bitmap.width), int(bitmap.rows), {}};
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            // Rows are pitch bytes apart, and only width bytes of each are copied, so coverage is
            // packed row by row.
            const unsigned char* line = bitmap.buffer + row * bitmap.pitch;
            placed.coverage.insert(placed.coverage.end(), line, line + bitmap.width);
        }
        glyphs.push_back(std::move(placed));
        pen += slot->advance.x;
    }

    Lettering out;
    // Adding 32, half a pixel in 26.6, rounds the advance to the nearest whole pixel.
    out.advance = int((pen + 32) >> 6);
    // The bounds start far out so the first inked glyph sets them. Glyphs with no pixels, such as
    // spaces, are skipped. With no ink at all, x1 stays below x0 and the lettering returns an
    // empty mask but keeps its advance.
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -(1 << 20), y1 = -(1 << 20);
    for (const Placed& g : glyphs) {
        if (g.width == 0 || g.height == 0) continue;
        x0 = std::min(x0, g.x), y0 = std::min(y0, g.y);
        x1 = std::max(x1, g.x + g.width), y1 = std::max(y1, g.y + g.height);
    }
    if (x1 <= x0) return out;
    Mask& ink = out.ink;
    ink.x = x0, ink.y = y0, ink.width = x1 - x0, ink.height = y1 - y0;
    ink.coverage.assign(static_cast<size_t>(ink.width) * ink.height, 0);
    for (const Placed& g : glyphs)
        for (int row = 0; row < g.height; ++row)
            for (int col = 0; col < g.width; ++col) {
                // Where glyphs overlap, the cell keeps the larger coverage rather than the sum.
                uint8_t& cell = ink.coverage[(g.y - y0 + row) * ink.width + (g.x - x0 + col)];
                cell = std::max(cell, g.coverage[row * g.width + col]);
            }
    return out;
}

Mask Lettering::centredOn(float cx, float cy) const {
    // The ink box's left edge moves from ink.x to lround(cx − width / 2). For ink.x = −1 and a
    // width of 40 centred on 320, the shift is 300 − (−1) = 301.
    return ink.shifted(int(std::lround(cx - ink.width / 2.0f)) - ink.x, int(std::lround(cy - ink.height / 2.0f)) - ink.y);
}

bool Fonts::open(std::string& error) {
    // Each open runs only if the one before succeeded, so error holds the first failure. The
    // result is true only when all three faces opened.
    sans = Typeface::open("DejaVuSans.ttf", error);
    if (sans) sansBold = Typeface::open("DejaVuSans-Bold.ttf", error);
    if (sansBold) serifBold = Typeface::open("DejaVuSerif-Bold.ttf", error);
    return serifBold != nullptr;
}

}  // namespace art

// The SDL kit's images: loading PNG files, cutting sheets, drawing and transparency.
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/sdl/probe.h"
#include "tests/kit/kit_fixture.h"

namespace kittest {
namespace {

using kit::sdl::FramePixel;

// Each colour channel within a step of rounding from the expected one.
void ExpectColourNear(std::uint32_t actual, std::uint32_t expected, const char* where) {
    for (int shift = 8; shift < 32; shift += 8) {
        int a = (actual >> shift) & 0xff;
        int e = (expected >> shift) & 0xff;
        EXPECT_NEAR(a, e, 2) << where << std::hex << ": got 0x" << actual << ", want 0x" << expected;
    }
}

// Red, green / blue, white: a 2x2 picture whose corners tell where each went.
const std::vector<std::uint32_t> kQuarters{kRed, kGreen, kBlue, kWhite};

TEST_F(KitTest, ImageDrawsAtItsOwnSizeStretchedAndClipped) {
    WritePng("image/quarters.png", 2, 2, kQuarters, false);
    int quarters = kit::LoadImage("image\\quarters.png", 0);
    ASSERT_GT(quarters, 0);

    kit::Clear();
    EXPECT_EQ(kit::DrawImage(10, 20, quarters, 1), 0);
    EXPECT_EQ(kit::DrawImageStretched(100, 100, 104, 106, quarters, 1), 0);
    EXPECT_EQ(kit::DrawImage(639, 479, quarters, 1), 0);  // only red shows, in the corner
    EXPECT_EQ(kit::DrawImage(-1, -1, quarters, 1), 0);    // only white shows, at (0, 0)
    kit::Present();

    struct Spot {
        int x, y;
        std::uint32_t colour;
        const char* where;
    };
    for (const Spot& spot : std::vector<Spot>{
             {10, 20, kRed, "point: top left"},
             {11, 20, kGreen, "point: top right"},
             {10, 21, kBlue, "point: bottom left"},
             {11, 21, kWhite, "point: bottom right"},
             {12, 20, kBlack, "point: right of the image"},
             {10, 22, kBlack, "point: below the image"},
             {100, 100, kRed, "stretched: first pixel"},
             {101, 102, kRed, "stretched: inside the top-left quarter"},
             {103, 100, kGreen, "stretched: last column of the top"},
             {100, 105, kBlue, "stretched: last row"},
             {103, 105, kWhite, "stretched: last pixel"},
             {104, 100, kBlack, "stretched: x2 is outside"},
             {100, 106, kBlack, "stretched: y2 is outside"},
             {639, 479, kRed, "clipped at the bottom right"},
             {638, 479, kBlack, "clipped: nothing left of the corner"},
             {0, 0, kWhite, "clipped at the top left"},
         }) {
        ExpectColourNear(FramePixel(spot.x, spot.y), spot.colour, spot.where);
    }
}

TEST_F(KitTest, CellsAreCutRowByRow) {
    // Three cells across, two down, five used: 4x3 pixels each, a colour each.
    const std::uint32_t colours[6] = {kRed, kGreen, kBlue, kWhite, 0x808080ff, 0xffff00ff};
    const int across = 3, cellWidth = 4, cellHeight = 3;
    std::vector<std::uint32_t> sheet(12 * 6);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 12; ++x) {
            sheet[y * 12 + x] = colours[(y / cellHeight) * across + x / cellWidth];
        }
    }
    WritePng("sheet.png", 12, 6, sheet, false);
    int handles[5];
    ASSERT_EQ(kit::LoadImageCells("sheet.png", 5, across, 2, cellWidth, cellHeight, handles, 0), 0);

    std::set<int> distinct(handles, handles + 5);
    EXPECT_EQ(distinct.size(), 5u);
    kit::Clear();
    for (int i = 0; i < 5; ++i) {
        EXPECT_GT(handles[i], 0);
        EXPECT_EQ(kit::DrawImage(i * 10, 0, handles[i], 1), 0);
    }
    kit::Present();
    for (int i = 0; i < 5; ++i) {
        std::string cell = "cell " + std::to_string(i);
        ExpectColourNear(FramePixel(i * 10, 0), colours[i], cell.c_str());
        ExpectColourNear(FramePixel(i * 10 + 3, 2), colours[i], cell.c_str());
        ExpectColourNear(FramePixel(i * 10 + 4, 0), kBlack, (cell + ": right edge").c_str());
        ExpectColourNear(FramePixel(i * 10, 3), kBlack, (cell + ": bottom edge").c_str());
    }
}

TEST_F(KitTest, TransparencyKeysBlackWithoutAlphaAndBlendsWithAlpha) {
    WritePng("white.png", 4, 1, Filled(4, 1, kWhite), false);
    // Without alpha: pure black, a near black, red, black again.
    WritePng("keyed.png", 4, 1, {0x000000ff, 0x000001ff, kRed, 0x000000ff}, false);
    // With alpha: clear, half red, opaque green, opaque black.
    WritePng("alpha.png", 4, 1, {0xff000000, 0xff000080, 0x00ff00ff, 0x000000ff}, true);
    int white = kit::LoadImage("white.png", 0);
    int keyed = kit::LoadImage("keyed.png", 0);
    int alpha = kit::LoadImage("alpha.png", 0);
    ASSERT_GT(white, 0);
    ASSERT_GT(keyed, 0);
    ASSERT_GT(alpha, 0);

    // Rows over a white ground: keyed transparent, keyed opaque, alpha transparent.
    kit::Clear();
    for (int row = 0; row < 3; ++row) kit::DrawImage(0, row, white, 1);
    kit::DrawImage(0, 0, keyed, 1);
    kit::DrawImage(0, 1, keyed, 0);
    kit::DrawImage(0, 2, alpha, 1);
    kit::Present();

    const std::uint32_t expected[3][4] = {
        {kWhite, 0x000001ff, kRed, kWhite},       // black is not drawn; near black is
        {kBlack, 0x000001ff, kRed, kBlack},       // without transparency black is drawn
        {kWhite, 0xff7f7fff, kGreen, kBlack},     // blended by alpha; opaque black is drawn
    };
    for (int row = 0; row < 3; ++row) {
        for (int x = 0; x < 4; ++x) {
            std::string where = "row " + std::to_string(row) + " x " + std::to_string(x);
            ExpectColourNear(FramePixel(x, row), expected[row][x], where.c_str());
        }
    }
}

struct FailedSheet {
    const char* name;
    const char* path;
    int count, across, down, cellWidth, cellHeight;
};

TEST_F(KitTest, FailedSheetKeepsNoCell) {
    WritePng("small.png", 8, 4, Filled(8, 4, kRed), false);
    int before = kit::LoadImage("small.png", 0);
    ASSERT_GT(before, 0);
    for (const FailedSheet& sheet : std::vector<FailedSheet>{
             {"missing file", "none.png", 2, 2, 1, 4, 4},
             {"too narrow", "small.png", 3, 3, 1, 4, 4},
             {"too low", "small.png", 4, 2, 2, 4, 4},
             {"more cells than the grid", "small.png", 3, 2, 1, 4, 4},
             {"no cell size", "small.png", 2, 2, 1, 0, 4},
             {"no cells", "small.png", 0, 2, 1, 4, 4},
         }) {
        int handles[4] = {-7, -7, -7, -7};
        EXPECT_EQ(kit::LoadImageCells(sheet.path, sheet.count, sheet.across, sheet.down,
                                      sheet.cellWidth, sheet.cellHeight, handles, 0),
                  -1)
            << sheet.name;
        for (int h : handles) EXPECT_EQ(h, -7) << sheet.name << ": a cell was kept";
    }
    // Nothing was taken from the table: the next image gets the next handle.
    int after = kit::LoadImage("small.png", 0);
    EXPECT_EQ(after, before + 1);
    EXPECT_NE(ReadLog(folder_).find("none.png"), std::string::npos);
}

std::vector<unsigned char> BigEndian(std::uint32_t v) {
    return {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
            static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
}

// One chunk: its length, type, data and a correct CRC.
void WriteChunk(std::ofstream& out, const char* type, const std::vector<unsigned char>& data) {
    const std::vector<unsigned char> length = BigEndian(static_cast<std::uint32_t>(data.size()));
    out.write(reinterpret_cast<const char*>(length.data()), 4);
    std::vector<unsigned char> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.write(reinterpret_cast<const char*>(body.data()), body.size());
    const std::vector<unsigned char> crc = BigEndian(crc32(0L, body.data(), body.size()));
    out.write(reinterpret_cast<const char*>(crc.data()), 4);
}

// The signature and a header for an 8-bit RGBA picture of the given size.
void WriteSignatureAndHeader(std::ofstream& out, std::uint32_t width, std::uint32_t height) {
    out.write("\x89PNG\r\n\x1a\n", 8);
    std::vector<unsigned char> header = BigEndian(width);
    const std::vector<unsigned char> h = BigEndian(height);
    header.insert(header.end(), h.begin(), h.end());
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    WriteChunk(out, "IHDR", header);
}

// A PNG of only a signature, a header claiming the given size, a token of
// image data and the end: every chunk with a correct CRC.
void WritePngHeaderOnly(const std::string& path, std::uint32_t width, std::uint32_t height) {
    std::ofstream out(path, std::ios::binary);
    WriteSignatureAndHeader(out, width, height);
    WriteChunk(out, "IDAT", {0x78, 0x9c, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
    WriteChunk(out, "IEND", {});
}

// A small picture's header, then a text chunk whose length claims 1.8 GB of a
// file that holds a few bytes more.
void WritePngWithGiantChunk(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    WriteSignatureAndHeader(out, 16, 16);
    const std::vector<unsigned char> length = BigEndian(0x6da0a2a9);
    out.write(reinterpret_cast<const char*>(length.data()), 4);
    out.write("iTXtTXtp and a little more", 26);
}

TEST_F(KitTest, UnreadableAndOversizedImagesAreRefusedAndLogged) {
    WritePngHeaderOnly("huge.png", 60000, 60000);
    WritePngHeaderOnly("wide.png", 5000, 1);
    WritePngWithGiantChunk("giant-chunk.png");
    std::ofstream("text.png") << "not a picture at all";
    int handles[2] = {-7, -7};
    EXPECT_EQ(kit::LoadImage("huge.png", 0), -1);
    EXPECT_EQ(kit::LoadImageCells("huge.png", 2, 2, 1, 80, 100, handles, 0), -1);
    EXPECT_EQ(handles[0], -7);
    EXPECT_EQ(kit::LoadImage("wide.png", 0), -1);
    EXPECT_EQ(kit::LoadImage("giant-chunk.png", 0), -1);  // before libpng asks for the 1.8 GB
    EXPECT_EQ(kit::LoadImage("text.png", 0), -1);
    EXPECT_EQ(kit::LoadImage("image\\absent.png", 0), -1);

    std::string log = ReadLog(folder_);
    for (const char* named : {"huge.png\" not loaded: too large", "wide.png\" not loaded: too large",
                              "giant-chunk.png\" not loaded: iTXt chunk claims more than the file holds",
                              "text.png\" not loaded", "image/absent.png\" not loaded"}) {
        EXPECT_NE(log.find(named), std::string::npos) << named << " in:\n" << log;
    }
}

// Every handle a load gives until the table is full (or the loads run away).
template <typename Load>
std::vector<int> FillTable(Load load) {
    std::vector<int> handles;
    for (int handle = load(); handle != -1 && handles.size() < 1000; handle = load()) {
        handles.push_back(handle);
    }
    return handles;
}

TEST_F(KitTest, HandlesArePositiveDistinctOfTheirOwnKindAndSkip100UntilTheTablesAreFull) {
    WritePng("dot.png", 1, 1, {kRed}, false);
    WriteWav("beep.wav", 0.1);
    const std::vector<int> images = FillTable([] { return kit::LoadImage("dot.png", 0); });
    const std::vector<int> sounds = FillTable([] { return kit::LoadSound("beep.wav", 1, -1); });
    EXPECT_GT(images.size(), 100u);
    EXPECT_LT(images.size(), 1000u) << "the image table never filled";
    EXPECT_EQ(kit::LoadImage("dot.png", 0), -1);
    EXPECT_GE(sounds.size(), 2u);
    EXPECT_LT(sounds.size(), 1000u) << "the sound table never filled";
    EXPECT_EQ(kit::LoadSound("beep.wav", 1, -1), -1);

    std::set<int> issued(images.begin(), images.end());
    issued.insert(sounds.begin(), sounds.end());
    EXPECT_EQ(issued.size(), images.size() + sounds.size()) << "a handle issued twice";
    EXPECT_GT(*issued.begin(), 0);
    EXPECT_EQ(issued.count(100), 0u);

    // Each kind's calls take its own handles and refuse the other kind's.
    for (int image : images) {
        EXPECT_EQ(kit::DrawImage(0, 0, image, 1), 0) << image;
        EXPECT_EQ(kit::PlaySound(image, kit::kPlayOnce, 1), -1) << image;
        EXPECT_EQ(kit::StopSound(image), -1) << image;
    }
    for (int sound : sounds) {
        EXPECT_EQ(kit::StopSound(sound), 0) << sound;
        EXPECT_EQ(kit::DrawImage(0, 0, sound, 1), -1) << sound;
        EXPECT_EQ(kit::DrawImageStretched(0, 0, 10, 10, sound, 1), -1) << sound;
    }
}

TEST_F(KitTest, DrawsPlaysAndStopsRefuseZeroHundredAndUnknownHandles) {
    WritePng("dot.png", 1, 1, {kRed}, false);
    WriteWav("beep.wav", 0.1);
    ASSERT_GT(kit::LoadImage("dot.png", 0), 0);
    ASSERT_GT(kit::LoadSound("beep.wav", 3, -1), 0);
    for (int handle : {0, 100, -1, 2, 99, 101, 1 << 30}) {
        EXPECT_EQ(kit::DrawImage(0, 0, handle, 1), -1) << handle;
        EXPECT_EQ(kit::DrawImageStretched(0, 0, 10, 10, handle, 1), -1) << handle;
        EXPECT_EQ(kit::PlaySound(handle, kit::kPlayOnce, 1), -1) << handle;
        EXPECT_EQ(kit::StopSound(handle), -1) << handle;
    }
}

}  // namespace
}  // namespace kittest

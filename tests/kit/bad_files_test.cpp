// Broken art and sounds on the real SDL kit: each of the game's files missing,
// empty, cut short, not a picture or a sound at all, a sheet too small for its
// cells, or a header that claims a gigantic picture. The game must show the
// file's box and then its loader's box, keep what loaded before, allocate
// nothing outrageous, and run on to the title.
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "game/battle_game.h"
#include "game/codes.h"
#include "game/sprites.h"
#include "kit/kit.h"
#include "kit/sdl/probe.h"
#include "tests/kit/game_folder.h"
#include "tests/kit/kit_fixture.h"

// ---- The largest single allocation, watched around the loads ----------------
//
// Every operator new of the program is routed here (all the forms that share
// one allocator, so that each delete meets the allocator of its new).

namespace {
std::atomic<std::size_t> largestRequest{0};

void* Allocate(std::size_t size) {
    std::size_t seen = largestRequest.load(std::memory_order_relaxed);
    while (size > seen && !largestRequest.compare_exchange_weak(seen, size)) {
    }
    return std::malloc(size == 0 ? 1 : size);
}

// Kept out of line: the compiler would otherwise pair each delete's free with
// the operator new it replaces and warn of a mismatch that is not one.
__attribute__((noinline)) void Release(void* p) noexcept { std::free(p); }
}  // namespace

void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }

namespace kittest {
namespace {

// The kit draws nothing larger than 4096 pixels a side; decoding one such
// picture is the most any load may ask for at once.
constexpr std::size_t kLargestSanePicture = std::size_t{4096} * 4096 * 4;

const char* const kImagesBox = "ファイル読み込みエラーP3";
const char* const kSoundsBox = "ファイル読み込みエラーS";

// The game's files in load order, with the text of each one's box, the sheet
// layout of a picture cut into cells, and the first sprite id (or sound index)
// it fills: everything below that id was loaded by an earlier file.
struct GameFile {
    const char* path;  // under the start-up folder
    const char* text;
    int across;  // 0 for a whole picture or a sound
    int down;
    int cellWidth;
    int cellHeight;
    int firstSlot;
    bool IsSound() const { return path[0] == 's'; }
    bool IsSheet() const { return across > 0; }
};

const GameFile kFiles[] = {
    {"image/Title.png", "ファイル読み込みエラー0", 0, 0, 0, 0, SpriteTitle},
    {"image/Menu.png", "ファイル読み込みエラー1", 0, 0, 0, 0, SpriteMenu},
    {"image/BackGround.png", "ファイル読み込みエラー2", 0, 0, 0, 0, SpriteBackground},
    {"image/win.png", "ファイル読み込みエラー24", 0, 0, 0, 0, SpriteWin},
    {"image/lose.png", "ファイル読み込みエラー25", 0, 0, 0, 0, SpriteLose},
    {"image/draw.png", "ファイル読み込みエラー24", 0, 0, 0, 0, SpriteDraw},
    {"image/cards.png", "ファイル読み込みエラー", 4, 4, 80, 100, SpriteFirstCard},
    {"image/JOKER.png", "ファイル読み込みエラー", 2, 1, 80, 100, SpriteJoker},
    {"image/select.png", "ファイル読み込みエラー24", 0, 0, 0, 0, SpriteCursor},
    {"image/selected.png", "ファイル読み込みエラー25", 0, 0, 0, 0, SpriteChosen},
    {"image/score.png", "ファイル読み込みエラー26", 10, 1, 30, 50, SpriteFirstDigit},
    {"image/bet.png", "ファイル読み込みエラー36", 1, 10, 61, 45, SpriteStakeBase + 1},
    {"image/t.png", "ファイル読み込みエラー46", 0, 0, 0, 0, SpriteIndicator},
    {"sounds/select.wav", "ファイル読み込みエラー0", 0, 0, 0, 0, SoundConfirm},
    {"sounds/cur_move.wav", "ファイル読み込みエラー1", 0, 0, 0, 0, SoundCursor},
};

enum class Damage { Missing, Empty, Truncated, Text, SheetTooSmall, HugeHeader };

const char* NameOf(Damage damage) {
    switch (damage) {
        case Damage::Missing: return "Missing";
        case Damage::Empty: return "Empty";
        case Damage::Truncated: return "Truncated";
        case Damage::Text: return "Text";
        case Damage::SheetTooSmall: return "SheetTooSmall";
        case Damage::HugeHeader: return "HugeHeader";
    }
    return "?";
}

struct BadFile {
    const GameFile* file;
    Damage damage;
    // What the kit's log line says about the file (after "not loaded: ").
    const char* reason;
};

// Every damage that applies to every file.
std::vector<BadFile> AllBadFiles() {
    std::vector<BadFile> cases;
    for (const GameFile& file : kFiles) {
        cases.push_back({&file, Damage::Missing, ""});
        cases.push_back({&file, Damage::Empty, ""});
        cases.push_back({&file, Damage::Truncated, ""});
        cases.push_back({&file, Damage::Text, ""});
        if (file.IsSheet()) cases.push_back({&file, Damage::SheetTooSmall, "is too small for"});
        if (!file.IsSound()) cases.push_back({&file, Damage::HugeHeader, "too large, 60000x60000"});
    }
    return cases;
}

std::string CaseName(const testing::TestParamInfo<BadFile>& info) {
    std::string name = std::filesystem::path(info.param.file->path).filename().string();
    name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }),
               name.end());
    return name + "_" + NameOf(info.param.damage);
}

std::vector<char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void AppendChunk(std::string& png, const char* type, const std::string& data) {
    std::uint32_t length = static_cast<std::uint32_t>(data.size());
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<char>(length >> shift));
    std::string body = std::string(type, 4) + data;
    png += body;
    std::uint32_t crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<char>(crc >> shift));
}

// A well-formed PNG whose header claims 60000x60000 RGBA pixels, followed by a
// few compressed bytes: a decoder that believes the header asks for 14 GB.
std::string HugeHeaderPng() {
    std::string png = "\x89PNG\r\n\x1a\n";
    const char header[13] = {0, 0, '\xea', '\x60', 0, 0, '\xea', '\x60', 8, 6, 0, 0, 0};
    AppendChunk(png, "IHDR", std::string(header, sizeof header));
    Bytef row[16] = {};
    Bytef packed[64];
    uLongf packedSize = sizeof packed;
    compress(packed, &packedSize, row, sizeof row);
    AppendChunk(png, "IDAT", std::string(reinterpret_cast<char*>(packed), packedSize));
    AppendChunk(png, "IEND", "");
    return png;
}

void Break(const BadFile& bad) {
    const std::string path = bad.file->path;
    switch (bad.damage) {
        case Damage::Missing:
            std::filesystem::remove(path);
            break;
        case Damage::Empty:
            WriteBytes(path, "", 0);
            break;
        case Damage::Truncated: {
            std::vector<char> whole = ReadBytes(path);
            WriteBytes(path, whole.data(), whole.size() / 2);
            break;
        }
        case Damage::Text: {
            const std::string text = "Not a picture and not a sound, only a line of text.\n";
            WriteBytes(path, text.data(), text.size());
            break;
        }
        case Damage::SheetTooSmall: {
            // One pixel short of the last column of cells.
            const int width = bad.file->across * bad.file->cellWidth - 1;
            const int height = bad.file->down * bad.file->cellHeight;
            WritePng(path, width, height, Filled(width, height, kRed), true);
            break;
        }
        case Damage::HugeHeader: {
            const std::string png = HugeHeaderPng();
            WriteBytes(path, png.data(), png.size());
            break;
        }
    }
}

// The texts of the boxes shown, in order: without a display the kit writes
// each one to the log as "caption: text".
std::vector<std::string> BoxTexts(const std::string& log) {
    const std::string mark = std::string(MessageCaption) + ": ";
    std::vector<std::string> texts;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find(mark);
        if (at != std::string::npos) texts.push_back(line.substr(at + mark.size()));
    }
    return texts;
}

// The first line of the log that holds the mark, or "" when none does.
std::string LineWith(const std::string& log, const std::string& mark) {
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(mark) != std::string::npos) return line;
    }
    return "";
}

// Whether the last rendered frame shows anything but black.
bool FrameShowsSomething() {
    for (int y = 0; y < 480; y += 8) {
        for (int x = 0; x < 640; x += 8) {
            if (kit::sdl::FramePixel(x, y) != kBlack) return true;
        }
    }
    return false;
}

// A fresh folder holding a copy of the generated art and sounds, and the game
// about to start in it.
class GameFolderTest : public InFreshFolder {
protected:
    void SetUp() override {
        InFreshFolder::SetUp();
        std::string why;
        ASSERT_TRUE(CopyArtHere(why)) << why;
    }

    // The start of the game's run, as the program makes it, and then a few
    // frames of the title scene.
    void StartAndShowTitle() {
        kit::sdl::KeepFramePixels(true);
        largestRequest = 0;
        ASSERT_TRUE(StartRun(game_, 1));
        largestLoad_ = largestRequest;
        for (int frame = 0; frame < 5 && RunFrame(game_); ++frame) {
        }
        framesRendered_ = kit::sdl::FramesRendered();
        titleShown_ = FrameShowsSomething();
        kit::Shutdown();
    }

    BattleGame game_;
    std::size_t largestLoad_ = 0;
    long framesRendered_ = 0;
    bool titleShown_ = false;
};

class BadFileTest : public GameFolderTest, public testing::WithParamInterface<BadFile> {};

TEST_P(BadFileTest, ShowsItsBoxesKeepsWhatLoadedAndRunsOnToTheTitle) {
    const BadFile& bad = GetParam();
    const GameFile& file = *bad.file;
    Break(bad);

    StartAndShowTitle();

    const std::string log = ReadLog(folder_);
    const std::vector<std::string> expected{file.text, file.IsSound() ? kSoundsBox : kImagesBox};
    EXPECT_EQ(BoxTexts(log), expected) << log;
    const std::string kind = file.IsSound() ? "sound" : "image";
    const std::string complaint = kind + " \"" + file.path + "\" not loaded: ";
    EXPECT_NE(LineWith(log, complaint).find(bad.reason), std::string::npos)
        << "the log says why, as \"" << complaint << "..." << bad.reason << "\":\n" << log;

    // Files before the broken one hold their handles; it and all after it none.
    const int loadedSprites = file.IsSound() ? SpriteCount : file.firstSlot;
    const int loadedSounds = file.IsSound() ? file.firstSlot : 0;
    for (int id = 0; id < SpriteCount; ++id) {
        EXPECT_EQ(sprites[id].frame[0] != 0, id < loadedSprites) << "sprite " << id;
    }
    for (int index = 0; index < SoundCount; ++index) {
        EXPECT_EQ(sounds[index] != 0, index < loadedSounds) << "sound " << index;
    }

    EXPECT_LE(largestLoad_, kLargestSanePicture);
    EXPECT_EQ(game_.scene, SceneTitle);
    EXPECT_GE(framesRendered_, 1);
    EXPECT_EQ(titleShown_, loadedSprites > SpriteTitle) << "the title picture shows if it loaded";
}

INSTANTIATE_TEST_SUITE_P(EveryFile, BadFileTest, testing::ValuesIn(AllBadFiles()), CaseName);

// The same start with nothing broken, so that the cases above fail only for
// the file they break.
using GoodFilesTest = GameFolderTest;

TEST_F(GoodFilesTest, LoadEverythingWithoutABox) {
    StartAndShowTitle();
    const std::string log = ReadLog(folder_);
    EXPECT_TRUE(BoxTexts(log).empty()) << log;
    for (int id = 0; id < SpriteCount; ++id) EXPECT_NE(sprites[id].frame[0], 0) << "sprite " << id;
    for (int index = 0; index < SoundCount; ++index) EXPECT_NE(sounds[index], 0) << index;
    EXPECT_LE(largestLoad_, kLargestSanePicture);
    EXPECT_TRUE(titleShown_);
}

}  // namespace
}  // namespace kittest

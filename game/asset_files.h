// The game's art and sound files: their paths, how each picture is cut into
// sprites, and the box shown when one fails to load. The loaders read them in
// this order; the art generator writes the same files.
#pragma once

#include "game/codes.h"
#include "game/layout.h"

// One file of art: a whole picture, or a sheet cut into cells.
struct ImageFile {
    const char* path;
    SheetLayout sheet;  // kWholePicture for a picture loaded whole
    int firstId;        // the id of the whole picture, or of cell 0
    int idStep;         // from one cell's id to the next
    const char* failureText;

    constexpr bool whole() const { return sheet.cells() == 0; }
};

constexpr SheetLayout kWholePicture = {0, 0, 0, 0};

// The joker sheet holds the back first, then the face: its ids count down.
static_assert(SpriteCardBack - 1 == SpriteJoker, "the joker's face follows the back on its sheet");

inline constexpr ImageFile kImageFiles[] = {
    {"image\\Title.png", kWholePicture, SpriteTitle, 1, "ファイル読み込みエラー0"},
    {"image\\Menu.png", kWholePicture, SpriteMenu, 1, "ファイル読み込みエラー1"},
    {"image\\BackGround.png", kWholePicture, SpriteBackground, 1, "ファイル読み込みエラー2"},
    {"image\\win.png", kWholePicture, SpriteWin, 1, "ファイル読み込みエラー24"},
    {"image\\lose.png", kWholePicture, SpriteLose, 1, "ファイル読み込みエラー25"},
    {"image\\draw.png", kWholePicture, SpriteDraw, 1, "ファイル読み込みエラー24"},
    {"image\\cards.png", kCardSheet, SpriteFirstCard, 1, "ファイル読み込みエラー"},
    {"image\\JOKER.png", kBackAndJokerSheet, SpriteCardBack, -1, "ファイル読み込みエラー"},
    {"image\\select.png", kWholePicture, SpriteCursor, 1, "ファイル読み込みエラー24"},
    {"image\\selected.png", kWholePicture, SpriteChosen, 1, "ファイル読み込みエラー25"},
    {"image\\score.png", kDigitSheet, SpriteFirstDigit, 1, "ファイル読み込みエラー26"},
    {"image\\bet.png", kStakeSheet, SpriteStakeBase + 1, 1, "ファイル読み込みエラー36"},
    {"image\\t.png", kWholePicture, SpriteIndicator, 1, "ファイル読み込みエラー46"},
};

// The most cells a sheet is cut into: room for the handles of one file.
constexpr int kMostCells = kCardSheet.cells();

// Every sprite id is filled by one cell of one file, and no file has more
// cells than kMostCells.
constexpr bool FillsEverySpriteOnce() {
    int filled[SpriteCount] = {};
    for (const ImageFile& file : kImageFiles) {
        const int cells = file.whole() ? 1 : file.sheet.cells();
        if (cells > kMostCells) return false;
        for (int i = 0; i < cells; ++i) {
            const int id = file.firstId + file.idStep * i;
            if (id < 0 || id >= SpriteCount || filled[id]++ != 0) return false;
        }
    }
    for (int count : filled) {
        if (count != 1) return false;
    }
    return true;
}
static_assert(FillsEverySpriteOnce(), "the image files fill each sprite id once");

struct SoundFile {
    const char* path;
    const char* failureText;
};

inline constexpr SoundFile kSoundFiles[SoundCount] = {
    {"sounds\\select.wav", "ファイル読み込みエラー0"},
    {"sounds\\cur_move.wav", "ファイル読み込みエラー1"},
};

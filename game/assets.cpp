// Loading the art and sounds into the sprite and sound tables, in a fixed order.
#include "game/codes.h"
#include "game/sprites.h"
#include "kit/kit.h"

namespace {

// One file of art: a whole picture (cells 0) or a sheet cut into cells.
struct ImageStep {
    const char* path;
    int cells;
    int across;
    int down;
    int cellWidth;
    int cellHeight;
    int firstId;  // the id of cell 0 (or of the whole picture)
    const char* failureText;
};

const ImageStep kImageSteps[] = {
    {"image\\Title.png", 0, 0, 0, 0, 0, SpriteTitle, "ファイル読み込みエラー0"},
    {"image\\Menu.png", 0, 0, 0, 0, 0, SpriteMenu, "ファイル読み込みエラー1"},
    {"image\\BackGround.png", 0, 0, 0, 0, 0, SpriteBackground, "ファイル読み込みエラー2"},
    {"image\\win.png", 0, 0, 0, 0, 0, SpriteWin, "ファイル読み込みエラー24"},
    {"image\\lose.png", 0, 0, 0, 0, 0, SpriteLose, "ファイル読み込みエラー25"},
    {"image\\draw.png", 0, 0, 0, 0, 0, SpriteDraw, "ファイル読み込みエラー24"},
    {"image\\cards.png", 16, 4, 4, 80, 100, SpriteFirstCard, "ファイル読み込みエラー"},
    {"image\\JOKER.png", 2, 2, 1, 80, 100, -1, "ファイル読み込みエラー"},
    {"image\\select.png", 0, 0, 0, 0, 0, SpriteCursor, "ファイル読み込みエラー24"},
    {"image\\selected.png", 0, 0, 0, 0, 0, SpriteChosen, "ファイル読み込みエラー25"},
    {"image\\score.png", 10, 10, 1, 30, 50, SpriteFirstDigit, "ファイル読み込みエラー26"},
    {"image\\bet.png", 10, 1, 10, 61, 45, SpriteStakeBase + 1, "ファイル読み込みエラー36"},
    {"image\\t.png", 0, 0, 0, 0, 0, SpriteIndicator, "ファイル読み込みエラー46"},
};

struct SoundStep {
    const char* path;
    const char* failureText;
};

const SoundStep kSoundSteps[SoundCount] = {
    {"sounds\\select.wav", "ファイル読み込みエラー0"},
    {"sounds\\cur_move.wav", "ファイル読み込みエラー1"},
};

// Stores a sheet's cells. The joker sheet holds the back first, then the face.
void StoreCells(const ImageStep& step, const int* handles) {
    if (step.firstId < 0) {
        SetSprite(handles[0], SpriteCardBack);
        SetSprite(handles[1], SpriteJoker);
        return;
    }
    for (int i = 0; i < step.cells; ++i) SetSprite(handles[i], step.firstId + i);
}

}  // namespace

int LoadImages() {
    for (const ImageStep& step : kImageSteps) {
        if (step.cells == 0) {
            const int handle = kit::LoadImage(step.path, 0);
            if (handle == -1) {
                kit::ShowMessageBox(step.failureText, MessageCaption);
                return -1;
            }
            SetSprite(handle, step.firstId);
        } else {
            int handles[16];
            if (kit::LoadImageCells(step.path, step.cells, step.across, step.down,
                                    step.cellWidth, step.cellHeight, handles, 0) == -1) {
                kit::ShowMessageBox(step.failureText, MessageCaption);
                return -1;
            }
            StoreCells(step, handles);
        }
    }
    return 0;
}

int LoadSounds() {
    for (int index = 0; index < SoundCount; ++index) {
        const int handle = kit::LoadSound(kSoundSteps[index].path, 3, -1);
        if (handle == -1) {
            kit::ShowMessageBox(kSoundSteps[index].failureText, MessageCaption);
            return -1;
        }
        SetSound(handle, index);
    }
    return 0;
}

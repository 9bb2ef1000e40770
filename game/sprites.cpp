// Sprite and sound tables: frame cycles, scrolling, effects and the loop.
#include "game/sprites.h"

#include "kit/kit.h"

Sprite sprites[47];
int32_t sounds[2];
int32_t scrollX = 0;
int32_t loopSound = 100;  // no handle the kit issues

const char* const MessageCaption = "メッセージ";

void SetSprite(int handle, int id) {
    for (int32_t& f : sprites[id].frame) f = handle;
    sprites[id].counter = 0;
}

void SetSpriteFrames(const int* handles, int id) {
    for (int i = 0; i < 5; ++i) sprites[id].frame[i] = handles[i];
    sprites[id].counter = 0;
}

void SetSound(int handle, int index) { sounds[index] = handle; }

void DrawSprite(int x, int y, int id) {
    // 26 steps: frame 0 for six draws, frames 1 to 4 for five each.
    Sprite& s = sprites[id];
    const int frame = s.counter <= 5 ? 0 : (s.counter - 1) / 5;
    kit::DrawImage(x, y, s.frame[frame], 1);
    s.counter = s.counter == 25 ? 0 : s.counter + 1;
}

void DrawSpriteStretched(int x1, int y1, int x2, int y2, int id) {
    Sprite& s = sprites[id];
    // A counter stepped past 4 by the other cycle names no frame: draw nothing.
    if (s.counter >= 0 && s.counter <= 4) {
        kit::DrawImageStretched(x1, y1, x2, y2, s.frame[s.counter], 1);
    }
    s.counter = s.counter >= 4 ? 0 : s.counter + 1;
}

void DrawScrolling(int id) {
    kit::DrawImage(scrollX, 0, sprites[id].frame[0], 1);
    scrollX = scrollX == -639 ? 0 : scrollX - 1;
}

void PlayEffect(int index) { kit::PlaySound(sounds[index], kit::kPlayOnce, 1); }

void StopSound(int handle) { kit::StopSound(handle); }

int PlayLoop(int index) {
    const int handle = sounds[index];
    if (handle == loopSound) return 0;
    kit::StopSound(loopSound);
    loopSound = handle;
    kit::PlaySound(handle, kit::kPlayLooping, 1);
    return 1;
}

// Sprite and sound tables: frame cycles, scrolling, effects and the loop.
#include "game/sprites.h"

#include "game/layout.h"
#include "kit/kit.h"

Sprite sprites[SpriteCount];
int32_t sounds[SoundCount];
int32_t scrollX = 0;
int32_t loopSound = 100;  // no handle the kit issues

const char* const MessageCaption = "メッセージ";

namespace {

// DrawSprite's cycle of 26 steps: frame 0 for six draws, frames 1 to 4 for
// five each.
constexpr int kLastStep = 25;
constexpr int FrameAtStep(int step) { return step <= 5 ? 0 : (step - 1) / 5; }
static_assert(FrameAtStep(kLastStep) == SpriteFrameCount - 1, "the cycle ends on the last frame");

}  // namespace

void SetSprite(int handle, int id) {
    for (int32_t& f : sprites[id].frame) f = handle;
    sprites[id].counter = 0;
}

void SetSpriteFrames(const int* handles, int id) {
    for (int i = 0; i < SpriteFrameCount; ++i) sprites[id].frame[i] = handles[i];
    sprites[id].counter = 0;
}

void SetSound(int handle, int index) { sounds[index] = handle; }

void DrawSprite(int x, int y, int id) {
    Sprite& s = sprites[id];
    kit::DrawImage(x, y, s.frame[FrameAtStep(s.counter)], 1);
    s.counter = s.counter == kLastStep ? 0 : s.counter + 1;
}

void DrawSpriteStretched(int x1, int y1, int x2, int y2, int id) {
    Sprite& s = sprites[id];
    // A counter stepped past 4 by the other cycle names no frame: draw nothing.
    if (s.counter >= 0 && s.counter < SpriteFrameCount) {
        kit::DrawImageStretched(x1, y1, x2, y2, s.frame[s.counter], 1);
    }
    s.counter = s.counter >= SpriteFrameCount - 1 ? 0 : s.counter + 1;
}

void DrawScrolling(int id) {
    kit::DrawImage(scrollX, 0, sprites[id].frame[0], 1);
    // One pixel left a frame, back to the start once a window's width has gone by.
    scrollX = scrollX == 1 - kTableWidth ? 0 : scrollX - 1;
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

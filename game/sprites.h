// The sprite and sound tables: the game's art and sounds, loaded once at start.
#pragma once

#include <cstdint>

#include "game/codes.h"

class Sprite {
public:
    int32_t frame[SpriteFrameCount];  // image handles
    int32_t counter;   // step of the frame cycle
};

extern Sprite sprites[SpriteCount];
extern int32_t sounds[SoundCount];
extern int32_t scrollX;
extern int32_t loopSound;

// 0 when every file loaded; -1 after the box for the first that did not.
int LoadImages();
int LoadSounds();

void SetSprite(int handle, int id);
void SetSpriteFrames(const int* handles, int id);
void SetSound(int handle, int index);

void DrawSprite(int x, int y, int id);
void DrawSpriteStretched(int x1, int y1, int x2, int y2, int id);
void DrawScrolling(int id);

void PlayEffect(int index);
void StopSound(int handle);
int PlayLoop(int index);

// Caption of every box the game shows.
extern const char* const MessageCaption;

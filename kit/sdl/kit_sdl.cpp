// Placeholder platform layer until the SDL one lands.
#include "kit/kit.h"

namespace kit {
int ChangeWindowMode(int) { return 0; }
// Start fails with -1, and ProcessMessage's -1 reads as the end of the run, as it does in the SDL
// kit once the window closes.
int Start() { return -1; }
int Shutdown() { return 0; }
int ProcessMessage() { return -1; }
int SetDrawTarget(int) { return 0; }
int Clear() { return 0; }
int Present() { return 0; }
// Each load, draw, play and stop returns -1, and no handle is ever issued.
int LoadImage(const char*, int) { return -1; }
int LoadImageCells(const char*, int, int, int, int, int, int*, int) { return -1; }
int DrawImage(int, int, int, int) { return -1; }
int DrawImageStretched(int, int, int, int, int, int) { return -1; }
int LoadSound(const char*, int, int) { return -1; }
int PlaySound(int, int, int) { return -1; }
int StopSound(int) { return -1; }
// No key or button ever reads as held, and the clock stays at zero.
int KeyDown(int) { return 0; }
int InputState(int) { return 0; }
int Milliseconds() { return 0; }
int Wait(int) { return 0; }
int Random(int) { return 0; }
int ShowMessageBox(const char*, const char*) { return 0; }
}  // namespace kit

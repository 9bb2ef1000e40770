// The platform face: everything the game may ask of the machine it runs on.
//
// The game calls these from its one thread only. Two implementations exist:
// kit/sdl/ (the real window, on SDL2, SDL2_mixer and libpng) for the program,
// and tests/scripted/ (a virtual clock and a record of every call) for the
// game's tests. Which one is used is decided when the program is linked.
#pragma once

namespace kit {

// ---- Start-up and the frame ------------------------------------------------

// Records whether start-up opens a window (1) or takes the full screen (0).
// Called once, before Start. Returns 0.
int ChangeWindowMode(int windowed);

// Opens the 640x480 window titled "Seventeen", the renderer, input and sound.
// 0 on success; -1 on failure, with the cause in the log and on standard
// error, and everything already opened closed again.
int Start();

// Releases every image and sound, closes the window and the log. Returns 0.
int Shutdown();

// Pumps the window's pending messages. 0 while running; -1 once the window is
// closed or a quit has arrived. While the window is inactive (focus lost,
// minimised) it does not return until the window is active again or closed.
int ProcessMessage();

// The code of the off-screen back buffer for SetDrawTarget.
constexpr int kBackScreen = -2;

// Chooses where later draws go; the game passes kBackScreen. Returns 0.
int SetDrawTarget(int screen);

// Clears the back buffer to black. Returns 0.
int Clear();

// Shows the back buffer once the display's refresh comes round (pacing itself
// by a sleeping wait where the renderer has no vertical sync). Returns 0.
int Present();

// ---- Images ----------------------------------------------------------------

// Loads a whole PNG image ("image\Title.png"; a backslash is taken as the path
// separator). flags is 0. Returns a handle (positive, never 100) or -1.
int LoadImage(const char* path, int flags);

// Loads a PNG and cuts it into count cells of cellWidth x cellHeight, across
// cells to a row, counted row by row from the top-left. Fills handles[0..count)
// and returns 0; on any failure keeps no cell and returns -1.
int LoadImageCells(const char* path, int count, int across, int down, int cellWidth,
                   int cellHeight, int* handles, int flags);

// Draws an image at its own size, top-left corner at (x, y), clipped to the
// window. transparent 1: blend by the image's alpha, or, for an image without
// alpha, leave its black pixels undrawn. 0 on success, -1 for a bad handle
// (0 and 100 are always refused).
int DrawImage(int x, int y, int handle, int transparent);

// Draws an image scaled to fill x1 <= x < x2, y1 <= y < y2. As DrawImage.
int DrawImageStretched(int x1, int y1, int x2, int y2, int handle, int transparent);

// ---- Sounds ----------------------------------------------------------------

// How PlaySound plays: once (returning at once), or looping until stopped.
constexpr int kPlayOnce = 1;
constexpr int kPlayLooping = 3;

// Loads a WAV sound with `copies` copies, so that many plays can overlap.
// option is -1. Returns a handle (positive, never 100) or -1. Without an audio
// device the load still succeeds and the sound is silent.
int LoadSound(const char* path, int copies, int option);

// Plays the next copy of the sound in turn; fromStart 1 restarts that copy if
// it is still sounding. 0 on success, -1 for a bad handle.
int PlaySound(int handle, int playType, int fromStart);

// Stops every copy of the sound. 0 on success, -1 for a bad handle.
int StopSound(int handle);

// ---- Input, time and chance ------------------------------------------------

// Keyboard scan codes the game asks about.
constexpr int kKeyEscape = 1;
constexpr int kKeyEnter = 28;
constexpr int kKeyZ = 44;
constexpr int kKeyUp = 200;
constexpr int kKeyLeft = 203;
constexpr int kKeyRight = 205;
constexpr int kKeyDown = 208;

// 1 while the key with that scan code is held, else 0. The state is the one
// seen by the last ProcessMessage or Wait; it is cleared when focus is lost.
int KeyDown(int scanCode);

// Input type: the first pad together with the keyboard.
constexpr int kInputPad1AndKeyboard = 0x1001;
// Bit of InputState: Z on the keyboard or the first pad's first button.
constexpr int kInputButton1 = 0x10;

// The bits of the held pad buttons and their keyboard equivalents.
int InputState(int inputType);

// Milliseconds since some fixed moment.
int Milliseconds();

// Blocks for ms milliseconds while the window keeps being served; returns
// early (-1) once the program is ending, else 0. While the window is inactive
// it stands still as ProcessMessage does: that time does not count.
int Wait(int ms);

// A uniform random integer from 0 to n inclusive (MT19937, seeded per start).
int Random(int n);

// ---- Messages --------------------------------------------------------------

// A modal box with the UTF-8 text, the caption and one OK button; returns when
// it is closed. With no display to show it on, the text goes to standard error
// and to the log instead. Returns 0.
int ShowMessageBox(const char* text, const char* caption);

}  // namespace kit

// The platform face: everything the game may ask of the machine it runs on.
//
// The game calls these from its one thread only. Two implementations exist:
// kit/sdl/ (the real window, on SDL2, SDL2_mixer and libpng) for the program,
// and tests/scripted/ (a virtual clock and a record of every call) for the
// game's tests. Which one is used is decided when the program is linked.
// While the window is inactive, the calls that can block (ProcessMessage and
// Wait) stand still until it is active again or the run ends.
#pragma once

namespace kit {

// ---- Start-up and the frame ------------------------------------------------

// Records whether Start opens a window (1) or takes the full screen (0).
// Called once by StartRun, the start of BattleGame::Run, before Start. Returns 0.
int ChangeWindowMode(int windowed);

// Opens the 640x480 window titled "Seventeen", the renderer, input and sound.
// Called once by StartRun. 0, or -1 with the cause logged and on
// standard error and all that was opened closed again; then no Shutdown follows.
int Start();

// Releases every image and sound, closes the window and the log. Returns 0.
// Called once by BattleGame::Run, after the frame loop.
int Shutdown();

// Pumps the window's messages: 0 while running, -1 once it is closed or a quit
// has arrived; while it is inactive, returns only once it is back or the run
// ends. Called by the frame loop at the top of every frame.
int ProcessMessage();

// The code of the off-screen back buffer for SetDrawTarget.
constexpr int kBackScreen = -2;

// Chooses where later draws go. Called once by StartRun after Start,
// with kBackScreen. Returns 0.
int SetDrawTarget(int screen);

// Clears the back buffer to black. Called by the frame loop every frame,
// before the scene's handler draws. Returns 0.
int Clear();

// Shows the back buffer at the display's next refresh (a sleeping wait where
// the renderer has no vertical sync). Called by the frame loop at the end of
// every frame. Returns 0.
int Present();

// ---- Images ----------------------------------------------------------------
// Image and sound handles are positive and never 100 (the game keeps 100 as
// its "no looping sound yet" mark); an image handle is never a sound's.

// Loads a whole PNG ("image\Title.png": a backslash separates the folders);
// flags is 0. A handle, or -1. Called by LoadImages at start-up.
int LoadImage(const char* path, int flags);

// Loads a PNG cut into count cells of cellWidth x cellHeight, across to a row,
// row by row from the top-left, into handles[0..count). 0, or -1 keeping no
// cell. Called by LoadImages at start-up for the sheets.
int LoadImageCells(const char* path, int count, int across, int down, int cellWidth,
                   int cellHeight, int* handles, int flags);

// Draws an image at its own size, top-left at (x, y), clipped to the window;
// transparent 1 blends by alpha, or leaves black out where there is no alpha.
// 0, or -1 for a handle that is no loaded image. Called by DrawSprite and
// DrawScrolling.
int DrawImage(int x, int y, int handle, int transparent);

// Draws an image scaled to fill x1 <= x < x2, y1 <= y < y2; otherwise as
// DrawImage. Called by DrawSpriteStretched (the chip counts' digits).
int DrawImageStretched(int x1, int y1, int x2, int y2, int handle, int transparent);

// ---- Sounds ----------------------------------------------------------------

// How PlaySound plays: once (returning at once), or looping until stopped.
constexpr int kPlayOnce = 1;
constexpr int kPlayLooping = 3;

// Loads a WAV with `copies` copies, so that as many plays overlap; option is
// -1. A handle, or -1; with no audio device it loads and stays silent.
// Called by LoadSounds at start-up.
int LoadSound(const char* path, int copies, int option);

// Plays the sound's next copy in turn, restarting it if fromStart is 1.
// 0, or -1 for a handle that is no loaded sound. Called by PlayEffect and PlayLoop.
int PlaySound(int handle, int playType, int fromStart);

// Stops every copy of the sound. 0, or -1 for a handle that is no loaded
// sound. Called by the game's StopSound and by PlayLoop.
int StopSound(int handle);

// ---- Input, time and chance ------------------------------------------------

// Keys by the PC keyboard's set-1 scan codes; an extended key (an arrow) adds 128.
constexpr int kKeyEscape = 1;
constexpr int kKeyEnter = 28;
constexpr int kKeyZ = 44;
constexpr int kKeyUp = 200;
constexpr int kKeyLeft = 203;
constexpr int kKeyRight = 205;
constexpr int kKeyDown = 208;

// 1 while the key is held as the last ProcessMessage or Wait saw it, else 0;
// a lost focus lets every key go. Called by the frame loop (Escape) and by the
// scene handlers, the exchange and the stake choice.
int KeyDown(int scanCode);

// Input type: the first pad together with the keyboard.
constexpr int kInputPad1AndKeyboard = 0x1001;
// Bit of InputState: Z on the keyboard or the first pad's first button.
constexpr int kInputButton1 = 0x10;

// The bits of the held pad buttons and their keyboard equivalents; a pad may
// come and go while the game runs. Called by the title scene every frame.
int InputState(int inputType);

// Milliseconds since some fixed moment. The game itself does not call it.
int Milliseconds();

// Blocks for ms milliseconds while serving the window; time with the window
// inactive does not count. 0, or -1 as soon as the program is ending. Called by
// the scene handlers, the exchange and the stake choice after a key or exchange.
int Wait(int ms);

// A uniform random integer from 0 to n inclusive (MT19937, seeded per start).
// Called by CardTable::Shuffle.
int Random(int n);

// ---- Messages --------------------------------------------------------------

// A modal box with the UTF-8 text, the caption and one OK button, returning
// when closed (with no display, the text goes to standard error and the log).
// Called by the loaders on a failed file and by the settlement for a category
// without points. Returns 0.
int ShowMessageBox(const char* text, const char* caption);

}  // namespace kit

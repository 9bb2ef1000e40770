// The scripted kit's controls: a virtual clock, held keys on that clock,
// scripted random values, loads that fail, and a record of what the game did.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace script {

enum class Kind {
    Start, Shutdown, WindowMode, DrawTarget, Clear, Present,
    LoadImage, LoadCells, Draw, DrawStretched,
    LoadSound, Play, Stop, Wait, Box,
};

// One recorded kit call. a[] holds its integer arguments in call order
// (for Draw: x, y, handle, transparent; Play: handle, type, fromStart; Wait: ms).
struct Call {
    Kind kind;
    int a[6];
    int result;           // what the kit answered (-1: a failed load or a refused handle)
    std::string text;     // path, or message text
    std::string caption;  // message caption
    int timeMs;           // virtual time when called
    int frame;            // number of presents before this call
};

// Handles: images are issued 1, 2, ... 1000 (never 100; a load past that
// fails), sounds from 1001 on. A draw takes only an issued image handle, a play
// or a stop only an issued sound handle; anything else is refused with -1.

// Forgets everything: time 0, no keys, no calls, no handles issued, every load
// succeeds, random values from a fixed-seed generator.
void Reset();

// The key is held from fromMs (inclusive) to toMs (exclusive) on the clock.
void HoldKey(int scanCode, int fromMs, int toMs);
// The first pad's first button, likewise.
void HoldPadButton(int fromMs, int toMs);
// Drops every held-key interval.
void ReleaseAll();

// The next Random calls return these values first, in order.
void QueueRandom(const std::vector<int>& values);
void SeedRandom(unsigned seed);

// Loads of this path (as the game writes it) fail with -1.
void FailLoad(const std::string& path);
// Start fails with -1.
void FailStart();

// ProcessMessage reports the end once this many frames have been presented
// (or once the clock reaches quitAtMs); waits then return early.
void EndAfterFrames(int frames);
void QuitAtMs(int ms);

// Called at the end of every Present (after the frame count has grown).
void OnPresent(std::function<void()> hook);

int NowMs();
int FramesPresented();
const std::vector<Call>& Calls();
// Forgets the record so far (long runs check and drop it frame by frame).
void ClearCalls();

// Calls of one kind, in order.
std::vector<Call> CallsOf(Kind kind);

}  // namespace script

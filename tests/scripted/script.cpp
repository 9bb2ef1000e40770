// A kit without a window: every call is recorded on a virtual clock, keys are
// held by schedule, and random values can be scripted.
#include "tests/scripted/script.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <random>

#include "kit/kit.h"

namespace {

// Each Present moves the clock on by this much, so 60 frames add 1000020 us, which NowMs reads as
// 1000 ms.
constexpr int64_t kFrameUs = 16667;  // one frame at 60 Hz

// Images are numbered 1, 2, ... up to 1000, skipping 100; sounds from 1001 on.
// No handle of one kind is ever one of the other, as on the real kit.
constexpr int kFirstImageHandle = 1;
constexpr int kSkippedHandle = 100;
constexpr int kFirstSoundHandle = 1001;

// A hold of one key, or of the pad button when scanCode is -1, over a half-open range of virtual
// milliseconds.
struct Interval {
    int scanCode;  // -1 for the pad button
    int fromMs;
    int toMs;
};

// All of the scripted kit's state lives in one object, so Reset can replace it whole.
struct State {
    int64_t nowUs = 0;
    int frames = 0;
    // A value of -1 turns this limit off; quitAtMs works the same way.
    int endAfterFrames = -1;
    int quitAtMs = -1;
    bool failStart = false;
    int nextImage = kFirstImageHandle;
    int nextSound = kFirstSoundHandle;
    std::vector<Interval> held;
    std::deque<int> queuedRandom;
    // A fixed seed makes unscripted Random values repeat from run to run unless SeedRandom changes
    // it.
    std::mt19937 generator{12345};
    std::set<std::string> failing;
    std::vector<script::Call> calls;
    std::function<void()> onPresent;
};

// The function-local static exists before the first kit call from any test and is shared by all of
// them.
State& S() {
    static State state;
    return state;
}

// Truncates to whole milliseconds: 16667 us reads as 16 ms.
int NowMsOf(const State& s) { return static_cast<int>(s.nowUs / 1000); }

// The clock and the frame count only grow until Reset, so once either limit is reached it stays
// reached.
bool Ending(const State& s) {
    if (s.endAfterFrames >= 0 && s.frames >= s.endAfterFrames) return true;
    if (s.quitAtMs >= 0 && NowMsOf(s) >= s.quitAtMs) return true;
    return false;
}

// Records the call and the kit's answer to it, and gives that answer back.
int Record(script::Kind kind, std::initializer_list<int> args, int result, std::string text = {},
           std::string caption = {}) {
    State& s = S();
    script::Call call{kind, {0, 0, 0, 0, 0, 0}, result, std::move(text), std::move(caption),
                      NowMsOf(s), s.frames};
    // Arguments past the sixth are dropped, and unused slots stay 0.
    int i = 0;
    for (int v : args) {
        if (i < 6) call.a[i++] = v;
    }
    s.calls.push_back(std::move(call));
    return result;
}

bool Held(int scanCode) {
    const State& s = S();
    const int now = NowMsOf(s);
    for (const Interval& in : s.held) {
        // fromMs counts and toMs does not: a hold from 100 to 200 is down at 100 and 199 but up at
        // 200.
        if (in.scanCode == scanCode && in.fromMs <= now && now < in.toMs) return true;
    }
    return false;
}

bool IssuedImage(int handle) {
    // Handle 100 and any handle not yet issued are refused; after three image loads, handles 1 to
    // 3 pass and 4 does not.
    return handle >= kFirstImageHandle && handle != kSkippedHandle && handle < S().nextImage;
}
bool IssuedSound(int handle) { return handle >= kFirstSoundHandle && handle < S().nextSound; }

// Whether `count` more images get handles below the sounds' first.
bool RoomForImages(int count) {
    const int next = S().nextImage;
    // Worked case: with nextImage at 99 and count 3, last is 101, bumped to 102 because 100 is
    // skipped, which is below 1001, so there is room; with nextImage at 1000, one more fits and
    // two do not.
    int last = next + count - 1;
    if (next <= kSkippedHandle && kSkippedHandle <= last) ++last;
    return last < kFirstSoundHandle;
}

int IssueImage() {
    State& s = S();
    // 100 is stepped over at the moment it would be issued, which matches the bump in
    // RoomForImages.
    if (s.nextImage == kSkippedHandle) ++s.nextImage;
    return s.nextImage++;
}

int IssueSound() { return S().nextSound++; }

int Answer(bool ok) { return ok ? 0 : -1; }

}  // namespace

namespace script {

// Assigning a fresh State also drops the onPresent hook and puts back the generator's fixed seed.
void Reset() { S() = State{}; }

void HoldKey(int scanCode, int fromMs, int toMs) { S().held.push_back({scanCode, fromMs, toMs}); }
void HoldPadButton(int fromMs, int toMs) { S().held.push_back({-1, fromMs, toMs}); }
void ReleaseAll() { S().held.clear(); }

// Values are appended, so several calls queue up, in order, behind any values not yet used.
void QueueRandom(const std::vector<int>& values) {
    for (int v : values) S().queuedRandom.push_back(v);
}
void SeedRandom(unsigned seed) { S().generator.seed(seed); }

void FailLoad(const std::string& path) { S().failing.insert(path); }
void FailStart() { S().failStart = true; }

void EndAfterFrames(int frames) { S().endAfterFrames = frames; }
void QuitAtMs(int ms) { S().quitAtMs = ms; }
void OnPresent(std::function<void()> hook) { S().onPresent = std::move(hook); }

int NowMs() { return NowMsOf(S()); }
int FramesPresented() { return S().frames; }
const std::vector<Call>& Calls() { return S().calls; }
void ClearCalls() { S().calls.clear(); }

std::vector<Call> CallsOf(Kind kind) {
    std::vector<Call> out;
    for (const Call& c : S().calls) {
        if (c.kind == kind) out.push_back(c);
    }
    return out;
}

}  // namespace script

namespace kit {

using script::Kind;

int ChangeWindowMode(int windowed) { return Record(Kind::WindowMode, {windowed}, 0); }

int Start() { return Record(Kind::Start, {}, S().failStart ? -1 : 0); }

int Shutdown() { return Record(Kind::Shutdown, {}, 0); }

// Records nothing and only answers -1 once Ending holds.
int ProcessMessage() { return Ending(S()) ? -1 : 0; }

int SetDrawTarget(int screen) { return Record(Kind::DrawTarget, {screen}, 0); }

int Clear() { return Record(Kind::Clear, {}, 0); }

int Present() {
    // Recorded before the clock and frame count move, so this Call carries the time and frame
    // number from before the frame ends.
    Record(Kind::Present, {}, 0);
    State& s = S();
    s.nowUs += kFrameUs;
    ++s.frames;
    // The hook runs last, so it sees the new time and the grown frame count.
    if (s.onPresent) s.onPresent();
    return 0;
}

int LoadImage(const char* path, int flags) {
    // The failing path is matched exactly as the game passed it, backslashes included; a failed
    // load issues no handle.
    const bool ok = !S().failing.count(path) && RoomForImages(1);
    return Record(Kind::LoadImage, {flags}, ok ? IssueImage() : -1, path);
}

int LoadImageCells(const char* path, int count, int across, int down, int cellWidth,
                   int cellHeight, int* handles, int flags) {
    const bool ok = !S().failing.count(path) && RoomForImages(count);
    if (ok) {
        // The cells get consecutive handles, skipping 100; the result is 0 or -1, not a handle.
        for (int i = 0; i < count; ++i) handles[i] = IssueImage();
    }
    return Record(Kind::LoadCells, {count, across, down, cellWidth, cellHeight, flags}, Answer(ok),
                  path);
}

int DrawImage(int x, int y, int handle, int transparent) {
    return Record(Kind::Draw, {x, y, handle, transparent}, Answer(IssuedImage(handle)));
}

int DrawImageStretched(int x1, int y1, int x2, int y2, int handle, int transparent) {
    return Record(Kind::DrawStretched, {x1, y1, x2, y2, handle, transparent},
                  Answer(IssuedImage(handle)));
}

int LoadSound(const char* path, int copies, int option) {
    // Sound handles have no upper limit, so only a scripted failure refuses a load.
    const bool ok = !S().failing.count(path);
    return Record(Kind::LoadSound, {copies, option}, ok ? IssueSound() : -1, path);
}

int PlaySound(int handle, int playType, int fromStart) {
    return Record(Kind::Play, {handle, playType, fromStart}, Answer(IssuedSound(handle)));
}

int StopSound(int handle) { return Record(Kind::Stop, {handle}, Answer(IssuedSound(handle))); }

int KeyDown(int scanCode) { return Held(scanCode) ? 1 : 0; }

int InputState(int inputType) {
    if (inputType != kInputPad1AndKeyboard) return 0;
    // Only the combined pad-and-keyboard type reports input, and either Z or the pad button counts
    // as button 1.
    return (Held(kKeyZ) || Held(-1)) ? kInputButton1 : 0;
}

int Milliseconds() { return NowMsOf(S()); }

int Wait(int ms) {
    State& s = S();
    // Once ending, a wait returns at once without moving the clock.
    if (Ending(s)) return Record(Kind::Wait, {ms}, -1);
    const int64_t end = s.nowUs + static_cast<int64_t>(ms) * 1000;
    const int64_t quitUs = s.quitAtMs * int64_t{1000};
    // Example: at 900 ms with quitAtMs 1000, Wait(200) would end at 1100 ms, so the clock stops at
    // 1000 ms and the wait returns -1.
    const bool quitsDuring = s.quitAtMs >= 0 && quitUs < end;
    Record(Kind::Wait, {ms}, quitsDuring ? -1 : 0);
    s.nowUs = quitsDuring ? std::max(s.nowUs, quitUs) : end;
    return quitsDuring ? -1 : 0;
}

int Random(int n) {
    State& s = S();
    // Queued values are handed out as they are, without being checked against n.
    if (!s.queuedRandom.empty()) {
        const int v = s.queuedRandom.front();
        s.queuedRandom.pop_front();
        return v;
    }
    // Both bounds are inclusive, so n = 6 gives 0 to 6.
    return std::uniform_int_distribution<int>(0, n)(s.generator);
}

int ShowMessageBox(const char* text, const char* caption) {
    // Records the text and caption, shows nothing, and always answers 0.
    return Record(Kind::Box, {}, 0, text, caption);
}

}  // namespace kit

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

constexpr int64_t kFrameUs = 16667;  // one frame at 60 Hz

struct Interval {
    int scanCode;  // -1 for the pad button
    int fromMs;
    int toMs;
};

struct State {
    int64_t nowUs = 0;
    int frames = 0;
    int endAfterFrames = -1;
    int quitAtMs = -1;
    bool failStart = false;
    int nextHandle = 1;
    std::vector<Interval> held;
    std::deque<int> queuedRandom;
    std::mt19937 generator{12345};
    std::set<std::string> failing;
    std::vector<script::Call> calls;
    std::function<void()> onPresent;
};

State& S() {
    static State state;
    return state;
}

int NowMsOf(const State& s) { return static_cast<int>(s.nowUs / 1000); }

bool Ending(const State& s) {
    if (s.endAfterFrames >= 0 && s.frames >= s.endAfterFrames) return true;
    if (s.quitAtMs >= 0 && NowMsOf(s) >= s.quitAtMs) return true;
    return false;
}

void Record(script::Kind kind, std::initializer_list<int> args, std::string text = {},
            std::string caption = {}) {
    State& s = S();
    script::Call call{kind, {0, 0, 0, 0, 0, 0}, std::move(text), std::move(caption),
                      NowMsOf(s), s.frames};
    int i = 0;
    for (int v : args) {
        if (i < 6) call.a[i++] = v;
    }
    s.calls.push_back(std::move(call));
}

bool Held(int scanCode) {
    const State& s = S();
    const int now = NowMsOf(s);
    for (const Interval& in : s.held) {
        if (in.scanCode == scanCode && in.fromMs <= now && now < in.toMs) return true;
    }
    return false;
}

bool ValidHandle(int handle) { return handle > 0 && handle != 100 && handle < S().nextHandle; }

int IssueHandle() {
    State& s = S();
    if (s.nextHandle == 100) ++s.nextHandle;
    return s.nextHandle++;
}

}  // namespace

namespace script {

void Reset() { S() = State{}; }

void HoldKey(int scanCode, int fromMs, int toMs) { S().held.push_back({scanCode, fromMs, toMs}); }
void HoldPadButton(int fromMs, int toMs) { S().held.push_back({-1, fromMs, toMs}); }
void ReleaseAll() { S().held.clear(); }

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

int ChangeWindowMode(int windowed) {
    Record(Kind::WindowMode, {windowed});
    return 0;
}

int Start() {
    Record(Kind::Start, {});
    return S().failStart ? -1 : 0;
}

int Shutdown() {
    Record(Kind::Shutdown, {});
    return 0;
}

int ProcessMessage() { return Ending(S()) ? -1 : 0; }

int SetDrawTarget(int screen) {
    Record(Kind::DrawTarget, {screen});
    return 0;
}

int Clear() {
    Record(Kind::Clear, {});
    return 0;
}

int Present() {
    Record(Kind::Present, {});
    State& s = S();
    s.nowUs += kFrameUs;
    ++s.frames;
    if (s.onPresent) s.onPresent();
    return 0;
}

int LoadImage(const char* path, int flags) {
    Record(Kind::LoadImage, {flags}, path);
    if (S().failing.count(path)) return -1;
    return IssueHandle();
}

int LoadImageCells(const char* path, int count, int across, int down, int cellWidth,
                   int cellHeight, int* handles, int flags) {
    Record(Kind::LoadCells, {count, across, down, cellWidth, cellHeight, flags}, path);
    if (S().failing.count(path)) return -1;
    for (int i = 0; i < count; ++i) handles[i] = IssueHandle();
    return 0;
}

int DrawImage(int x, int y, int handle, int transparent) {
    Record(Kind::Draw, {x, y, handle, transparent});
    return ValidHandle(handle) ? 0 : -1;
}

int DrawImageStretched(int x1, int y1, int x2, int y2, int handle, int transparent) {
    Record(Kind::DrawStretched, {x1, y1, x2, y2, handle, transparent});
    return ValidHandle(handle) ? 0 : -1;
}

int LoadSound(const char* path, int copies, int option) {
    Record(Kind::LoadSound, {copies, option}, path);
    if (S().failing.count(path)) return -1;
    return IssueHandle();
}

int PlaySound(int handle, int playType, int fromStart) {
    Record(Kind::Play, {handle, playType, fromStart});
    return ValidHandle(handle) ? 0 : -1;
}

int StopSound(int handle) {
    Record(Kind::Stop, {handle});
    return ValidHandle(handle) ? 0 : -1;
}

int KeyDown(int scanCode) { return Held(scanCode) ? 1 : 0; }

int InputState(int inputType) {
    if (inputType != kInputPad1AndKeyboard) return 0;
    return (Held(kKeyZ) || Held(-1)) ? kInputButton1 : 0;
}

int Milliseconds() { return NowMsOf(S()); }

int Wait(int ms) {
    Record(Kind::Wait, {ms});
    State& s = S();
    if (Ending(s)) return -1;
    const int64_t end = s.nowUs + static_cast<int64_t>(ms) * 1000;
    if (s.quitAtMs >= 0 && s.quitAtMs * int64_t{1000} < end) {
        s.nowUs = std::max<int64_t>(s.nowUs, s.quitAtMs * int64_t{1000});
        return -1;
    }
    s.nowUs = end;
    return 0;
}

int Random(int n) {
    State& s = S();
    if (!s.queuedRandom.empty()) {
        const int v = s.queuedRandom.front();
        s.queuedRandom.pop_front();
        return v;
    }
    return std::uniform_int_distribution<int>(0, n)(s.generator);
}

int ShowMessageBox(const char* text, const char* caption) {
    Record(Kind::Box, {}, text, caption);
    return 0;
}

}  // namespace kit

// The frame: clear, record the draws, render and show them at Present, paced
// to the display, and skip frames that repeat the one on screen.
#include "kit/sdl/frame.h"

#include <algorithm>
#include <array>
#include <vector>

#include "kit/kit.h"
#include "kit/sdl/common.h"
#include "kit/sdl/images.h"
#include "kit/sdl/probe.h"

namespace kit::sdl {
namespace {

// More draws than this in one frame are rendered at once, and such a frame is
// never taken for a repeat.
constexpr int kMaxDraws = 512;

using DrawList = std::array<DrawCommand, kMaxDraws>;

bool SameDraw(const DrawCommand& a, const DrawCommand& b) {
    return a.handle == b.handle && a.transparent == b.transparent && a.target.x == b.target.x &&
           a.target.y == b.target.y && a.target.w == b.target.w && a.target.h == b.target.h;
}

SDL_Renderer* renderer = nullptr;
bool hasVsync = false;
Uint64 framePeriod = 0;   // performance-counter ticks per display refresh
Uint64 nextDeadline = 0;  // when the next refresh is due
bool pacing = true;       // off only for tests and benchmarks

DrawList drawing;  // the frame being built, since the last Clear
int drawingCount = 0;
bool overflowed = false;  // too many draws: this frame is rendered as it goes
DrawList shown;           // the frame on screen
int shownCount = 0;
bool mustRender = true;  // the screen needs a fresh picture whatever the draws

long framesRendered = 0;
bool keepPixels = false;
std::vector<std::uint32_t> keptPixels;
bool pixelsKept = false;

// Sleeps (never spins) until the next refresh is due, then sets the one after.
void WaitForRefresh() {
    if (!pacing) return;
    Uint64 now = SDL_GetPerformanceCounter();
    if (nextDeadline > now) {
        SDL_Delay(static_cast<Uint32>((nextDeadline - now) * 1000 / SDL_GetPerformanceFrequency()));
    }
    nextDeadline += framePeriod;
    // A frame that ran late starts a new cadence instead of rushing to catch up.
    if (nextDeadline < now) nextDeadline = now + framePeriod;
}

void RenderFrom(const DrawList& list, int count) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (int i = 0; i < count; ++i) RenderImage(list[i]);
}

void KeepPixels() {
    pixelsKept = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA8888, keptPixels.data(),
                                      kScreenWidth * 4) == 0;
}

bool RepeatsShownFrame() {
    return !mustRender && !overflowed && drawingCount == shownCount &&
           std::equal(drawing.begin(), drawing.begin() + drawingCount, shown.begin(), SameDraw);
}

}  // namespace

void StartFrames(SDL_Renderer* frameRenderer, bool vsync, int refreshHz) {
    renderer = frameRenderer;
    hasVsync = vsync;
    framePeriod = SDL_GetPerformanceFrequency() / static_cast<Uint64>(refreshHz > 0 ? refreshHz : 60);
    nextDeadline = 0;
    drawingCount = 0;
    shownCount = 0;
    overflowed = false;
    mustRender = true;
    framesRendered = 0;
    pixelsKept = false;
}

void StopFrames() {
    renderer = nullptr;
    drawingCount = 0;
    shownCount = 0;
    pixelsKept = false;
}

void RecordDraw(const DrawCommand& draw) {
    if (overflowed) {
        RenderImage(draw);
        return;
    }
    if (drawingCount == kMaxDraws) {
        overflowed = true;
        RenderFrom(drawing, drawingCount);
        RenderImage(draw);
        return;
    }
    drawing[drawingCount++] = draw;
}

void ScreenChanged() { mustRender = true; }

long FramesRendered() { return framesRendered; }

void PaceFrames(bool on) { pacing = on; }

void KeepFramePixels(bool keep) {
    keepPixels = keep;
    if (keep) keptPixels.resize(kScreenWidth * kScreenHeight);
    pixelsKept = false;
}

std::uint32_t FramePixel(int x, int y) {
    if (!pixelsKept || x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return 0;
    return keptPixels[static_cast<size_t>(y) * kScreenWidth + x];
}

}  // namespace kit::sdl

namespace kit {

int SetDrawTarget(int) {
    // The back buffer is the only target the kit draws to.
    return 0;
}

int Clear() {
    sdl::drawingCount = 0;
    sdl::overflowed = false;
    return 0;
}

int Present() {
    using namespace sdl;
    if (renderer == nullptr) return 0;
    if (RepeatsShownFrame()) {
        // The screen already shows this picture: only keep the frame's pace.
        WaitForRefresh();
        return 0;
    }
    if (!overflowed) RenderFrom(drawing, drawingCount);
    if (keepPixels) KeepPixels();
    if (!hasVsync) WaitForRefresh();
    SDL_RenderPresent(renderer);
    if (hasVsync) nextDeadline = SDL_GetPerformanceCounter() + framePeriod;
    ++framesRendered;
    if (overflowed) {
        // What was drawn is no longer listed; the next frame starts afresh.
        drawingCount = 0;
        overflowed = false;
        mustRender = true;
    } else {
        std::copy_n(drawing.begin(), drawingCount, shown.begin());
        shownCount = drawingCount;
        mustRender = false;
    }
    return 0;
}

}  // namespace kit

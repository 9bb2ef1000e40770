// Start-up and shut-down of the SDL kit: the window, its renderer, input and
// sound; and the clock and the random numbers that go with a start.
#include <SDL.h>

#include <ctime>
#include <random>

#include "kit/kit.h"
#include "kit/sdl/common.h"
#include "kit/sdl/frame.h"
#include "kit/sdl/images.h"
#include "kit/sdl/input.h"
#include "kit/sdl/log.h"
#include "kit/sdl/session.h"
#include "kit/sdl/sounds.h"

namespace kit::sdl {
namespace {

constexpr int kUnknownRefreshHz = 60;

bool windowed = true;
SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
bool videoStarted = false;
std::mt19937 chance;

// Accelerated with vertical sync where the machine has it, else software.
SDL_Renderer* CreateRenderer(bool& vsync) {
    SDL_Renderer* created =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (created == nullptr) {
        Log("no accelerated renderer (%s), drawing in software", SDL_GetError());
        created = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (created == nullptr) return nullptr;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(created, &info) != 0) info.name = "unknown";
    // SDL's software renderer may claim vertical sync that nothing waits for.
    vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    Log("renderer: %s, %s", info.name, vsync ? "synchronised to the display" : "paced by the kit");
    return created;
}

int RefreshRate() {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        return mode.refresh_rate;
    }
    return kUnknownRefreshHz;
}

void SeedChance() {
    std::random_device device;
    std::seed_seq seed{device(), static_cast<unsigned>(std::time(nullptr)),
                       static_cast<unsigned>(SDL_GetPerformanceCounter())};
    chance.seed(seed);
}

// Without a display SDL falls back to a driver that draws into memory only,
// and the game would run unseen with no way to end it. Such a driver is taken
// only when SDL_VIDEODRIVER names it (the kit's own tests do).
bool ShowsNothing(const char* driver) {
    if (driver == nullptr) return true;
    if (SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0) return false;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return asked == nullptr || SDL_strstr(asked, driver) == nullptr;
}

void CloseEverything() {
    StopInput();
    CloseAudio();
    FreeImages();
    StopFrames();
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    renderer = nullptr;
    window = nullptr;
    SDL_Quit();
    videoStarted = false;
}

int FailStart(const char* what) {
    Complain("start-up failed: %s: %s", what, SDL_GetError());
    CloseEverything();
    CloseLog();
    return -1;
}

}  // namespace

SDL_Window* TheWindow() { return window; }
SDL_Renderer* TheRenderer() { return renderer; }

}  // namespace kit::sdl

namespace kit {

int ChangeWindowMode(int windowed) {
    sdl::windowed = windowed != 0;
    return 0;
}

int Start() {
    using namespace sdl;
    if (videoStarted) return 0;
    OpenLog();
    Log("Seventeen starting");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return FailStart("no video");
    videoStarted = true;
    Log("video: %s", SDL_GetCurrentVideoDriver());
    if (ShowsNothing(SDL_GetCurrentVideoDriver())) {
        SDL_SetError("no display to show a window on");
        return FailStart("no display");
    }
    window = SDL_CreateWindow("Seventeen", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              kScreenWidth, kScreenHeight,
                              windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (window == nullptr) return FailStart("no window");
    bool vsync = false;
    renderer = CreateRenderer(vsync);
    if (renderer == nullptr) return FailStart("no renderer");
    // The table keeps its 640x480 layout whatever size the window takes.
    SDL_RenderSetLogicalSize(renderer, kScreenWidth, kScreenHeight);
    StartFrames(renderer, vsync, RefreshRate());
    StartInput();
    OpenAudio();
    SeedChance();
    Log("started");
    return 0;
}

int Shutdown() {
    using namespace sdl;
    if (!videoStarted) return 0;
    CloseEverything();
    Log("shut down");
    CloseLog();
    return 0;
}

int Milliseconds() { return static_cast<int>(SDL_GetTicks()); }

int Random(int n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n)(sdl::chance);
}

}  // namespace kit

// Once the first frames have run, the game and the kit allocate nothing with
// operator new: 10,000 frames of play through every scene on the SDL kit with
// the game's art, keys pushed as SDL events, under a counting operator new.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "game/battle_game.h"
#include "game/codes.h"
#include "kit/kit.h"
#include "kit/sdl/probe.h"
#include "tests/kit/game_folder.h"
#include "tests/kit/kit_fixture.h"

namespace {

// Counted on the test's own thread only, and only while a frame runs.
thread_local bool counting = false;
long allocations = 0;

void* Allocate(std::size_t size, std::size_t alignment) {
    if (counting) ++allocations;
    if (size == 0) size = 1;
    if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
    void* memory = Allocate(size, alignment);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size, 0); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) {
    return AllocateOrThrow(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return AllocateOrThrow(size, static_cast<std::size_t>(a));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

constexpr int kFrames = 10000;
constexpr int kWarmUpFrames = 10;
constexpr int kFirstPress = 50;
// Longer than any wait a key leads to, so each press lands in a settled scene.
constexpr int kFramesBetweenPresses = 350;

// A whole match and the way back to the menu: title, menu, then in each of
// the four deals a card chosen and exchanged, the stake raised and confirmed,
// the showdown left; then the result screen left.
constexpr SDL_Scancode kDealKeys[] = {SDL_SCANCODE_RIGHT, SDL_SCANCODE_Z,      SDL_SCANCODE_RETURN,
                                      SDL_SCANCODE_UP,    SDL_SCANCODE_RETURN, SDL_SCANCODE_RETURN};
constexpr int kDealKeyCount = sizeof kDealKeys / sizeof kDealKeys[0];
constexpr int kMatchPresses = 2 + 4 * kDealKeyCount + 1;

SDL_Scancode PressNumber(int press) {
    int step = press % kMatchPresses;
    if (step == 0) return SDL_SCANCODE_Z;
    if (step == 1 || step == kMatchPresses - 1) return SDL_SCANCODE_RETURN;
    return kDealKeys[(step - 2) % kDealKeyCount];
}

using FrameLoopAllocation = kittest::InFreshFolder;

TEST_F(FrameLoopAllocation, NoOperatorNewOnceTheFirstFramesHaveRun) {
    std::string why;
    ASSERT_TRUE(kittest::CopyArtHere(why)) << why;

    kit::sdl::PaceFrames(false);
    BattleGame* game = new BattleGame;
    ASSERT_TRUE(StartRun(*game, 1));

    bool sceneSeen[SceneResult + 1] = {};
    int framesRun = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        bool press = frame >= kFirstPress && (frame - kFirstPress) % kFramesBetweenPresses == 0;
        SDL_Scancode key = PressNumber((frame - kFirstPress) / kFramesBetweenPresses);
        if (press) kittest::PushKey(key, true);  // held for exactly this frame
        counting = frame >= kWarmUpFrames;
        const bool running = RunFrame(*game);
        counting = false;
        if (!running) break;
        ++framesRun;
        if (press) kittest::PushKey(key, false);
        if (game->scene >= SceneTitle && game->scene <= SceneResult) sceneSeen[game->scene] = true;
    }
    long rendered = kit::sdl::FramesRendered();

    delete game;
    kit::Shutdown();
    kit::sdl::PaceFrames(true);
    const std::string log = kittest::ReadLog(folder_);

    EXPECT_EQ(framesRun, kFrames) << "the game ended early";
    EXPECT_EQ(allocations, 0) << "operator new calls in the frame loop";
    EXPECT_EQ(log.find("not loaded"), std::string::npos) << log;
    for (int scene = SceneTitle; scene <= SceneResult; ++scene) {
        EXPECT_TRUE(sceneSeen[scene]) << "scene " << scene << " never played";
    }
    EXPECT_GT(rendered, kMatchPresses) << "the play changed the picture";
}

}  // namespace

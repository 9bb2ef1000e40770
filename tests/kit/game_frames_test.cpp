// The game's own frames on the SDL kit: a frame that shows something new is
// rendered, a frame that repeats the picture on screen is not.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/battle_game.h"
#include "game/codes.h"
#include "kit/kit.h"
#include "kit/sdl/probe.h"
#include "tests/kit/game_folder.h"
#include "tests/kit/kit_fixture.h"

namespace kittest {
namespace {

// A digest of what a rectangle of the last rendered frame shows.
std::uint64_t Picture(int x, int y, int w, int h) {
    std::uint64_t digest = 1469598103934665603ull;
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) digest = (digest ^ kit::sdl::FramePixel(col, row)) * 1099511628211ull;
    }
    return digest;
}

// The game started on the kit with its art, dealt and at the player's exchange.
class GameFramesTest : public InFreshFolder {
protected:
    void SetUp() override {
        InFreshFolder::SetUp();
        std::string why;
        ASSERT_TRUE(CopyArtHere(why)) << why;
        kit::sdl::PaceFrames(false);
        kit::sdl::KeepFramePixels(true);
        ASSERT_TRUE(StartRun(game_, 1));
        game_.table.Shuffle();
        game_.table.Deal();
        game_.SetScene(SceneExchange);
    }
    void TearDown() override {
        kit::Shutdown();
        kit::sdl::PaceFrames(true);
        InFreshFolder::TearDown();
    }

    // One frame of the game's loop; true when the kit rendered it.
    bool Frame() {
        const long before = kit::sdl::FramesRendered();
        EXPECT_TRUE(RunFrame(game_)) << "the game ended";
        return kit::sdl::FramesRendered() > before;
    }

    // A frame with the key held, let go before the next.
    bool FrameWithKey(SDL_Scancode key) {
        PushKey(key, true);
        const bool rendered = Frame();
        PushKey(key, false);
        return rendered;
    }

    BattleGame game_;
};

TEST_F(GameFramesTest, EveryChangeOnTheTableIsRenderedAndAStillTableIsNot) {
    EXPECT_TRUE(Frame()) << "the first frame";
    EXPECT_FALSE(Frame()) << "nothing moved";

    // The cursor moves and the chosen sign shows in the frame of the key.
    const std::uint64_t underCursor = Picture(160, 350, 80, 100);
    EXPECT_TRUE(FrameWithKey(SDL_SCANCODE_RIGHT)) << "a moved cursor";
    EXPECT_NE(Picture(160, 350, 80, 100), underCursor);
    EXPECT_FALSE(Frame());
    EXPECT_TRUE(FrameWithKey(SDL_SCANCODE_Z)) << "a chosen card";
    EXPECT_FALSE(Frame());

    // The exchanged card shows from the next frame, the computer's turn.
    const std::uint64_t chosenCard = Picture(160, 350, 80, 100);
    FrameWithKey(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(Frame()) << "a new card";
    EXPECT_NE(Picture(160, 350, 80, 100), chosenCard);
    ASSERT_EQ(game_.scene, SceneStake);

    // The stake scene moves the indicator; once still, nothing is rendered.
    EXPECT_TRUE(Frame()) << "the stake scene";
    Frame();  // the computer's stake shows from the scene's second frame
    EXPECT_FALSE(Frame());

    // A stepped stake shows from the frame after the step.
    const std::uint64_t stake = Picture(171, 287, 61, 45);
    FrameWithKey(SDL_SCANCODE_UP);
    EXPECT_TRUE(Frame()) << "a stepped stake";
    EXPECT_NE(Picture(171, 287, 61, 45), stake);
    EXPECT_FALSE(Frame());
}

TEST_F(GameFramesTest, AnExposedWindowIsRenderedThoughTheTableIsStill) {
    Frame();
    ASSERT_FALSE(Frame());
    PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Frame());
}

}  // namespace
}  // namespace kittest

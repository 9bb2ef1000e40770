// Sprite frame cycles, scrolling, and the sound table's plays.
#include "game/sprites.h"

#include <vector>

#include "kit/kit.h"
#include "tests/game/game_fixture.h"

using script::Kind;

namespace {

// Sprite 7 holds five images loaded one after another, so each frame of its cycle can be told
// apart in the draw record.
class SpritesTest : public GameTest {
protected:
    // Five distinct images in one sprite, as an animated sprite would hold.
    int frames[5];
    // Loading and setting may leave calls behind; clearing last means each test sees only its own
    // draws and plays.
    void SetUp() override {
        GameTest::SetUp();
        for (int& f : frames) f = kit::LoadImage("image\\frame.png", 0);
        SetSpriteFrames(frames, 7);
        script::ClearCalls();
    }
    // Sounds are numbered from 1001 upward, apart from images, so each call gives a new handle.
    static int IssuedSound() { return kit::LoadSound("sounds\\sound.wav", 3, -1); }
    // Takes one argument from every recorded call of a kind: the handle is index 2 of a point
    // draw, index 4 of a stretched one.
    static std::vector<int> HandlesDrawn(Kind kind, int handleArg) {
        std::vector<int> out;
        for (const script::Call& c : script::CallsOf(kind)) out.push_back(c.a[handleArg]);
        return out;
    }
};

TEST_F(SpritesTest, PointDrawsWalkATwentySixStepCycle) {
    for (int i = 0; i < 27; ++i) DrawSprite(3, 4, 7);
    std::vector<int> expected;
    // Frame 0 is drawn six times and each other frame five, 6 + 4 × 5 = 26 draws to the cycle, so
    // the 27th starts again at frame 0.
    for (int frame = 0; frame < 5; ++frame) {
        for (int k = 0; k < (frame == 0 ? 6 : 5); ++k) expected.push_back(frames[frame]);
    }
    expected.push_back(frames[0]);
    EXPECT_EQ(HandlesDrawn(Kind::Draw, 2), expected);
    const script::Call first = script::CallsOf(Kind::Draw).at(0);
    EXPECT_EQ(first.a[0], 3);
    EXPECT_EQ(first.a[1], 4);
    EXPECT_EQ(first.a[3], 1);  // transparent
}

// A stretched draw moves one frame per call, so six calls run through the five frames and come
// back to the first.
TEST_F(SpritesTest, StretchedDrawsWalkAFiveStepCycle) {
    for (int i = 0; i < 6; ++i) DrawSpriteStretched(1, 2, 33, 49, 7);
    EXPECT_EQ(HandlesDrawn(Kind::DrawStretched, 4),
              (std::vector<int>{frames[0], frames[1], frames[2], frames[3], frames[4], frames[0]}));
    const script::Call first = script::CallsOf(Kind::DrawStretched).at(0);
    EXPECT_EQ((std::vector<int>{first.a[0], first.a[1], first.a[2], first.a[3], first.a[5]}),
              (std::vector<int>{1, 2, 33, 49, 1}));
}

// Eight draws first move the counter off zero, so the reset to 0 is seen; all five frame slots
// then hold 42.
TEST_F(SpritesTest, SettingASpriteRestartsItsCycleAndFillsEveryFrame) {
    for (int i = 0; i < 8; ++i) DrawSprite(0, 0, 7);
    SetSprite(42, 7);
    EXPECT_EQ(sprites[7].counter, 0);
    for (int f = 0; f < 5; ++f) EXPECT_EQ(sprites[7].frame[f], 42);
}

TEST_F(SpritesTest, EachDrawStepsItsOwnSpriteOnly) {
    DrawSprite(0, 0, 7);
    DrawSprite(0, 0, 7);
    EXPECT_EQ(sprites[7].counter, 2);
    EXPECT_EQ(sprites[8].counter, 0);
}

// Sprite 9 was never filled, so its frame holds 0, a handle the kit never issues; the draw is
// still made and refused, and the counter moves on.
TEST_F(SpritesTest, AnEmptySpriteDrawsNothingButStillSteps) {
    DrawSprite(0, 0, 9);
    const script::Call draw = script::CallsOf(Kind::Draw).at(0);
    EXPECT_EQ(draw.a[2], 0);
    EXPECT_EQ(draw.result, -1);  // refused by the kit
    EXPECT_EQ(sprites[9].counter, 1);
}

// Seven point draws leave sprite 7 at 7, past the five stretched steps, so the stretched draw
// shows nothing and puts the counter back to 0.
TEST_F(SpritesTest, StretchedDrawOfACounterPastItsCycleDrawsNothing) {
    for (int i = 0; i < 7; ++i) DrawSprite(0, 0, 7);  // counter 7
    const size_t mark = Mark();
    DrawSpriteStretched(0, 0, 10, 10, 7);
    EXPECT_TRUE(DrawsSince(mark).empty());
    EXPECT_EQ(sprites[7].counter, 0);
}

// Each scrolling draw moves one shared x a place left whatever the id, so the id 8 call sits at
// -1; after -639 the next draw is back at 0.
TEST_F(SpritesTest, ScrollingSharesOneOffsetThatWrapsAfterTheWindowsWidth) {
    std::vector<int> xs;
    for (int i = 0; i < 641; ++i) DrawScrolling(i == 1 ? 8 : 7);
    for (const script::Call& c : script::CallsOf(Kind::Draw)) xs.push_back(c.a[0]);
    EXPECT_EQ(xs[0], 0);
    EXPECT_EQ(xs[1], -1);  // another id takes the next place
    EXPECT_EQ(xs[639], -639);
    EXPECT_EQ(xs[640], 0);
    EXPECT_EQ(script::CallsOf(Kind::Draw).at(0).a[2], frames[0]);
    EXPECT_EQ(sprites[7].counter, 0);
}

TEST_F(SpritesTest, EffectsPlayOnceFromTheStart) {
    const int cursor = IssuedSound();
    SetSound(cursor, SoundCursor);
    PlayEffect(SoundCursor);
    const script::Call play = script::CallsOf(Kind::Play).at(0);
    EXPECT_EQ((std::vector<int>{play.a[0], play.a[1], play.a[2]}),
              (std::vector<int>{cursor, kit::kPlayOnce, 1}));
    EXPECT_EQ(play.result, 0);
}

// PlayLoop answers 1 when it stops loopSound and loops the slot's sound, 0 when that sound already
// loops; loopSound then holds the handle now looping.
TEST_F(SpritesTest, LoopSwitchesOnlyToANewSound) {
    const int first = IssuedSound();
    const int second = IssuedSound();
    SetSound(first, 0);
    SetSound(second, 1);
    EXPECT_EQ(PlayLoop(0), 1);  // the first call always switches
    EXPECT_EQ(PlayLoop(0), 0);  // already looping: left alone
    EXPECT_EQ(PlayLoop(1), 1);
    std::vector<std::vector<int>> calls;
    for (const script::Call& c : script::Calls()) {
        if (c.kind == Kind::Play) calls.push_back({1, c.a[0], c.a[1], c.a[2], c.result});
        if (c.kind == Kind::Stop) calls.push_back({0, c.a[0], c.result});
    }
    // The first stop is of 100, no sound: the kit refuses it.
    EXPECT_EQ(calls, (std::vector<std::vector<int>>{{0, 100, -1},
                                                    {1, first, kit::kPlayLooping, 1, 0},
                                                    {0, first, 0},
                                                    {1, second, kit::kPlayLooping, 1, 0}}));
    EXPECT_EQ(loopSound, second);
}

TEST_F(SpritesTest, StopSoundPassesTheHandleStraightOn) {
    const int handle = IssuedSound();
    StopSound(handle);
    const script::Call stop = script::CallsOf(Kind::Stop).at(0);
    EXPECT_EQ(stop.a[0], handle);
    EXPECT_EQ(stop.result, 0);
}

}  // namespace

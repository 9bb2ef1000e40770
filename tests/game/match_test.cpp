// Whole matches played by key schedules, checked frame by frame.
#include <functional>
#include <vector>

#include "game/battle_game.h"
#include "game/codes.h"
#include "kit/kit.h"
#include "tests/game/table_fixture.h"

using script::Kind;

namespace {

// The game's state as the next frame will find it.
struct FrameState {
    int scene;
    int dealCount;
    int turn;
    int settled;
    int playerChips;
    int computerChips;
};

class MatchTest : public GameTest {
protected:
    BattleGame game;
    std::vector<FrameState> after;    // after[f]: the state once frame f was presented
    std::function<void()> driver;     // picks the keys of the next frame

    // Runs the game from its start with Z down in the first frame.
    void Play(int maxFrames) {
        Tap(kit::kKeyZ);
        script::EndAfterFrames(maxFrames);
        script::OnPresent([this] {
            after.push_back({game.scene, game.dealCount, game.turn, game.settled,
                             game.table.playerChips, game.table.computerChips});
            if (driver) driver();
        });
        game.Run(1);
    }

    static void Hold(int key, int ms) { script::HoldKey(key, script::NowMs(), script::NowMs() + ms); }
    void End() { script::QuitAtMs(script::NowMs()); }

    // The scene that ran in frame f.
    int SceneOf(int f) const { return f == 0 ? SceneTitle : after[f - 1].scene; }

    static std::vector<script::Call> CallsIn(int frame, Kind kind) {
        std::vector<script::Call> out;
        for (const script::Call& c : script::Calls()) {
            if (c.frame == frame && c.kind == kind) out.push_back(c);
        }
        return out;
    }
    static std::vector<int> WaitsIn(int frame) {
        std::vector<int> out;
        for (const script::Call& c : CallsIn(frame, Kind::Wait)) out.push_back(c.a[0]);
        return out;
    }
    static std::vector<int> PlaysIn(int frame) {
        std::vector<int> out;
        for (const script::Call& c : CallsIn(frame, Kind::Play)) out.push_back(SoundHeard(c));
        return out;
    }
    static bool DrewSprite(int frame, int sprite) {
        for (const script::Call& c : CallsIn(frame, Kind::Draw)) {
            if (SpriteSeen(c) == sprite) return true;
        }
        return false;
    }
    static int CardsDrawnAt(int frame, int y) {
        int n = 0;
        for (const script::Call& c : CallsIn(frame, Kind::Draw)) {
            const int s = SpriteSeen(c);
            if (c.a[1] == y && s >= SpriteFirstCard && s <= SpriteJoker) ++n;
        }
        return n;
    }
    // The scenes in the order they ran, each run of frames counted once.
    std::vector<int> SceneRuns() const {
        std::vector<int> out;
        for (int f = 0; f < static_cast<int>(after.size()); ++f) {
            if (out.empty() || out.back() != SceneOf(f)) out.push_back(SceneOf(f));
        }
        return out;
    }
    // Frames of the exchange scene that completed an exchange, and whose it was
    // (the player's exchange is the one that draws the cursor).
    std::vector<int> ExchangesCompleted() const {
        std::vector<int> sides;
        for (int f = 1; f < static_cast<int>(after.size()); ++f) {
            if (SceneOf(f) != SceneExchange) continue;
            const bool completed = after[f].turn != after[f - 1].turn;
            if (completed) sides.push_back(DrewSprite(f, SpriteCursor) ? SidePlayer : SideComputer);
        }
        return sides;
    }
};

// Plays a whole match by single-frame taps: each deal the player picks a card
// or two, raises the stake, and looks at the showdown for a frame before Enter.
TEST_F(MatchTest, WholeMatchFromTitleThroughFourDealsToTheResultAndBack) {
    int matches = 0;
    int playerFrames = 0;
    int stakeFrames = 0;
    int showdownFrames = 0;
    std::vector<FrameState> expectedAfterSettle;
    std::vector<int> firstShowdownFrames;

    driver = [&] {
        const int frame = static_cast<int>(after.size()) - 1;
        switch (game.scene) {
            case SceneTitle: Tap(kit::kKeyZ); break;
            case SceneMenu:
                if (matches == 0) Tap(kit::kKeyEnter);
                if (matches++ == 2) End();  // one frame of the menu again, then stop
                break;
            case SceneExchange: {
                const bool playerDue = (game.dealCount % 2 == 0) == (game.turn == TurnFirst);
                if (!playerDue) break;
                // Deal n: choose n cards moving right, then Enter.
                const int step = playerFrames++;
                const int choices = game.dealCount;
                if (step < 2 * choices) Tap(step % 2 == 0 ? kit::kKeyZ : kit::kKeyRight);
                else { Tap(kit::kKeyEnter); playerFrames = 0; }
                break;
            }
            case SceneStake:
                // Up twice in the first deal; later deals keep that stake.
                if (game.dealCount == 0 && stakeFrames++ < 2) Tap(kit::kKeyUp);
                else { Tap(kit::kKeyEnter); stakeFrames = 0; }
                break;
            case SceneShowdown:
                if (game.settled == 0) {
                    // What the settlement must give, worked out on a copy.
                    CardTable copy = game.table;
                    copy.SortHands();
                    copy.Evaluate(SidePlayer);
                    copy.Evaluate(SideComputer);
                    copy.Settle();
                    expectedAfterSettle.push_back({0, 0, 0, 1, copy.playerChips, copy.computerChips});
                    firstShowdownFrames.push_back(frame + 1);
                    showdownFrames = 0;
                } else if (++showdownFrames == 2) {
                    Tap(kit::kKeyEnter);
                }
                break;
            case SceneResult: Tap(kit::kKeyEnter); break;
            default: break;
        }
    };
    Play(2000);

    // Title, menu, four deals, the result, and the menu again.
    std::vector<int> expectedRuns = {SceneTitle, SceneMenu};
    for (int deal = 0; deal < 4; ++deal) {
        for (int s : {SceneDeal, SceneExchange, SceneStake, SceneShowdown}) expectedRuns.push_back(s);
    }
    expectedRuns.push_back(SceneResult);
    expectedRuns.push_back(SceneMenu);
    EXPECT_EQ(SceneRuns(), expectedRuns);

    // The player first in deals 1 and 3, the computer first in 2 and 4.
    EXPECT_EQ(ExchangesCompleted(),
              (std::vector<int>{SidePlayer, SideComputer, SideComputer, SidePlayer, SidePlayer, SideComputer,
                                SideComputer, SidePlayer}));

    // Title: Z plays the confirm sound with no wait. Menu: Enter, sound, 200 ms.
    EXPECT_EQ(PlaysIn(0), (std::vector<int>{SoundConfirm}));
    EXPECT_TRUE(WaitsIn(0).empty());
    EXPECT_EQ(PlaysIn(1), (std::vector<int>{SoundConfirm}));
    EXPECT_EQ(WaitsIn(1), (std::vector<int>{200}));
    // The deal: one frame, the background alone, no sound, no wait.
    ASSERT_EQ(SceneOf(2), SceneDeal);
    EXPECT_EQ(CallsIn(2, Kind::Draw).size(), 1u);
    EXPECT_TRUE(PlaysIn(2).empty());
    EXPECT_TRUE(WaitsIn(2).empty());

    // Each showdown settles in its first frame, exactly once.
    ASSERT_EQ(firstShowdownFrames.size(), 4u);
    bool anyChipsMoved = false;
    for (size_t d = 0; d < 4; ++d) {
        const int f = firstShowdownFrames[d];
        EXPECT_EQ(after[f].playerChips, expectedAfterSettle[d].playerChips) << "deal " << d;
        EXPECT_EQ(after[f].computerChips, expectedAfterSettle[d].computerChips) << "deal " << d;
        EXPECT_EQ(after[f + 1].playerChips, after[f].playerChips) << "settled twice in deal " << d;
        if (after[f].playerChips != after[f - 1].playerChips) anyChipsMoved = true;
        // Enter after the second showdown frame: no sound or wait after deals 1 to 3,
        // the confirm sound and 200 ms after the fourth.
        const int enterFrame = f + 2;
        EXPECT_EQ(SceneOf(enterFrame), SceneShowdown);
        if (d < 3) {
            EXPECT_TRUE(PlaysIn(enterFrame).empty()) << "deal " << d;
            EXPECT_TRUE(WaitsIn(enterFrame).empty()) << "deal " << d;
        } else {
            EXPECT_EQ(PlaysIn(enterFrame), (std::vector<int>{SoundConfirm}));
            EXPECT_EQ(WaitsIn(enterFrame), (std::vector<int>{200}));
        }
    }
    EXPECT_TRUE(anyChipsMoved);

    for (const FrameState& s : after) EXPECT_EQ(s.playerChips + s.computerChips, 1000);

    // The result screen shows the last hands face up, then Enter leads to the menu.
    int resultFrame = -1;
    for (int f = 0; f < static_cast<int>(after.size()); ++f) {
        if (SceneOf(f) == SceneResult) { resultFrame = f; break; }
    }
    ASSERT_GE(resultFrame, 0);
    EXPECT_EQ(CardsDrawnAt(resultFrame, 350), 5);
    EXPECT_EQ(CardsDrawnAt(resultFrame, 30), 5);
    EXPECT_EQ(game.dealCount, 3);
    EXPECT_EQ(PlaysIn(resultFrame), (std::vector<int>{SoundConfirm}));
    EXPECT_EQ(WaitsIn(resultFrame), (std::vector<int>{200}));
}

// A side at zero chips after the first deal: Enter clears the hands and goes
// straight to the result, with no sound and no wait.
TEST_F(MatchTest, MatchEndsEarlyWhenASideIsBroke) {
    int enterFrame = -1;
    driver = [&] {
        switch (game.scene) {
            case SceneTitle: Tap(kit::kKeyZ); break;
            case SceneMenu: if (enterFrame < 0) Tap(kit::kKeyEnter); else End(); break;
            case SceneExchange: case SceneStake: Tap(kit::kKeyEnter); break;
            case SceneShowdown:
                if (game.settled == 1) {
                    game.table.playerChips = 0;  // as if the deal had gone badly
                    game.table.computerChips = 1000;
                    Tap(kit::kKeyEnter);
                    enterFrame = static_cast<int>(after.size());
                }
                break;
            case SceneResult:
                if (after.back().scene == SceneResult && after.size() > static_cast<size_t>(enterFrame) + 1) End();
                break;
            default: break;
        }
    };
    Play(500);
    ASSERT_GT(enterFrame, 0);
    EXPECT_EQ(after[enterFrame].scene, SceneResult);
    EXPECT_EQ(after[enterFrame].dealCount, 1);
    EXPECT_TRUE(PlaysIn(enterFrame).empty());
    EXPECT_TRUE(WaitsIn(enterFrame).empty());
    const int result = enterFrame + 1;
    EXPECT_EQ(CardsDrawnAt(result, 350), 0);
    EXPECT_EQ(CardsDrawnAt(result, 30), 0);
    EXPECT_TRUE(DrewSprite(result, SpriteLose));
    EXPECT_EQ(game.table.playerHand[0].id, -1);
}

// The showdown's first frame shows the chips as the deal found them; the
// settled counts show from the next frame on.
TEST_F(MatchTest, TheFirstShowdownFrameDrawsTheChipsBeforeTheyMove) {
    driver = [&] {
        if (after.size() != 1) return;
        // A pair of 15 (2 + 70) against three of 12 (8 + 40), stakes 7 and 3:
        // 96 chips to the player.
        Place(game.table.playerHand, {0, 4, 8, 12, 13});
        Place(game.table.computerHand, {1, 2, 3, 5, 9});
        game.table.playerStake = 7;
        game.table.computerStake = 3;
        game.SetScene(SceneShowdown);
    };
    Play(3);
    auto chipsIn = [](int frame) {
        std::vector<Drawn> out;
        for (const Drawn& d : DrawsInFrame(frame)) if (d.stretched) out.push_back(d);
        return out;
    };
    ASSERT_EQ(after[1].settled, 1);  // frame 1 was the showdown's first
    EXPECT_EQ(chipsIn(1), ChipRows({0, 5, 0, 0}, {0, 5, 0, 0}));
    EXPECT_EQ(chipsIn(2), ChipRows({0, 4, 0, 4}, {0, 5, 9, 6}));
}

// Keys act while held: a key still down when the next scene tests it acts again.
TEST_F(MatchTest, HeldZOnTheTitleLeadsToTheMenuAndDoesNothingThere) {
    Hold(kit::kKeyZ, 2000);
    Play(10);
    EXPECT_EQ(after[0].scene, SceneMenu);
    for (const FrameState& s : after) EXPECT_EQ(s.scene, SceneMenu);
}

TEST_F(MatchTest, PadButtonStartsFromTheTitle) {
    script::HoldPadButton(0, 2000);
    Play(3);
    EXPECT_EQ(after[0].scene, SceneMenu);
}

TEST_F(MatchTest, EnterHeldFromTheMenuKeepsThePlayersFirstHand) {
    // Title, then Enter held from the menu on.
    driver = [&] {
        if (after.size() == 1) Hold(kit::kKeyEnter, 5000);
    };
    Play(4);
    // Frames: 0 title, 1 menu (wait 200), 2 deal, 3 exchange.
    EXPECT_EQ(SceneOf(3), SceneExchange);
    EXPECT_EQ(after[3].turn, TurnSecond);  // the player's exchange completed at once
    EXPECT_EQ(game.table.deckPos, 10);     // with no card exchanged
    EXPECT_EQ(game.table.usedCount, 0);
    EXPECT_EQ(WaitsIn(3), (std::vector<int>{200}));
}

TEST_F(MatchTest, EnterHeldThroughAShowdownSettlesItOnceAndRunsIntoTheNextDeal) {
    int settledFrames = 0;
    int showdownEntered = -1;
    driver = [&] {
        const int f = static_cast<int>(after.size()) - 1;
        if (game.scene == SceneTitle) Tap(kit::kKeyZ);
        if (f == 0) Hold(kit::kKeyEnter, 100000);  // from the menu on, never let go
        if (game.scene == SceneShowdown && showdownEntered < 0) showdownEntered = f + 1;
        if (after.back().settled == 1) ++settledFrames;
    };
    Play(60);
    ASSERT_GT(showdownEntered, 0);
    // The first showdown lasts one frame: it settles, then its Enter deals again.
    EXPECT_EQ(after[showdownEntered].scene, SceneDeal);
    EXPECT_EQ(after[showdownEntered].dealCount, 1);
    EXPECT_EQ(after[showdownEntered].settled, 0);
    EXPECT_EQ(settledFrames, 0);  // settled never outlives the showdown's frame
    // The chips moved once in that frame and by what the hands say.
    EXPECT_EQ(after[showdownEntered].playerChips + after[showdownEntered].computerChips, 1000);

    // In the second deal the computer exchanges first; Enter, still held after
    // its 200 ms wait, completes the player's exchange at once.
    const int exchange = showdownEntered + 2;
    EXPECT_EQ(SceneOf(exchange), SceneExchange);
    EXPECT_EQ(after[exchange].turn, TurnSecond);
    EXPECT_FALSE(DrewSprite(exchange, SpriteCursor));
    EXPECT_EQ(SceneOf(exchange + 1), SceneExchange);
    EXPECT_TRUE(DrewSprite(exchange + 1, SpriteCursor));
    EXPECT_EQ(after[exchange + 1].scene, SceneStake);
}

TEST_F(MatchTest, EnterHeldOnTheResultScreenStartsANewMatchAfterTheMenu) {
    driver = [&] {
        if (after.size() == 1) {  // put the game on the result screen, Enter down
            game.SetScene(SceneResult);
            Hold(kit::kKeyEnter, 1000);
        }
    };
    Play(3);
    EXPECT_EQ(after[1].scene, SceneMenu);
    EXPECT_EQ(WaitsIn(1), (std::vector<int>{200}));
    EXPECT_EQ(after[2].scene, SceneDeal);  // the next frame starts a new match
}

}  // namespace

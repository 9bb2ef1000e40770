// A monkey at the keyboard: random keys held for random spans through whole
// matches, with the game's invariants checked after every frame.
//
// MONKEY_FRAMES sets the frames per seed (default 50000, four seeds);
// MONKEY_SEED runs one seed alone.
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include "game/battle_game.h"
#include "game/codes.h"
#include "kit/kit.h"
#include "tests/game/game_fixture.h"

namespace {

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

bool Sorted(const CardSlot* hand) {
    for (int i = 0; i < 4; ++i) {
        if (hand[i].id > hand[i + 1].id) return false;
    }
    return true;
}

// Every card id lies in exactly one live place: the stock from deckPos on, a
// hand, or the used row before usedCount. Returns what is wrong, or "".
std::string CardPlaces(const CardTable& t) {
    int seen[CardCount] = {};
    auto count = [&](const CardSlot& s, const char* where) -> std::string {
        if (s.id < 0 || s.id >= CardCount) return std::string("no card in ") + where;
        ++seen[s.id];
        return "";
    };
    for (int i = t.deckPos; i < 17; ++i) if (auto e = count(t.deck[i], "stock"); !e.empty()) return e;
    for (const CardSlot& s : t.playerHand) if (auto e = count(s, "player's hand"); !e.empty()) return e;
    for (const CardSlot& s : t.computerHand) if (auto e = count(s, "computer's hand"); !e.empty()) return e;
    for (int i = 0; i < t.usedCount; ++i) if (auto e = count(t.used[i], "used row"); !e.empty()) return e;
    for (int id = 0; id < CardCount; ++id) {
        if (seen[id] != 1) return "card " + std::to_string(id) + " in " + std::to_string(seen[id]) + " places";
    }
    return "";
}

bool HandsEmpty(const CardTable& t) {
    for (int i = 0; i < 5; ++i) {
        if (t.playerHand[i].id != -1 || t.computerHand[i].id != -1) return false;
    }
    return true;
}

// What is wrong with the game after a frame in which `ran` ran, or "".
std::string Check(const BattleGame& g, int ran) {
    const CardTable& t = g.table;
    std::ostringstream bad;
    if (g.scene < SceneTitle || g.scene > SceneResult) bad << "scene " << g.scene << "; ";
    if (g.dealCount < 0 || g.dealCount > 3) bad << "dealCount " << g.dealCount << "; ";
    if (g.turn != TurnFirst && g.turn != TurnSecond) bad << "turn " << g.turn << "; ";
    if (t.cursor < 0 || t.cursor > 4) bad << "cursor " << t.cursor << "; ";
    for (int stake : {t.stakeChoice, t.playerStake, t.computerStake}) {
        if (stake < 1 || stake > 10) bad << "stake " << stake << "; ";
    }
    if (t.playerChips + t.computerChips != 1000) bad << "chips " << t.playerChips << "+" << t.computerChips << "; ";
    // The table drawing sorts both hands; only an exchange reorders them after.
    if ((ran == SceneStake || ran == SceneShowdown) && (!Sorted(t.playerHand) || !Sorted(t.computerHand))) {
        bad << "hands unsorted; ";
    }
    const bool inDeal = ran >= SceneExchange && ran <= SceneShowdown && g.scene != SceneDeal &&
                        !(g.scene == SceneResult && HandsEmpty(t));
    if (inDeal) {
        if (const std::string e = CardPlaces(t); !e.empty()) bad << e << "; ";
    }
    // The kit takes every draw and play, and each names a loaded sprite or sound.
    for (const script::Call& c : script::Calls()) {
        if (c.kind == script::Kind::Play && SoundHeard(c) < 0) bad << "play of handle " << c.a[0] << "; ";
        if (c.kind == script::Kind::Draw && SpriteSeen(c) < 0) bad << "draw of handle " << c.a[2] << "; ";
        if (c.kind == script::Kind::DrawStretched) {
            const int s = SpriteSeen(c);
            if (s < SpriteFirstDigit || s > SpriteFirstDigit + 9) bad << "stretched draw of sprite " << s << "; ";
        }
    }
    return bad.str();
}

struct MonkeyRun {
    int frames = 0;
    int matchesFinished = 0;
    int deals = 0;
    std::string failure;
};

MonkeyRun RunMonkey(unsigned seed, int frames) {
    script::Reset();
    ClearSpriteTables();
    script::SeedRandom(seed);
    std::mt19937 monkey(seed * 7919u + 1u);
    static constexpr int kKeys[] = {kit::kKeyEnter, kit::kKeyZ, kit::kKeyUp, kit::kKeyDown,
                                    kit::kKeyLeft, kit::kKeyRight};
    BattleGame game;
    MonkeyRun run;
    int ran = SceneTitle;
    int busyUntil = 0;
    script::EndAfterFrames(frames);
    script::OnPresent([&] {
        ++run.frames;
        if (run.failure.empty()) {
            if (std::string e = Check(game, ran); !e.empty()) {
                run.failure = "frame " + std::to_string(run.frames) + " (scene " + std::to_string(ran) + "): " + e;
                script::QuitAtMs(script::NowMs());
            }
        }
        if (ran == SceneResult && game.scene == SceneMenu) ++run.matchesFinished;
        if (ran == SceneDeal) ++run.deals;
        script::ClearCalls();
        ran = game.scene;
        // Now and then, a new handful of keys held for a while.
        const int now = script::NowMs();
        if (now >= busyUntil) {
            script::ReleaseAll();
            const int span = std::uniform_int_distribution<int>(1, 700)(monkey);
            for (int key : kKeys) {
                if (std::uniform_int_distribution<int>(0, 3)(monkey) == 0) script::HoldKey(key, now, now + span);
            }
            if (std::uniform_int_distribution<int>(0, 20)(monkey) == 0) script::HoldPadButton(now, now + span);
            busyUntil = now + std::uniform_int_distribution<int>(1, 400)(monkey);
        }
    });
    game.Run(1);
    return run;
}

TEST(Monkey, RandomKeysNeverBreakTheGame) {
    const int frames = EnvInt("MONKEY_FRAMES", 50000);
    const int only = EnvInt("MONKEY_SEED", 0);
    int matches = 0;
    long total = 0;
    for (unsigned seed = 1; seed <= 4; ++seed) {
        const unsigned s = only ? static_cast<unsigned>(only) : seed;
        const MonkeyRun run = RunMonkey(s, frames);
        ASSERT_TRUE(run.failure.empty()) << "seed " << s << ": " << run.failure;
        EXPECT_EQ(run.frames, frames) << "seed " << s;
        matches += run.matchesFinished;
        total += run.frames;
        if (only) break;
    }
    std::printf("monkey: %ld frames, %d matches finished\n", total, matches);
    EXPECT_GT(matches, 0);  // the monkey really plays whole matches
}

}  // namespace

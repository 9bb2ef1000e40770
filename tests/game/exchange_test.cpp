// Card exchanges: the computer's rules, the player's keys and signs, and the end of the stock.
#include <string>
#include <vector>

#include "tests/game/table_fixture.h"

namespace {

// A player's hand that leaves every computer hand below room in the stock.
const std::vector<int> kSomePlayerHand = {1, 2, 3, 5, 6};

// Fixture that adds two helpers to the table fixture: one sets the player's chosen cards directly,
// and one renders the recorded kit calls as short words that a test can compare in a single
// expectation.
class ExchangeTest : public TableTest {
protected:
    // Sets the sign on each listed hand position by assignment, as a Z press would, but with no
    // kit call. A test can then start from chosen cards with an empty call record.
    void Choose(std::vector<int> positions) {
        for (int p : positions) t.playerHand[p].selected = 1;
    }

    // The kit calls of the player's frame, in order, as short words.
    static std::vector<std::string> Steps(size_t from) {
        // Only plays, waits and plain draws are kept; stretched draws and message boxes are
        // skipped. For example, a 200 ms wait becomes "wait 200", and a draw of sprite 25 at x
        // 280, y 350 becomes "sprite 25 at 280,350".
        std::vector<std::string> out;
        const auto& calls = script::Calls();
        for (size_t i = from; i < calls.size(); ++i) {
            const script::Call& c = calls[i];
            if (c.kind == script::Kind::Play) out.push_back("sound " + std::to_string(SoundHeard(c)));
            if (c.kind == script::Kind::Wait) out.push_back("wait " + std::to_string(c.a[0]));
            if (c.kind == script::Kind::Draw) {
                out.push_back("sprite " + std::to_string(SpriteSeen(c)) + " at " + std::to_string(c.a[0]) +
                              "," + std::to_string(c.a[1]));
            }
        }
        return out;
    }
};

// One computer hand: the category it must be given, and the positions it must discard, in the
// order they go into the used row.
struct ComputerCase {
    std::vector<int> hand;
    int category;
    std::vector<int> replaced;
};

// The computer's exchange completes in one call with no keys, replacing only the positions its
// category calls for.
TEST_F(ExchangeTest, ComputerReplacesByItsCategory) {
    const ComputerCase cases[] = {
        {{0, 4, 8, 13, JokerId}, Straight, {}},
        {{0, 1, 2, 4, 5}, FullHouse, {}},        // aaabb
        {{0, 1, 4, 5, 6}, FullHouse, {}},        // aabbb
        {{0, 1, 2, 4, JokerId}, ThreeOfAKind, {2, 3}},  // aaabJ
        {{0, 4, 5, 6, JokerId}, ThreeOfAKind, {0, 3}},  // abbbJ
        {{0, 1, 2, 4, 8}, ThreeOfAKind, {3, 4}},        // aaabc
        {{0, 4, 5, 6, 8}, ThreeOfAKind, {0, 4}},        // abbbc
        {{0, 4, 8, 9, 10}, ThreeOfAKind, {0, 1}},       // abccc
        {{0, 1, 4, 8, 9}, TwoPair, {2}},                // aabcc
        {{0, 1, 4, 5, JokerId}, TwoPair, {2}},          // aabbJ
        {{0, 1, 2, 3, JokerId}, FourOfAKind, {2}},      // aaaaJ
        {{0, 1, 4, 5, 8}, TwoPair, {4}},                // aabbc
        {{0, 1, 2, 3, 4}, FourOfAKind, {4}},            // aaaab
        {{0, 4, 5, 8, 9}, TwoPair, {0}},                // abbcc
        {{0, 4, 5, 6, 7}, FourOfAKind, {0}},            // abbbb
        {{0, 1, 4, 8, 12}, OnePair, {2, 3, 4}},         // aabcd
        {{0, 1, 4, 8, JokerId}, OnePair, {2, 3, 4}},    // aabcJ
        {{0, 4, 5, 8, 12}, OnePair, {0, 3, 4}},         // abbcd
        {{0, 4, 5, 8, JokerId}, OnePair, {0, 3, 4}},    // abbcJ
        {{0, 4, 8, 9, 12}, OnePair, {0, 1, 4}},         // abccd
        {{0, 4, 8, 9, JokerId}, OnePair, {0, 1, 4}},    // abccJ
        {{0, 4, 8, 12, 13}, OnePair, {0, 1, 2}},        // abcdd
        {{0, 4, 8, 12, JokerId}, StraightFlush, {0, 1, 2, 3, 4}},
    };
    for (const ComputerCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.hand));
        const std::vector<int> player = LowestHandBeside(c.hand);
        Dealt(player, c.hand);
        // Each rank is 12 + id / 4, and the joker counts as 0 here. For {0, 1, 2, 3, 4} the ranks
        // sum to 12·4 + 13 = 61, and (61 − 55) · 5 = 30. The bonus comes from the dealt hand, not
        // the exchanged one.
        const int dealtBonus = (RankOf(c.hand[0]) + RankOf(c.hand[1]) + RankOf(c.hand[2]) + RankOf(c.hand[3]) +
                                RankOf(c.hand[4]) - 55) * 5;
        // A copy of the dealt table, so each discarded card can be compared with where it ends up.
        const CardTable before = t;

        EXPECT_EQ(t.Exchange(SideComputer), 1);

        const int n = static_cast<int>(c.replaced.size());
        std::vector<int> expectHand = c.hand;
        // The deal took ten cards, so the stock starts at deck index 10. For aaabc, with positions
        // {3, 4}, hand[3] goes to used[0] and is replaced by deck[10], hand[4] goes to used[1] and
        // is replaced by deck[11], and deckPos becomes 12.
        for (int k = 0; k < n; ++k) {
            EXPECT_TRUE(SameSlot(t.used[k], before.computerHand[c.replaced[k]]));
            expectHand[c.replaced[k]] = before.deck[10 + k].id;
        }
        EXPECT_EQ(IdsOf(t.computerHand, HandSize), expectHand);
        EXPECT_EQ(IdsOf(t.playerHand, HandSize), player);
        EXPECT_EQ(t.deckPos, 10 + n);
        EXPECT_EQ(t.usedCount, n);
        // Past the discards, the used row still holds the empty id −1.
        EXPECT_EQ(t.used[n].id, -1);
        // The category of the hand as dealt, for the stake.
        EXPECT_EQ(t.computerCategory, c.category);
        EXPECT_EQ(t.computerBonus, dealtBonus);
        ExpectEveryCardOnce();
        EXPECT_TRUE(script::Calls().empty());  // no sound, no wait, no draw
    }
}

// The computer's 1, 5, 6, 9, 14 has ranks 12, 13, 13, 14, 15, a pair at positions 1 and 2. So it
// discards positions 0, 3 and 4 after the player's two discards, and draws deck[12] to deck[14].
TEST_F(ExchangeTest, PlayerThenComputerShareTheStockAndTheUsedRow) {
    Dealt({0, 4, 8, 12, 13}, {1, 5, 6, 9, 14});  // the computer holds one pair
    const CardTable dealt = t;
    Choose({1, 3});
    // Enter is held from 0 to 1 ms, so the player's exchange sees it at once and completes in this
    // call.
    script::HoldKey(kit::kKeyEnter, 0, 1);
    ASSERT_EQ(t.Exchange(SidePlayer), 1);
    ASSERT_EQ(t.Exchange(SideComputer), 1);

    EXPECT_EQ(IdsOf(t.used, 5), (std::vector<int>{4, 12, 1, 9, 14}));
    EXPECT_EQ(t.used[0].selected, 1);  // the discard keeps its sign
    EXPECT_EQ(IdsOf(t.playerHand, HandSize), (std::vector<int>{0, dealt.deck[10].id, 8, dealt.deck[11].id, 13}));
    EXPECT_EQ(IdsOf(t.computerHand, HandSize),
              (std::vector<int>{dealt.deck[12].id, 5, 6, dealt.deck[13].id, dealt.deck[14].id}));
    // Completing the exchange clears every sign on the player's hand.
    for (const CardSlot& s : t.playerHand) EXPECT_EQ(s.selected, 0);
    EXPECT_EQ(t.deckPos, 15);
    EXPECT_EQ(t.usedCount, 5);
    ExpectEveryCardOnce();
}

// Seven cards remain after the deal; the two exchanges may ask for ten.
struct StockCase {
    const char* name;
    bool playerFirst;
    std::vector<int> computer;
    std::vector<int> playerKept;    // positions still holding the dealt card
    std::vector<int> computerKept;
};

TEST_F(ExchangeTest, ASpentStockLeavesTheRestOfTheHand) {
    const StockCase cases[] = {
        {"player five, then a straight flush", true, {0, 4, 8, 12, JokerId}, {}, {2, 3, 4}},
        {"a straight flush, then player five", false, {0, 4, 8, 12, JokerId}, {2, 3, 4}, {}},
        {"player five, then one pair", true, {0, 1, 4, 8, 12}, {}, {0, 1, 4}},
    };
    for (const StockCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> player = LowestHandBeside(c.computer);
        Dealt(player, c.computer);
        const CardTable dealt = t;
        Choose({0, 1, 2, 3, 4});
        // The computer's exchange makes no kit calls, so the clock does not move. The tap is
        // therefore still held when the player's exchange runs second.
        Tap(kit::kKeyEnter);
        if (c.playerFirst) {
            ASSERT_EQ(t.Exchange(SidePlayer), 1);
            ASSERT_EQ(t.Exchange(SideComputer), 1);
        } else {
            ASSERT_EQ(t.Exchange(SideComputer), 1);
            ASSERT_EQ(t.Exchange(SidePlayer), 1);
        }

        EXPECT_EQ(t.deckPos, CardCount);
        EXPECT_EQ(t.usedCount, 7);
        for (int p : c.playerKept) EXPECT_EQ(t.playerHand[p].id, dealt.playerHand[p].id) << "player " << p;
        for (int p : c.computerKept) EXPECT_EQ(t.computerHand[p].id, dealt.computerHand[p].id) << "computer " << p;
        for (const CardSlot& s : t.playerHand) EXPECT_EQ(s.selected, 0);
        for (int i = 7; i < CardCount; ++i) EXPECT_EQ(t.used[i].id, -1);
        ExpectEveryCardOnce();
    }
}

// With the cursor at 2, x is 40 + 120·2 = 280. The sign (sprite 25) is drawn under the cursor
// (sprite 24), and the frame is not finished, so the call returns 0.
TEST_F(ExchangeTest, ZTogglesTheCardUnderTheCursor) {
    Dealt(kSomePlayerHand, {0, 4, 8, 12, 13});
    t.cursor = 2;
    script::HoldKey(kit::kKeyZ, 0, 1);
    EXPECT_EQ(t.Exchange(SidePlayer), 0);
    EXPECT_EQ(t.playerHand[2].selected, 1);
    EXPECT_EQ(Steps(0), (std::vector<std::string>{"sound 1", "wait 200", "sprite 25 at 280,350", "sprite 24 at 280,350"}));

    // Mark is the number of calls recorded so far, so Steps reads only the second frame's calls.
    const size_t mark = Mark();
    Tap(kit::kKeyZ);
    EXPECT_EQ(t.Exchange(SidePlayer), 0);
    EXPECT_EQ(t.playerHand[2].selected, 0);
    EXPECT_EQ(Steps(mark), (std::vector<std::string>{"sound 1", "wait 200", "sprite 24 at 280,350"}));
    // Toggling takes nothing from the stock and adds nothing to the used row.
    EXPECT_EQ(t.deckPos, 10);
    EXPECT_EQ(t.usedCount, 0);
}

// Each move plays sound 1 and waits 250 ms, longer than Z's 200 ms. The cursor is drawn at x = 40
// + 120·position, so position 4 wraps to 0 (x 40) and position 0 wraps to 4 (x 520).
TEST_F(ExchangeTest, CursorStepsAndWrapsRound) {
    struct Case {
        int from;
        int key;
        int to;
    };
    const Case cases[] = {
        {4, kit::kKeyRight, 0},
        {0, kit::kKeyLeft, 4},
        {1, kit::kKeyRight, 2},
        {3, kit::kKeyLeft, 2},
    };
    for (const Case& c : cases) {
        Dealt(kSomePlayerHand, {0, 4, 8, 12, 13});
        t.cursor = c.from;
        const size_t mark = Mark();
        Tap(c.key);
        EXPECT_EQ(t.Exchange(SidePlayer), 0);
        EXPECT_EQ(t.cursor, c.to);
        EXPECT_EQ(Steps(mark), (std::vector<std::string>{"sound 1", "wait 250",
                                                         "sprite 24 at " + std::to_string(40 + 120 * c.to) + ",350"}));
    }
}

// Both keys are held for the whole frame, so each acts once with its own sound and wait. From 4
// the cursor goes round to 0 and back to 4, drawn at x 520.
TEST_F(ExchangeTest, RightAndLeftTogetherEndWhereTheyBegan) {
    Dealt(kSomePlayerHand, {0, 4, 8, 12, 13});
    t.cursor = 4;
    script::HoldKey(kit::kKeyRight, 0, 1000);
    script::HoldKey(kit::kKeyLeft, 0, 1000);
    EXPECT_EQ(t.Exchange(SidePlayer), 0);
    EXPECT_EQ(t.cursor, 4);
    EXPECT_EQ(Steps(0),
              (std::vector<std::string>{"sound 1", "wait 250", "sound 1", "wait 250", "sprite 24 at 520,350"}));
}

// With no key down there is no sound or wait. Signs for positions 0 and 3 are drawn at x 40 and
// 400, and the cursor is drawn last, at position 1 (x 160), on top of them.
TEST_F(ExchangeTest, SignsLieOverTheChosenCardsAndTheCursorOverAll) {
    Dealt(kSomePlayerHand, {0, 4, 8, 12, 13});
    t.cursor = 1;
    Choose({0, 3});
    EXPECT_EQ(t.Exchange(SidePlayer), 0);
    EXPECT_EQ(Steps(0), (std::vector<std::string>{"sprite 25 at 40,350", "sprite 25 at 400,350",
                                                  "sprite 24 at 160,350"}));
}

// Z acts before Enter in the same frame, so the card at position 3 is chosen and then exchanged.
// It goes to used[0], deck[10] takes its place, and its sign is cleared.
TEST_F(ExchangeTest, ZAndEnterTogetherExchangeTheToggledCard) {
    Dealt(kSomePlayerHand, {0, 4, 8, 12, 13});
    const CardTable dealt = t;
    t.cursor = 3;
    script::HoldKey(kit::kKeyZ, 0, 1000);
    script::HoldKey(kit::kKeyEnter, 0, 1000);
    EXPECT_EQ(t.Exchange(SidePlayer), 1);
    EXPECT_EQ(t.used[0].id, dealt.playerHand[3].id);
    EXPECT_EQ(t.playerHand[3].id, dealt.deck[10].id);
    EXPECT_EQ(t.playerHand[3].selected, 0);
    EXPECT_EQ(t.deckPos, 11);
    EXPECT_EQ(t.usedCount, 1);
    EXPECT_EQ(Steps(0), (std::vector<std::string>{"sound 1", "wait 200", "sprite 25 at 400,350",
                                                  "sprite 24 at 400,350"}));
}

// The table is compared byte for byte with the dealt copy: nothing at all may change.
TEST_F(ExchangeTest, EnterWithNothingChosenKeepsTheHand) {
    Dealt(kSomePlayerHand, {0, 4, 8, 12, 13});
    const CardTable dealt = t;
    script::HoldKey(kit::kKeyEnter, 0, 1);
    EXPECT_EQ(t.Exchange(SidePlayer), 1);
    EXPECT_EQ(std::memcmp(&t, &dealt, sizeof t), 0);
    EXPECT_TRUE(PlaysSince(0).empty());
    EXPECT_TRUE(WaitsSince(0).empty());
}

// The keys are tested one after another, each at the clock time left by the previous key's wait. Z
// is tested at 0, Right at 200, Left at 450 and Enter at 450, so Left, already released, does
// nothing.
TEST_F(ExchangeTest, EachKeyCountsAsHeldWhenItsTurnComes) {
    Dealt(kSomePlayerHand, {0, 4, 8, 12, 13});
    t.cursor = 0;
    script::HoldKey(kit::kKeyZ, 0, 1);          // acts at 0, then waits to 200
    script::HoldKey(kit::kKeyRight, 100, 201);  // pressed during that wait
    script::HoldKey(kit::kKeyLeft, 0, 300);     // let go before its test at 450
    script::HoldKey(kit::kKeyEnter, 400, 500);  // pressed during Right's wait
    EXPECT_EQ(t.Exchange(SidePlayer), 1);
    EXPECT_EQ(t.cursor, 1);
    EXPECT_EQ(Steps(0), (std::vector<std::string>{"sound 1", "wait 200", "sprite 25 at 40,350", "sound 1",
                                                  "wait 250", "sprite 24 at 160,350"}));
    EXPECT_EQ(t.usedCount, 1);  // the card Z chose at position 0
    // The id the player was dealt at position 0.
    EXPECT_EQ(t.used[0].id, kSomePlayerHand[0]);
}

}  // namespace

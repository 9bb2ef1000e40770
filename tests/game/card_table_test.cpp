// The card table: resets, the shuffle, the deal and the sort.
#include "game/card_table.h"

#include <vector>

#include "game/codes.h"
#include "tests/game/table_fixture.h"

namespace {

// A slot is empty when its id, suit and rank are all -1 and it is not selected. This holds for
// every row: deck, used and both hands.
bool AllEmpty(const CardTable& t) {
    auto empty = [](const CardSlot& s) {
        return s.id == -1 && s.suit == -1 && s.rank == -1 && s.selected == 0;
    };
    for (const CardSlot& s : t.deck) if (!empty(s)) return false;
    for (const CardSlot& s : t.used) if (!empty(s)) return false;
    for (const CardSlot& s : t.playerHand) if (!empty(s)) return false;
    for (const CardSlot& s : t.computerHand) if (!empty(s)) return false;
    return true;
}

// Resets the table before each test, so each one starts from a fresh match.
class CardTableTest : public GameTest {
protected:
    CardTable t;
    void SetUp() override {
        GameTest::SetUp();
        t.Reset();
    }
};

// The 3 chips and cursor 4 set first are overwritten by match-start values: 500 chips each, stakes
// and stake choice 1, and every counter 0.
TEST_F(CardTableTest, ResetStartsANewMatch) {
    t.playerChips = 3;
    t.cursor = 4;
    t.Reset();
    EXPECT_TRUE(AllEmpty(t));
    EXPECT_EQ(t.playerChips, 500);
    EXPECT_EQ(t.computerChips, 500);
    EXPECT_EQ(t.playerStake, 1);
    EXPECT_EQ(t.computerStake, 1);
    EXPECT_EQ(t.stakeChoice, 1);
    for (int v : {t.cursor, t.playerCategory, t.playerBonus, t.computerCategory, t.computerBonus,
                  t.deckPos, t.usedCount}) {
        EXPECT_EQ(v, 0);
    }
}

// ResetDeal only empties the rows and rewinds deckPos and usedCount. Each other field is set to a
// non-default value and must match the copy afterwards.
TEST_F(CardTableTest, ResetDealEmptiesTheRowsAndKeepsTheScores) {
    t.Shuffle();
    t.Deal();
    t.used[0] = t.deck[10];
    t.usedCount = 1;
    t.deckPos = 11;
    t.cursor = 3;
    t.stakeChoice = 7;
    t.playerStake = 7;
    t.computerStake = 4;
    t.playerChips = 620;
    t.computerChips = 380;
    t.playerCategory = 19;
    t.playerBonus = 40;
    t.computerCategory = 17;
    t.computerBonus = -20;
    const CardTable before = t;
    t.ResetDeal();
    EXPECT_TRUE(AllEmpty(t));
    EXPECT_EQ(t.deckPos, 0);
    EXPECT_EQ(t.usedCount, 0);
    EXPECT_EQ(t.cursor, before.cursor);
    EXPECT_EQ(t.stakeChoice, before.stakeChoice);
    EXPECT_EQ(t.playerStake, before.playerStake);
    EXPECT_EQ(t.computerStake, before.computerStake);
    EXPECT_EQ(t.playerChips, before.playerChips);
    EXPECT_EQ(t.computerChips, before.computerChips);
    EXPECT_EQ(t.playerCategory, before.playerCategory);
    EXPECT_EQ(t.playerBonus, before.playerBonus);
    EXPECT_EQ(t.computerCategory, before.computerCategory);
    EXPECT_EQ(t.computerBonus, before.computerBonus);
}

// Ranks rise by one every four ids from 12. Suits cycle 9, 8, 11, 10. Id 16 has suit and rank 0.
// For example, id 6 is suit 11, rank 13.
TEST_F(CardTableTest, EncodingGivesEachSuitOneCardOfEachRank) {
    const int expectedSuit[17] = {9, 8, 11, 10, 9, 8, 11, 10, 9, 8, 11, 10, 9, 8, 11, 10, 0};
    const int expectedRank[17] = {12, 12, 12, 12, 13, 13, 13, 13, 14, 14, 14, 14, 15, 15, 15, 15, 0};
    bool seen[16] = {};
    for (int id = 0; id < 17; ++id) {
        EXPECT_EQ(SuitOf(id), expectedSuit[id]) << id;
        EXPECT_EQ(RankOf(id), expectedRank[id]) << id;
        if (id < 16) {
            // Maps each of the 16 suit and rank pairs to 0 to 15. Id 6 gives (11-8)*4 + (13-12) =
            // 13.
            const int pair = (SuitOf(id) - 8) * 4 + (RankOf(id) - 12);
            EXPECT_FALSE(seen[pair]) << "two cards share suit and rank: " << id;
            seen[pair] = true;
        }
    }
}

// For each seed, the deck holds every id 0 to 16 exactly once, with matching codes and unselected,
// while the hands and used row stay empty.
TEST_F(CardTableTest, ShufflePlacesEachIdOnceWithItsCodes) {
    for (unsigned seed : {1u, 2u, 3u, 99u}) {
        script::SeedRandom(seed);
        t.Reset();
        t.Shuffle();
        bool seen[17] = {};
        for (const CardSlot& s : t.deck) {
            ASSERT_GE(s.id, 0);
            ASSERT_LE(s.id, 16);
            EXPECT_FALSE(seen[s.id]);
            seen[s.id] = true;
            EXPECT_EQ(s.suit, SuitOf(s.id));
            EXPECT_EQ(s.rank, RankOf(s.id));
            EXPECT_EQ(s.selected, 0);
        }
        EXPECT_EQ(IdsOf(t.playerHand, 5), std::vector<int>(5, -1));
        EXPECT_EQ(t.used[0].id, -1);
    }
}

// Queued values replace the random draws.
TEST_F(CardTableTest, ShuffleTakesScriptedDrawsAndRedrawsPlacedIds) {
    script::QueueRandom({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    t.Shuffle();
    EXPECT_EQ(IdsOf(t.deck, 17), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));

    t.Reset();
    // 5, then 5 again (already placed: drawn anew), then 3; the rest in order.
    script::QueueRandom({5, 5, 3, 0, 1, 2, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    t.Shuffle();
    EXPECT_EQ(IdsOf(t.deck, 17), (std::vector<int>{5, 3, 0, 1, 2, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
}

// The deck is dealt from index 0, alternating player then computer for ten cards. The player's 16,
// 14, 12, 10, 8 sort to 8, 10, 12, 14, 16.
TEST_F(CardTableTest, DealAlternatesFromTheTopAndSorts) {
    Place(t.deck, {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
    t.Deal();
    EXPECT_EQ(IdsOf(t.playerHand, 5), (std::vector<int>{8, 10, 12, 14, 16}));
    EXPECT_EQ(IdsOf(t.computerHand, 5), (std::vector<int>{7, 9, 11, 13, 15}));
    EXPECT_EQ(t.deckPos, 10);
    EXPECT_EQ(t.usedCount, 0);
    // Dealing only advances deckPos; the deck's first ten entries are left in place.
    EXPECT_EQ(IdsOf(t.deck, 10), (std::vector<int>{16, 15, 14, 13, 12, 11, 10, 9, 8, 7}));
    // The player's last card is id 16, whose suit is 0.
    EXPECT_EQ(t.playerHand[4].suit, 0);  // whole slots travel
    EXPECT_EQ(t.computerHand[0].rank, RankOf(7));
}

// The hand sorts by id ascending, and the selected flag travels with its card: 15 lands at index 3
// still flagged.
TEST_F(CardTableTest, SortCarriesTheChosenFlagAndLeavesSortedHandsAlone) {
    const int ids[5] = {16, 3, 15, 0, 7};
    for (int i = 0; i < 5; ++i) t.playerHand[i] = {ids[i], SuitOf(ids[i]), RankOf(ids[i]), ids[i] == 15};
    t.SortHands();
    EXPECT_EQ(IdsOf(t.playerHand, 5), (std::vector<int>{0, 3, 7, 15, 16}));
    EXPECT_EQ(t.playerHand[3].selected, 1);
    for (int i : {0, 1, 2, 4}) EXPECT_EQ(t.playerHand[i].selected, 0);

    // Sorting an already sorted hand keeps its order.
    const CardTable sorted = t;
    t.SortHands();
    EXPECT_EQ(IdsOf(t.playerHand, 5), IdsOf(sorted.playerHand, 5));
    EXPECT_EQ(IdsOf(t.computerHand, 5), std::vector<int>(5, -1));  // empty hand unchanged
}

}  // namespace

// Hand ranking: every possible hand against a rule of rank counts, and the tricky hands.
#include <cstring>
#include <map>
#include <vector>

#include "tests/game/table_fixture.h"

namespace {

// The category as a player would name it: from how many cards of each natural
// rank the hand holds. The joker pairs with nothing; with the four ranks it
// completes a straight.
int CategoryByCounts(const std::vector<int>& ids) {
    std::map<int, int> perRank;
    std::vector<int> suits;
    for (int id : ids) {
        if (id == JokerId) continue;
        ++perRank[RankOf(id)];
        suits.push_back(SuitOf(id));
    }
    int pairs = 0, most = 0;
    for (const auto& entry : perRank) {
        if (entry.second == 2) ++pairs;
        most = std::max(most, entry.second);
    }
    if (most == 4) return FourOfAKind;
    if (most == 3) return pairs == 1 ? FullHouse : ThreeOfAKind;
    if (pairs == 2) return TwoPair;
    if (pairs == 1) return OnePair;
    const bool oneSuit = std::count(suits.begin(), suits.end(), suits[0]) == 4;
    return oneSuit ? StraightFlush : Straight;
}

class HandRankTest : public TableTest {};

TEST_F(HandRankTest, EveryHandMatchesTheRankCounts) {
    std::map<int, int> hands;  // by category
    int lowestNatural = 1000, highestWithJoker = -1000;
    for (int a = 0; a < CardCount; ++a)
        for (int b = a + 1; b < CardCount; ++b)
            for (int c = b + 1; c < CardCount; ++c)
                for (int d = c + 1; d < CardCount; ++d)
                    for (int e = d + 1; e < CardCount; ++e) {
                        const std::vector<int> ids = {a, b, c, d, e};
                        Place(t.computerHand, ids);
                        int rankSum = 0;
                        for (int id : ids) rankSum += id == JokerId ? 0 : 12 + id / 4;
                        const int category = t.Evaluate(SideComputer);
                        ASSERT_EQ(category, CategoryByCounts(ids))
                            << a << " " << b << " " << c << " " << d << " " << e;
                        ASSERT_EQ(t.computerCategory, category);
                        ASSERT_EQ(t.computerBonus, (rankSum - 55) * 5);
                        ++hands[category];
                        if (e == JokerId) {
                            highestWithJoker = std::max(highestWithJoker, t.computerBonus);
                        } else {
                            lowestNatural = std::min(lowestNatural, t.computerBonus);
                        }
                    }
    int total = 0;
    for (const auto& entry : hands) total += entry.second;
    EXPECT_EQ(total, 6188);
    EXPECT_EQ(hands[StraightFlush], 4);   // one for each suit
    EXPECT_EQ(hands[Straight], 256 - 4);  // a card of each rank, not one suit
    EXPECT_EQ(hands.count(FiveOfAKind), 0u);
    EXPECT_EQ(lowestNatural, 30);
    EXPECT_EQ(highestWithJoker, 25);
}

struct NamedHand {
    std::vector<int> ids;
    int category;
    int bonus;
};

TEST_F(HandRankTest, NamedHands) {
    const NamedHand cases[] = {
        {{0, 1, 2, 3, 4}, FourOfAKind, 30},       // lowest bonus without the joker
        {{11, 12, 13, 14, 15}, FourOfAKind, 95},  // highest of all
        {{0, 1, 2, 3, JokerId}, FourOfAKind, -35},  // lowest of all, never five of a kind
        {{4, 5, 6, 7, JokerId}, FourOfAKind, -15},
        {{8, 9, 10, 11, JokerId}, FourOfAKind, 5},
        {{12, 13, 14, 15, JokerId}, FourOfAKind, 25},
        {{0, 1, 2, 4, JokerId}, ThreeOfAKind, -30},  // the joker adds no fourth card
        {{0, 1, 4, 5, JokerId}, TwoPair, -25},       // not a full house
        {{0, 1, 4, 8, JokerId}, OnePair, -20},
        {{0, 4, 8, 12, JokerId}, StraightFlush, -5},  // the joker's suit is not compared
        {{0, 4, 8, 13, JokerId}, Straight, -5},
        {{0, 1, 4, 5, 8}, TwoPair, 45},
        {{0, 1, 8, 12, 13}, TwoPair, 65},  // pairs apart
        {{0, 1, 4, 5, 6}, FullHouse, 40},
        {{0, 1, 2, 4, 5}, FullHouse, 35},
    };
    for (const NamedHand& c : cases) {
        Place(t.playerHand, c.ids);
        EXPECT_EQ(t.Evaluate(SidePlayer), c.category) << c.ids[0] << " " << c.ids[4];
        EXPECT_EQ(t.playerCategory, c.category);
        EXPECT_EQ(t.playerBonus, c.bonus) << c.ids[0] << " " << c.ids[4];
    }
}

TEST_F(HandRankTest, EachSideWritesOnlyItsOwnFields) {
    Place(t.playerHand, {0, 1, 4, 8, 12});        // one pair, bonus 55
    Place(t.computerHand, {0, 4, 8, 12, JokerId});  // straight flush, bonus -5
    t.playerCategory = t.playerBonus = t.computerCategory = t.computerBonus = 99;

    struct Case {
        int side;
        bool player;
    };
    for (const Case c : {Case{SidePlayer, true}, Case{SideComputer, false}, Case{1, false}}) {
        CardTable expected = t;
        if (c.player) {
            expected.playerCategory = OnePair;
            expected.playerBonus = 55;
        } else {
            expected.computerCategory = StraightFlush;
            expected.computerBonus = -5;
        }
        EXPECT_EQ(t.Evaluate(c.side), c.player ? OnePair : StraightFlush);
        EXPECT_EQ(std::memcmp(&t, &expected, sizeof t), 0) << "side " << c.side;
        t.playerCategory = t.playerBonus = t.computerCategory = t.computerBonus = 99;
    }
    EXPECT_TRUE(script::Calls().empty());  // no draw, sound, wait or box
}

}  // namespace

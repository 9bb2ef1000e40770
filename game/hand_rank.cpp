// Hand ranking: category and bonus of a sorted five-card hand.
#include "game/card_table.h"
#include "game/codes.h"

namespace {

// Category by which neighbours of a sorted hand share a rank. The index holds
// one bit per neighbour pair: 8 for cards 0-1, 4 for 1-2, 2 for 2-3, 1 for 3-4.
// With no equal neighbours the hand is the four ranks and the joker, a
// straight that the suits may make a straight flush.
constexpr int kCategoryByEqualities[16] = {
    Straight,      // ....
    OnePair,       // ...=
    OnePair,       // ..=.
    ThreeOfAKind,  // ..==
    OnePair,       // .=..
    TwoPair,       // .=.=
    ThreeOfAKind,  // .==.
    FourOfAKind,   // .===
    OnePair,       // =...
    TwoPair,       // =..=
    TwoPair,       // =.=.
    FullHouse,     // =.==
    ThreeOfAKind,  // ==..
    FullHouse,     // ==.=
    FourOfAKind,   // ===.
    FourOfAKind,   // ====
};

// The bonus: five points for each step of the rank sum above 55 (below it, negative).
constexpr int kBonusBaseRankSum = 55;
constexpr int kBonusPerRank = 5;

}  // namespace

int CardTable::Evaluate(int side) {
    CardSlot hand[HandSize];
    const CardSlot* source = side == SidePlayer ? playerHand : computerHand;
    for (int i = 0; i < HandSize; ++i) hand[i] = source[i];

    int equalities = 0;
    int rankSum = 0;
    for (int i = 0; i < HandSize; ++i) {
        if (i + 1 < HandSize) equalities = equalities << 1 | (hand[i].rank == hand[i + 1].rank ? 1 : 0);
        rankSum += hand[i].rank;
    }

    int category = kCategoryByEqualities[equalities];
    // Only the four natural cards carry a suit; the joker's is never compared.
    if (category == Straight && hand[0].suit == hand[1].suit && hand[1].suit == hand[2].suit &&
        hand[2].suit == hand[3].suit) {
        category = StraightFlush;
    }
    const int bonus = (rankSum - kBonusBaseRankSum) * kBonusPerRank;

    if (side == SidePlayer) {
        playerCategory = category;
        playerBonus = bonus;
    } else {
        computerCategory = category;
        computerBonus = bonus;
    }
    return category;
}

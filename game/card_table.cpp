// Card table: the encoding of the seventeen cards, reset, shuffle, deal, sort.
#include "game/card_table.h"

#include "game/codes.h"
#include "kit/kit.h"

namespace {

void Empty(CardSlot* row, int count) {
    for (int i = 0; i < count; ++i) row[i] = Non;
}

// Four bubble passes over the four neighbouring pairs suffice for five cards; ascending id puts
// the joker (16) last and empty slots (-1) first.
void SortHand(CardSlot* hand) {
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 0; i < 4; ++i) {
            if (hand[i].id > hand[i + 1].id) {
                const CardSlot held = hand[i];
                hand[i] = hand[i + 1];
                hand[i + 1] = held;
            }
        }
    }
}

}  // namespace

// For id 5: suit kSuitByColumn[5 % 4] = 8, rank 12 + 5 / 4 = 13.
int SuitOf(int id) { return id == JokerId ? 0 : kSuitByColumn[id % SuitCount]; }
int RankOf(int id) { return id == JokerId ? 0 : LowestRank + id / SuitCount; }

// The cursor too stays where it was; only the four rows and both counters are cleared.
void CardTable::ResetDeal() {
    Empty(deck, 17);
    Empty(playerHand, 5);
    Empty(computerHand, 5);
    Empty(used, 17);
    deckPos = 0;
    usedCount = 0;
}

void CardTable::Reset() {
    ResetDeal();
    cursor = 0;
    stakeChoice = 1;
    playerCategory = 0;
    playerBonus = 0;
    computerCategory = 0;
    computerBonus = 0;
    playerStake = 1;
    playerChips = 500;
    computerStake = 1;
    computerChips = 500;
}

void CardTable::Shuffle() {
    // Rejection sampling: each placed id is uniform among those still free.
    int notSelect[CardCount];
    for (int i = 0; i < CardCount; ++i) notSelect[i] = i;
    for (int i = 0; i < CardCount; ++i) {
        int r;
        do {
            r = kit::Random(CardCount - 1);
        } while (r < 0 || r >= CardCount || notSelect[r] == -1);
        deck[i].id = notSelect[r];
        notSelect[r] = -1;
    }
    for (CardSlot& slot : deck) {
        slot.suit = SuitOf(slot.id);
        slot.rank = RankOf(slot.id);
    }
}

void CardTable::Deal() {
    for (int i = 0; i < HandSize; ++i) {
        // The player takes stock cards 0, 2, 4, 6, 8 and the computer the odd ones up to 9, so
        // card 10 is the first drawn in an exchange.
        playerHand[i] = deck[2 * i];
        computerHand[i] = deck[2 * i + 1];
    }
    deckPos = 10;
    SortHands();
}

void CardTable::SortHands() {
    SortHand(playerHand);
    SortHand(computerHand);
}

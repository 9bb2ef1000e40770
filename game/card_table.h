// The card table: stock, both hands, the used row, and the counters of a match.
#pragma once

#include <cstdint>

// One place for a card. A card always moves as a whole slot.
class CardSlot {
public:
    int32_t id;        // 0 to 16 (16 the joker); -1 empty
    int32_t suit;      // 8 to 11; the joker 0; -1 empty
    int32_t rank;      // 12 to 15; the joker 0; -1 empty
    int32_t selected;  // 1 once the player has chosen the card for exchange
};

// The empty slot.
constexpr CardSlot Non = {-1, -1, -1, 0};

class CardTable {
public:
    CardSlot deck[17];
    CardSlot playerHand[5];
    CardSlot computerHand[5];
    CardSlot used[17];
    int32_t deckPos;
    int32_t usedCount;
    int32_t cursor;
    int32_t stakeChoice;
    int32_t playerCategory;
    int32_t playerBonus;
    int32_t computerCategory;
    int32_t computerBonus;
    int32_t playerChips;
    int32_t computerChips;
    int32_t playerStake;
    int32_t computerStake;

    // A new match: empty rows, 500 chips each, stakes 1.
    void Reset();
    // Between deals: empty rows; chips, stakes and scores carry over.
    void ResetDeal();
    // All seventeen cards into the stock in random order.
    void Shuffle();
    // Five cards to each side, alternately from the top of the stock.
    void Deal();
    // Both hands into ascending card id order.
    void SortHands();

    // Ranks one side's sorted hand; stores and returns its category.
    int Evaluate(int side);
    // One side's exchange (the player's: one frame of it); 1 once complete.
    int Exchange(int side);
    // One frame of the stake choice; 1 in the frame the stake is confirmed.
    int ChooseStake();
    // Moves the chips of the deal.
    void Settle();
    // The side with no chips left, or 0.
    int FindBrokeSide();

    // The table as scenes 4 to 6 show it.
    void Draw(int scene);
    // The final result screen.
    void DrawResult();
};

// Suit and rank codes of a card id.
int SuitOf(int id);
int RankOf(int id);

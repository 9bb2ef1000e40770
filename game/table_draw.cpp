// Drawing the card table and the final result screen; reads the table only.
#include "game/card_table.h"
#include "game/codes.h"
#include "game/layout.h"
#include "game/sprites.h"

namespace {

// A slot whose id is outside 0 to JokerId is treated as empty and is not drawn.
bool IsCard(const CardSlot& slot) { return slot.id >= 0 && slot.id <= JokerId; }

void DrawCardsFaceUp(const CardSlot* hand, int y) {
    for (int i = 0; i < HandSize; ++i) {
        if (IsCard(hand[i])) DrawSprite(HandX(i), y, hand[i].id + SpriteFirstCard);
    }
}

// Four digits with leading zeros; a position whose digit falls outside 0 to 9
// (a count of 10000 or more, or below zero) stays blank.
void DrawChipRow(int32_t chips, int y) {
    // Each digit is the quotient, and its part is then taken off rest. With 45 the digits are 0,
    // 0, 4, 5. With 12345 the first quotient is 12, which stays blank, and rest becomes 345,
    // giving blank, 3, 4, 5.
    static constexpr int32_t kDivisors[kChipDigits] = {1000, 100, 10, 1};
    int32_t rest = chips;
    for (int k = 0; k < kChipDigits; ++k) {
        const int32_t digit = rest / kDivisors[k];
        const int x = kChipsX + kDigitWidth * k;
        if (digit >= 0 && digit <= 9) {
            DrawSpriteStretched(x, y, x + kDigitWidth, y + kDigitHeight, SpriteFirstDigit + digit);
        }
        rest -= digit * kDivisors[k];
    }
}

void DrawChipRows(const CardTable& table) {
    DrawChipRow(table.computerChips, kComputerChipsY);
    DrawChipRow(table.playerChips, kPlayerChipsY);
}

}  // namespace

void CardTable::Draw(int scene) {
    SortHands();
    DrawCardsFaceUp(playerHand, kPlayerY);
    // The computer's cards are face up only at the showdown; in other scenes five backs are drawn.
    if (scene == SceneShowdown) {
        DrawCardsFaceUp(computerHand, kComputerY);
    } else {
        for (int i = 0; i < HandSize; ++i) DrawSprite(HandX(i), kComputerY, SpriteCardBack);
    }
    DrawSprite(kStockX, kStockY, SpriteCardBack);
    // Only the first kUsedShown slots of used are drawn, each overlapping the one before.
    for (int i = 0; i < kUsedShown; ++i) {
        if (IsCard(used[i])) DrawSprite(kUsedX + kUsedStep * i, kUsedY, used[i].id + SpriteFirstCard);
    }
    DrawSprite(kIndicatorX, scene == SceneExchange ? kIndicatorExchangeY : kIndicatorY, SpriteIndicator);
    DrawChipRows(*this);
    DrawSprite(kStakeX, kComputerStakeY, computerStake + SpriteStakeBase);
    // The player's stake shows stakeChoice, the value being chosen, not playerStake.
    DrawSprite(kStakeX, kPlayerStakeY, stakeChoice + SpriteStakeBase);
}

void CardTable::DrawResult() {
    DrawCardsFaceUp(playerHand, kPlayerY);
    DrawCardsFaceUp(computerHand, kComputerY);
    // Draw is the default, so equal chip counts keep it.
    int result = SpriteDraw;
    if (computerChips < playerChips) result = SpriteWin;
    if (computerChips > playerChips) result = SpriteLose;
    DrawSprite(0, kResultY, result);
    DrawChipRows(*this);
}

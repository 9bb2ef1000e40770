// Card exchanges: the computer's rules by category and the player's choice.
#include "game/card_table.h"
#include "game/codes.h"
#include "game/layout.h"
#include "game/sprites.h"
#include "kit/kit.h"

namespace {

// Hand positions as bits: bit i stands for position i.
constexpr unsigned Pos(int i) { return 1u << i; }
constexpr unsigned kAllPositions = 0x1F;

// Categories as bits: bit (category - OnePair).
constexpr unsigned Cat(int category) { return 1u << (category - OnePair); }
constexpr unsigned kAnyCategory = ~0u;

using RankTest = bool (*)(const int* r);

// One of the computer's exchange rules: for a hand of one of these categories
// whose ranks pass the test, replace these positions.
struct ExchangeRule {
    unsigned categories;
    RankTest holds;
    unsigned replaced;
};

// Taken from the top, first match. Ranks are those of a hand sorted by id, so
// a joker (rank 0) is in position 4.
constexpr ExchangeRule kComputerRules[] = {
    // Straights, full houses and five of a kind are kept whole.
    {Cat(Straight) | Cat(FullHouse) | Cat(FiveOfAKind), [](const int*) { return true; }, 0},
    // Three with the joker: keep a pair of the three and the joker.
    {Cat(ThreeOfAKind), [](const int* r) { return r[4] == 0 && r[0] == r[1]; }, Pos(2) | Pos(3)},
    {Cat(ThreeOfAKind), [](const int* r) { return r[4] == 0 && r[1] == r[2]; }, Pos(0) | Pos(3)},
    // Three without the joker: keep the three.
    {Cat(ThreeOfAKind), [](const int* r) { return r[4] != 0 && r[0] == r[1] && r[1] == r[2]; },
     Pos(3) | Pos(4)},
    {Cat(ThreeOfAKind), [](const int* r) { return r[4] != 0 && r[1] == r[2] && r[2] == r[3]; },
     Pos(0) | Pos(4)},
    {Cat(ThreeOfAKind), [](const int* r) { return r[4] != 0 && r[2] == r[3] && r[3] == r[4]; },
     Pos(0) | Pos(1)},
    // Two pairs and four of a kind: give up one card.
    {Cat(TwoPair) | Cat(FourOfAKind), [](const int* r) { return r[0] == r[1] && (r[3] == r[4] || r[4] == 0); },
     Pos(2)},
    {Cat(TwoPair) | Cat(FourOfAKind), [](const int* r) { return r[0] == r[1]; }, Pos(4)},
    {Cat(TwoPair) | Cat(FourOfAKind), [](const int* r) { return r[0] != r[1]; }, Pos(0)},
    // One pair: keep the pair.
    {Cat(OnePair), [](const int* r) { return r[0] == r[1]; }, Pos(2) | Pos(3) | Pos(4)},
    {Cat(OnePair), [](const int* r) { return r[1] == r[2]; }, Pos(0) | Pos(3) | Pos(4)},
    {Cat(OnePair), [](const int* r) { return r[2] == r[3]; }, Pos(0) | Pos(1) | Pos(4)},
    {Cat(OnePair), [](const int* r) { return r[3] == r[4]; }, Pos(0) | Pos(1) | Pos(2)},
    // Anything else (a straight flush) is given up whole.
    {kAnyCategory, [](const int*) { return true; }, kAllPositions},
};

bool InCategories(unsigned categories, int category) {
    if (categories == kAnyCategory) return true;
    return category >= OnePair && category <= FiveOfAKind && (categories & Cat(category)) != 0;
}

unsigned ComputerDiscards(const CardSlot* hand, int category) {
    int ranks[HandSize];
    for (int i = 0; i < HandSize; ++i) ranks[i] = hand[i].rank;
    for (const ExchangeRule& rule : kComputerRules) {
        if (InCategories(rule.categories, category) && rule.holds(ranks)) return rule.replaced;
    }
    return 0;
}

// Lays the chosen cards of a hand, in ascending position, on the used row and
// fills their slots from the stock. Once the stock is spent a chosen card
// stays in the hand, no longer chosen, and is not laid down.
void ReplaceCards(CardTable& table, CardSlot* hand, unsigned positions) {
    for (int i = 0; i < HandSize; ++i) {
        if ((positions & Pos(i)) == 0) continue;
        if (table.deckPos >= CardCount) {
            hand[i].selected = 0;
            continue;
        }
        table.used[table.usedCount++] = hand[i];
        hand[i] = table.deck[table.deckPos++];
    }
}

// The cursor moves round the five cards: past the last it comes to the first.
int32_t Stepped(int32_t cursor, int step) { return (cursor + step + HandSize) % HandSize; }

}  // namespace

int CardTable::Exchange(int side) {
    if (side == SideComputer) {
        const int category = Evaluate(1);
        ReplaceCards(*this, computerHand, ComputerDiscards(computerHand, category));
        return 1;
    }

    if (kit::KeyDown(kit::kKeyZ)) {
        CardSlot& card = playerHand[cursor];
        card.selected = card.selected == 0 ? 1 : 0;
        PlayEffect(SoundCursor);
        kit::Wait(WaitAfterKey);
    }
    for (int i = 0; i < HandSize; ++i) {
        if (playerHand[i].selected == 1) DrawSprite(HandX(i), kPlayerY, SpriteChosen);
    }
    if (kit::KeyDown(kit::kKeyRight)) {
        cursor = Stepped(cursor, +1);
        PlayEffect(SoundCursor);
        kit::Wait(WaitAfterStep);
    }
    if (kit::KeyDown(kit::kKeyLeft)) {
        cursor = Stepped(cursor, -1);
        PlayEffect(SoundCursor);
        kit::Wait(WaitAfterStep);
    }
    DrawSprite(HandX(cursor), kPlayerY, SpriteCursor);

    if (!kit::KeyDown(kit::kKeyEnter)) return 0;
    unsigned chosen = 0;
    for (int i = 0; i < HandSize; ++i) {
        if (playerHand[i].selected == 1) chosen |= Pos(i);
    }
    ReplaceCards(*this, playerHand, chosen);
    return 1;
}

// Card tables for the rules' tests: hands and stocks built from card ids.
#pragma once

#include <algorithm>
#include <vector>

#include "game/card_table.h"
#include "game/codes.h"
#include "kit/kit.h"
#include "tests/game/game_fixture.h"

// The card with this id, not chosen.
inline CardSlot Card(int id) { return {id, SuitOf(id), RankOf(id), 0}; }

inline void Place(CardSlot* row, const std::vector<int>& ids) {
    for (size_t i = 0; i < ids.size(); ++i) row[i] = Card(ids[i]);
}

inline std::vector<int> IdsOf(const CardSlot* row, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(row[i].id);
    return out;
}

// The card ids not among these, ascending.
inline std::vector<int> IdsNotIn(const std::vector<int>& taken) {
    std::vector<int> out;
    for (int id = 0; id < CardCount; ++id) {
        if (std::count(taken.begin(), taken.end(), id) == 0) out.push_back(id);
    }
    return out;
}

// A hand of the lowest cards the other side does not hold.
inline std::vector<int> LowestHandBeside(const std::vector<int>& other) {
    const std::vector<int> free = IdsNotIn(other);
    return {free.begin(), free.begin() + HandSize};
}

// The stretched digits of a chip row at y, four positions from the left; a
// digit of -1 leaves its position blank.
inline std::vector<Drawn> ChipRow(const std::vector<int>& digits, int y) {
    std::vector<Drawn> out;
    for (int k = 0; k < 4; ++k) {
        if (digits[k] >= 0) out.push_back(Stretched(26 + digits[k], 139 + 32 * k, y, 171 + 32 * k, y + 47));
    }
    return out;
}

// Both chip rows, the computer's above the player's, in the order drawn.
inline std::vector<Drawn> ChipRows(const std::vector<int>& computer, const std::vector<int>& player) {
    std::vector<Drawn> out = ChipRow(computer, 148);
    for (const Drawn& d : ChipRow(player, 195)) out.push_back(d);
    return out;
}

inline bool SameSlot(const CardSlot& a, const CardSlot& b) {
    return a.id == b.id && a.suit == b.suit && a.rank == b.rank && a.selected == b.selected;
}

// A reset table and loaded tables (the loads themselves forgotten); Dealt()
// lays the table out as a deal would have left it.
class TableTest : public GameTest {
protected:
    CardTable t;

    void SetUp() override {
        GameTest::SetUp();
        LoadAll();
        script::ClearCalls();
        t.Reset();
    }

    // Both hands (sorted ids) as dealt from stock slots 0 to 9; the other
    // seven cards wait in slots 10 to 16 in ascending id order.
    void Dealt(const std::vector<int>& player, const std::vector<int>& computer) {
        t.ResetDeal();
        std::vector<int> both = player;
        both.insert(both.end(), computer.begin(), computer.end());
        const std::vector<int> rest = IdsNotIn(both);
        for (int i = 0; i < HandSize; ++i) {
            t.deck[2 * i] = Card(player[i]);
            t.deck[2 * i + 1] = Card(computer[i]);
        }
        Place(t.deck + 2 * HandSize, rest);
        Place(t.playerHand, player);
        Place(t.computerHand, computer);
        t.deckPos = 2 * HandSize;
    }

    // Every id lies in exactly one live place: the stock from deckPos on, a
    // hand, or the used row before usedCount; each hand holds five cards.
    void ExpectEveryCardOnce() const {
        std::vector<int> seen(CardCount, 0);
        auto count = [&](const CardSlot& s) {
            ASSERT_GE(s.id, 0);
            ASSERT_LT(s.id, CardCount);
            ++seen[s.id];
        };
        for (int i = t.deckPos; i < CardCount; ++i) count(t.deck[i]);
        for (int i = 0; i < t.usedCount; ++i) count(t.used[i]);
        for (const CardSlot& s : t.playerHand) count(s);
        for (const CardSlot& s : t.computerHand) count(s);
        for (int id = 0; id < CardCount; ++id) EXPECT_EQ(seen[id], 1) << "card " << id;
    }
};

// Stakes, settlement and the end of a match.
#include "game/card_table.h"

#include <cstdlib>

#include "game/codes.h"
#include "game/sprites.h"
#include "kit/kit.h"

namespace {

constexpr int kCategoryCount = FiveOfAKind - OnePair + 1;

// By category, OnePair first: what the computer stakes on a dealt hand, and
// what a shown hand is worth before its bonus.
constexpr int kComputerStakes[kCategoryCount] = {1, 2, 3, 4, 6, 8, 10, 10};
constexpr int kCategoryPoints[kCategoryCount] = {2, 4, 8, 12, 16, 20, 40, 40};

constexpr int kLowestStake = 1;
constexpr int kHighestStake = 10;

// The table entry of a category, or 0 for a value that is no category.
int ByCategory(const int* table, int category) {
    if (category < OnePair || category > FiveOfAKind) return 0;
    return table[category - OnePair];
}

// A side's points at the showdown; a category the points table does not know
// scores 0 and is reported in a box named after the side.
int Total(int category, int bonus, const char* side) {
    const int points = ByCategory(kCategoryPoints, category);
    if (points == 0) kit::ShowMessageBox(side, MessageCaption);
    return points + bonus;
}

}  // namespace

int CardTable::ChooseStake() {
    const int stake = ByCategory(kComputerStakes, computerCategory);
    if (stake != 0) computerStake = stake;

    if (kit::KeyDown(kit::kKeyUp)) {
        stakeChoice = stakeChoice == kHighestStake ? kLowestStake : stakeChoice + 1;
        PlayEffect(SoundCursor);
        kit::Wait(WaitAfterStep);
    }
    if (kit::KeyDown(kit::kKeyDown)) {
        stakeChoice = stakeChoice == kLowestStake ? kHighestStake : stakeChoice - 1;
        PlayEffect(SoundCursor);
        kit::Wait(WaitAfterStep);
    }
    if (kit::KeyDown(kit::kKeyEnter)) {
        playerStake = stakeChoice;
        PlayEffect(SoundConfirm);
        return 1;
    }
    return 0;
}

void CardTable::Settle() {
    const int playerTotal = Total(playerCategory, playerBonus, "player");
    const int computerTotal = Total(computerCategory, computerBonus, "pc");
    // The chips move by the difference of the totals times that of the stakes.
    const int transfer = (playerTotal - computerTotal) * std::abs(playerStake - computerStake);
    playerChips += transfer;
    computerChips -= transfer;
}

int CardTable::FindBrokeSide() {
    if (playerChips <= 0) return SidePlayer;
    if (computerChips <= 0) return SideComputer;
    return 0;
}

// Stakes, settlement and the end of a match.
#include "game/card_table.h"
#include "game/codes.h"

int CardTable::ChooseStake() { return 1; }  // filled in with the stake rules

void CardTable::Settle() {}

int CardTable::FindBrokeSide() { return 0; }

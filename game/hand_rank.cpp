// Hand ranking: category and bonus of a sorted five-card hand.
#include "game/card_table.h"
#include "game/codes.h"

int CardTable::Evaluate(int side) {
    (void)side;
    return OnePair;  // filled in with the ranking rules
}

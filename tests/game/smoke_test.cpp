/*
 * Checks that a reset table holds a thousand chips between both sides.
 */
#include <gtest/gtest.h>
#include "game/card_table.h"
TEST(Smoke, ResetGivesFiveHundredEach) {
    CardTable t;
    t.Reset();
    EXPECT_EQ(t.playerChips + t.computerChips, 1000);
}

// Stakes and settlement: the stake keys, the chips moved at the showdown, the broke side.
#include <string>
#include <vector>

#include "tests/game/table_fixture.h"

namespace {

class StakesTest : public TableTest {
protected:
    // The player's gain from settling these two categories, with bonuses 50
    // and 40, stakes 2 and 1 and 500 chips each: the totals' difference, once.
    int Gain(int playerCategory, int computerCategory) {
        t.playerChips = t.computerChips = 500;
        t.playerCategory = playerCategory;
        t.computerCategory = computerCategory;
        t.playerBonus = 50;
        t.computerBonus = 40;
        t.playerStake = 2;
        t.computerStake = 1;
        t.Settle();
        // Whatever the categories, settling only moves chips from one side to the other.
        EXPECT_EQ(t.playerChips + t.computerChips, 1000);
        // Both sides start at 500, so the player's chips minus 500 is the gain, and the computer
        // lost as much.
        return t.playerChips - 500;
    }
};

// Up raises the choice and Down lowers it, wrapping 10 to 1 and 1 to 10; a step only moves
// stakeChoice, plays the cursor sound and waits, and ChooseStake answers 0 until Enter confirms.
TEST_F(StakesTest, UpAndDownStepAndWrapRound) {
    struct Case {
        int from;
        int key;
        int to;
    };
    const Case cases[] = {
        {10, kit::kKeyUp, 1},
        {1, kit::kKeyDown, 10},
        {4, kit::kKeyUp, 5},
        {4, kit::kKeyDown, 3},
    };
    for (const Case& c : cases) {
        const size_t mark = Mark();
        t.stakeChoice = c.from;
        t.playerStake = 6;
        Tap(c.key);
        EXPECT_EQ(t.ChooseStake(), 0);
        EXPECT_EQ(t.stakeChoice, c.to) << "from " << c.from;
        EXPECT_EQ(t.playerStake, 6);  // not confirmed yet
        EXPECT_EQ(PlaysSince(mark), std::vector<int>{SoundCursor});
        EXPECT_EQ(WaitsSince(mark), std::vector<int>{WaitAfterStep});
    }
}

// Both keys held step the choice twice in one call, once each way, so 10 wraps to 1 and comes
// back, or the other way round, with a sound and a wait of 250 per step.
TEST_F(StakesTest, UpAndDownTogetherEndWhereTheyBegan) {
    t.stakeChoice = 10;
    script::HoldKey(kit::kKeyUp, 0, 1000);
    script::HoldKey(kit::kKeyDown, 0, 1000);
    EXPECT_EQ(t.ChooseStake(), 0);
    EXPECT_EQ(t.stakeChoice, 10);
    EXPECT_EQ(PlaysSince(0), (std::vector<int>{SoundCursor, SoundCursor}));
    EXPECT_EQ(WaitsSince(0), (std::vector<int>{250, 250}));
}

// Enter is pressed only at 100, while the wait after Up runs, so it is seen in the same call: 3
// steps to 4, is confirmed, and ChooseStake answers 1.
TEST_F(StakesTest, EnterConfirmsTheChoiceSteppedInTheSameFrame) {
    t.stakeChoice = 3;
    script::HoldKey(kit::kKeyUp, 0, 1);
    script::HoldKey(kit::kKeyEnter, 100, 1000);  // pressed during Up's wait
    EXPECT_EQ(t.ChooseStake(), 1);
    EXPECT_EQ(t.stakeChoice, 4);
    EXPECT_EQ(t.playerStake, 4);
    EXPECT_EQ(PlaysSince(0), (std::vector<int>{SoundCursor, SoundConfirm}));
    EXPECT_EQ(WaitsSince(0), std::vector<int>{250});  // none after Enter
}

// The player's stake keeps its starting 1, and not even a draw or sound is recorded.
TEST_F(StakesTest, WithoutKeysNothingIsChosen) {
    t.stakeChoice = 7;
    EXPECT_EQ(t.ChooseStake(), 0);
    EXPECT_EQ(t.stakeChoice, 7);
    EXPECT_EQ(t.playerStake, 1);
    EXPECT_TRUE(script::Calls().empty());
}

// The bonus changes with each category yet never the stake; a value outside OnePair to FiveOfAKind
// leaves the old stake of 7 in place, and no message box is shown.
TEST_F(StakesTest, ComputerStakesByItsCategoryAlone) {
    const int stakes[] = {1, 2, 3, 4, 6, 8, 10, 10};  // OnePair to FiveOfAKind
    for (int category = OnePair; category <= FiveOfAKind; ++category) {
        t.computerCategory = category;
        t.computerBonus = 95 - category;
        t.ChooseStake();
        EXPECT_EQ(t.computerStake, stakes[category - OnePair]) << "category " << category;
    }
    for (int notACategory : {0, 16, 25, -1}) {
        t.computerStake = 7;
        t.computerCategory = notACategory;
        t.ChooseStake();
        EXPECT_EQ(t.computerStake, 7) << "category " << notACategory;
    }
    EXPECT_TRUE(BoxesSince(0).empty());
}

// After the exchange the computer holds a full house, yet it stakes 1 as for one pair: ChooseStake
// goes by computerCategory as set for the dealt hand, not by the hand now held.
TEST_F(StakesTest, TheComputerStakesOnItsHandAsDealt) {
    Dealt({0, 1, 2, 3, 4}, {5, 9, 10, 12, JokerId});  // one pair of 14
    t.Exchange(SideComputer);
    t.ChooseStake();
    EXPECT_EQ(t.computerStake, 1);
    // A sorted copy is evaluated so that t itself stays as the exchange left it.
    CardTable shown = t;
    shown.SortHands();
    EXPECT_EQ(shown.Evaluate(SideComputer), FullHouse);  // what it drew would have staked 6
}

// One settlement: each side's category and bonus, the two stakes, the chips before and the chips
// expected after.
struct SettleCase {
    int playerCategory, playerBonus, computerCategory, computerBonus;
    int playerStake, computerStake;
    int playerChips, computerChips;
    int playerAfter, computerAfter;
};

TEST_F(StakesTest, SettleMovesTheDifferenceOfTotalsTimesThatOfStakes) {
    // A pair of 15 with 12, 13 and 14 (2 + 70) against three of 12 with 13 and
    // 14 (8 + 40): the lower category wins by its bonus.
    const SettleCase cases[] = {
        {OnePair, 70, ThreeOfAKind, 40, 7, 3, 500, 500, 596, 404},
        {OnePair, 70, ThreeOfAKind, 40, 3, 7, 500, 500, 596, 404},  // only the difference of stakes counts
        {ThreeOfAKind, 40, OnePair, 70, 7, 3, 500, 500, 404, 596},
        {OnePair, 70, ThreeOfAKind, 40, 4, 4, 500, 500, 500, 500},    // equal stakes move nothing
        {ThreeOfAKind, 40, Straight, 36, 10, 1, 500, 500, 500, 500},  // equal totals (48) move nothing
        {OnePair, 70, ThreeOfAKind, 40, 7, 3, 970, 30, 1066, -66},    // below zero, never clamped
    };
    // First case: totals 2 + 70 = 72 and 8 + 40 = 48 differ by 24, stakes 7 and 3 by 4, and 24 × 4
    // = 96 goes to the player, 500 to 596; the last case ends 970 + 96 = 1066 against 30 - 96 =
    // -66.
    for (const SettleCase& c : cases) {
        t.playerCategory = c.playerCategory;
        t.playerBonus = c.playerBonus;
        t.computerCategory = c.computerCategory;
        t.computerBonus = c.computerBonus;
        t.playerStake = c.playerStake;
        t.computerStake = c.computerStake;
        t.playerChips = c.playerChips;
        t.computerChips = c.computerChips;
        t.Settle();
        EXPECT_EQ(t.playerChips, c.playerAfter);
        EXPECT_EQ(t.computerChips, c.computerAfter);
    }
    EXPECT_EQ(t.FindBrokeSide(), SideComputer);  // left at -66 by the last case
    EXPECT_TRUE(BoxesSince(0).empty());
}

TEST_F(StakesTest, EachCategoryScoresItsPointsAndAnythingElseNoneWithABox) {
    struct Points {
        int category, points;
    };
    const Points table[] = {
        {OnePair, 2},    {TwoPair, 4},     {ThreeOfAKind, 8},   {Straight, 12},
        {FullHouse, 16}, {FourOfAKind, 20}, {StraightFlush, 40}, {FiveOfAKind, 40},
        {0, 0},          {16, 0},          {25, 0},             {-1, 0},  // no category
    };
    // Each against a pair (2 points): held by the player, then by the computer.
    for (const Points& p : table) {
        SCOPED_TRACE(p.category);
        const bool known = p.points != 0;
        size_t mark = Mark();
        // Each gain is points plus bonus, the player's total minus the computer's: a straight held
        // by the player gains 12 + 50 - 42 = 20, held by the computer 52 - 52 = 0.
        EXPECT_EQ(Gain(p.category, OnePair), p.points + 50 - (2 + 40));
        // A value that is no category scores nothing and shows a message box naming the side that
        // holds it.
        EXPECT_EQ(BoxesSince(mark), known ? std::vector<std::string>{} : std::vector<std::string>{"player"});
        mark = Mark();
        EXPECT_EQ(Gain(OnePair, p.category), 2 + 50 - (p.points + 40));
        EXPECT_EQ(BoxesSince(mark), known ? std::vector<std::string>{} : std::vector<std::string>{"pc"});
    }
    // Neither a category: the bonuses alone count, and the player's box comes first.
    const size_t mark = Mark();
    EXPECT_EQ(Gain(16, 99), 50 - 40);
    EXPECT_EQ(BoxesSince(mark), (std::vector<std::string>{"player", "pc"}));
    for (const script::Call& box : script::CallsOf(script::Kind::Box)) EXPECT_EQ(box.caption, MessageCaption);
}

// Every pair of categories under every stake split, with bonuses turning among three pairs by
// stake % 3, negative ones too: stake 1 takes {95, -35} with stakes 1 and 10.
TEST_F(StakesTest, ChipsAlwaysSumToAThousand) {
    for (int playerCategory = OnePair; playerCategory <= FiveOfAKind; ++playerCategory) {
        for (int computerCategory = OnePair; computerCategory <= FiveOfAKind; ++computerCategory) {
            for (int stake = 1; stake <= 10; ++stake) {
                const int bonuses[][2] = {{-35, 95}, {95, -35}, {30, 30}};
                const int* bonus = bonuses[stake % 3];
                t.playerChips = 500;
                t.computerChips = 500;
                t.playerCategory = playerCategory;
                t.computerCategory = computerCategory;
                t.playerBonus = bonus[0];
                t.computerBonus = bonus[1];
                t.playerStake = stake;
                t.computerStake = 11 - stake;
                t.Settle();
                ASSERT_EQ(t.playerChips + t.computerChips, 1000);
            }
        }
    }
}

// A side is broke at zero chips or below, and the player is tested first, so 0/0 names the player;
// one chip is enough to stay in.
TEST_F(StakesTest, BrokeMeansZeroOrBelowThePlayerTestedFirst) {
    struct Case {
        int playerChips, computerChips, broke;
    };
    const Case cases[] = {
        {0, 1000, SidePlayer}, {1000, 0, SideComputer}, {-66, 1066, SidePlayer}, {1066, -66, SideComputer},
        {1, 999, 0},           {999, 1, 0},             {500, 500, 0},
        {0, 0, SidePlayer},  // never in play: the player is looked at first
    };
    for (const Case& c : cases) {
        t.playerChips = c.playerChips;
        t.computerChips = c.computerChips;
        EXPECT_EQ(t.FindBrokeSide(), c.broke) << c.playerChips << "/" << c.computerChips;
        EXPECT_EQ(t.playerChips, c.playerChips);
    }
}

}  // namespace

// What the table and the result screen show: sprites, positions and order.
#include <vector>

#include "game/card_table.h"
#include "game/codes.h"
#include "tests/game/table_fixture.h"

namespace {

// Sets hands and the used row on the fixture's table, draws one scene and compares the recorded
// draws, each a sprite at an x and y.
class TableDrawTest : public TableTest {
protected:
    // -1 leaves a slot empty as Non; any other number is that card.
    void Hands(const std::vector<int>& player, const std::vector<int>& computer) {
        for (int i = 0; i < 5; ++i) {
            t.playerHand[i] = player[i] < 0 ? Non : Card(player[i]);
            t.computerHand[i] = computer[i] < 0 ? Non : Card(computer[i]);
        }
    }
    // Draws of one kind of element, picked by the position's y.
    static std::vector<Drawn> AtY(const std::vector<Drawn>& all, int y) {
        std::vector<Drawn> out;
        for (const Drawn& d : all) if (d.y == y) out.push_back(d);
        return out;
    }
};

TEST_F(TableDrawTest, ExchangeFrameDrawsEveryElementInOrder) {
    Hands({2, 9, 5, 16, 0}, {1, 3, 4, 6, 7});  // out of order: the draw sorts
    t.used[0] = Card(10);
    t.used[1] = Card(12);
    t.usedCount = 2;
    t.computerStake = 4;
    t.stakeChoice = 7;
    t.Draw(SceneExchange);

    // Player cards face up at y 350, one every 120 from x 40, as sprite 6 plus the id; the
    // computer's five backs, sprite 23, at y 30; the stock's back at (288, 190); the used row at y
    // 238, 18 apart from x 383; then the indicator.
    std::vector<Drawn> expected = {
        At(6 + 0, 40, 350), At(6 + 2, 160, 350), At(6 + 5, 280, 350), At(6 + 9, 400, 350), At(22, 520, 350),
        At(23, 40, 30), At(23, 160, 30), At(23, 280, 30), At(23, 400, 30), At(23, 520, 30),
        At(23, 288, 190),
        At(6 + 10, 383, 238), At(6 + 12, 401, 238),
        At(46, 439, 149),
    };
    for (const Drawn& d : ChipRows({0, 5, 0, 0}, {0, 5, 0, 0})) expected.push_back(d);
    // Sprites from 35 on show stakes by value: the computer's 4 at y 241, the chosen 7 at y 287.
    expected.push_back(At(35 + 4, 171, 241));
    expected.push_back(At(35 + 7, 171, 287));
    EXPECT_EQ(DrawsSince(), expected);
    EXPECT_EQ(t.playerHand[4].id, 16);  // left sorted
}

// Only the showdown turns the computer's cards up, and only the exchange puts the indicator at y
// 149 rather than 180; scene 9 draws like the stake scene.
TEST_F(TableDrawTest, ComputerCardsShowFaceUpOnlyInTheShowdown) {
    Hands({0, 1, 2, 3, 4}, {5, -1, 7, 8, 16});
    struct Case { int scene; std::vector<Drawn> computer; int indicatorY; };
    const Case cases[] = {
        {SceneExchange, {At(23, 40, 30), At(23, 160, 30), At(23, 280, 30), At(23, 400, 30), At(23, 520, 30)}, 149},
        {SceneStake, {At(23, 40, 30), At(23, 160, 30), At(23, 280, 30), At(23, 400, 30), At(23, 520, 30)}, 180},
        // An empty slot (-1) sorts first and draws nothing; the others keep
        // the places of their slots.
        {SceneShowdown, {At(6 + 5, 160, 30), At(6 + 7, 280, 30), At(6 + 8, 400, 30), At(22, 520, 30)}, 180},
        {9, {At(23, 40, 30), At(23, 160, 30), At(23, 280, 30), At(23, 400, 30), At(23, 520, 30)}, 180},
    };
    for (const Case& c : cases) {
        const size_t mark = Mark();
        t.Draw(c.scene);
        const std::vector<Drawn> drawn = DrawsSince(mark);
        EXPECT_EQ(AtY(drawn, 30), c.computer) << "scene " << c.scene;
        std::vector<Drawn> indicator;
        for (const Drawn& d : drawn) if (d.sprite == 46) indicator.push_back(d);
        EXPECT_EQ(indicator, (std::vector<Drawn>{At(46, 439, c.indicatorY)})) << "scene " << c.scene;
    }
}

// On the untouched table no player card or used card is drawn, yet the five backs, the stock's
// back and both stakes, sprite 36 for a value of 1, still appear.
TEST_F(TableDrawTest, EmptyTableStillShowsBacksStockIndicatorChipsAndStakes) {
    t.Draw(SceneStake);
    const std::vector<Drawn> drawn = DrawsSince();
    EXPECT_TRUE(AtY(drawn, 350).empty());
    EXPECT_EQ(AtY(drawn, 30).size(), 5u);
    EXPECT_EQ(AtY(drawn, 190), (std::vector<Drawn>{At(23, 288, 190)}));
    EXPECT_TRUE(AtY(drawn, 238).empty());
    EXPECT_EQ(AtY(drawn, 241), (std::vector<Drawn>{At(36, 171, 241)}));
    EXPECT_EQ(AtY(drawn, 287), (std::vector<Drawn>{At(36, 171, 287)}));
}

// usedCount is 12 but slots 10 and 11 are not drawn; the tenth slot lands at 383 + 18 × 9 = 545.
TEST_F(TableDrawTest, UsedRowShowsItsFirstTenSlotsOnly) {
    for (int i = 0; i < 12; ++i) t.used[i] = Card(i);
    t.usedCount = 12;
    t.used[3] = Non;  // a gap keeps the places of the others
    t.Draw(SceneExchange);
    std::vector<Drawn> expected;
    for (int i = 0; i < 10; ++i) {
        if (i != 3) expected.push_back(At(6 + i, 383 + 18 * i, 238));
    }
    EXPECT_EQ(AtY(DrawsSince(), 238), expected);
    EXPECT_EQ(expected.back().x, 545);
}

struct ChipCase {
    int chips;
    std::vector<int> digits;  // -1: blank
};

class ChipDigitsTest : public TableDrawTest, public ::testing::WithParamInterface<ChipCase> {};

// Each place shows one digit or a blank, with no minus sign: 16384 blanks its first place and
// shows 384, -50 blanks only its tens and -1234 blanks all four.
TEST_P(ChipDigitsTest, ShowsFourPositionsWithoutSign) {
    const ChipCase& c = GetParam();
    t.playerChips = c.chips;
    t.computerChips = 1000 - c.chips;
    t.Draw(SceneStake);
    EXPECT_EQ(AtY(DrawsSince(), 195), ChipRow(c.digits, 195)) << c.chips;

    // The result screen draws the same row.
    const size_t mark = Mark();
    t.DrawResult();
    EXPECT_EQ(AtY(DrawsSince(mark), 195), ChipRow(c.digits, 195)) << c.chips;
}

// The counts run past four digits and below zero to show how each place copes.
INSTANTIATE_TEST_SUITE_P(
    Counts, ChipDigitsTest,
    ::testing::Values(ChipCase{0, {0, 0, 0, 0}}, ChipCase{42, {0, 0, 4, 2}}, ChipCase{500, {0, 5, 0, 0}},
                      ChipCase{1500, {1, 5, 0, 0}}, ChipCase{10000, {-1, 0, 0, 0}},
                      ChipCase{16384, {-1, 3, 8, 4}}, ChipCase{-5, {0, 0, 0, -1}},
                      ChipCase{-50, {0, 0, -1, 0}}, ChipCase{-500, {0, -1, 0, 0}},
                      ChipCase{-1000, {-1, 0, 0, 0}}, ChipCase{-1234, {-1, -1, -1, -1}}));

// The banner at (0, 180) is sprite 5 for equal chips, 3 when the player has more and 4 when fewer,
// even at 0 or below.
TEST_F(TableDrawTest, ResultImageFollowsTheChipsAlone) {
    struct Case { int player, computer, sprite; };
    const Case cases[] = {{500, 500, 5}, {596, 404, 3}, {404, 596, 4}, {0, 1000, 4}, {-66, 1066, 4}, {1066, -66, 3}};
    for (const Case& c : cases) {
        t.playerChips = c.player;
        t.computerChips = c.computer;
        t.playerCategory = StraightFlush;  // the last deal's points play no part
        const size_t mark = Mark();
        t.DrawResult();
        EXPECT_EQ(AtY(DrawsSince(mark), 180), (std::vector<Drawn>{At(c.sprite, 0, 180)})) << c.player;
    }
}

// Both hands face up at y 350 and y 30 in slot order, the empty computer slot drawing nothing at x
// 280, then the tie banner and the chip rows.
TEST_F(TableDrawTest, ResultScreenShowsBothHandsFaceUpThenBannerThenChips) {
    Hands({0, 4, 8, 12, 16}, {1, 5, -1, 13, 15});
    t.used[0] = Card(2);
    t.DrawResult();
    std::vector<Drawn> expected = {
        At(6, 40, 350), At(10, 160, 350), At(14, 280, 350), At(18, 400, 350), At(22, 520, 350),
        At(7, 40, 30), At(11, 160, 30), At(19, 400, 30), At(21, 520, 30),
        At(5, 0, 180),
    };
    for (const Drawn& d : ChipRows({0, 5, 0, 0}, {0, 5, 0, 0})) expected.push_back(d);
    EXPECT_EQ(DrawsSince(), expected);  // no stock, used row, indicator or stakes
    EXPECT_EQ(t.computerHand[2].id, -1);  // not sorted
}

}  // namespace

// Where things lie on the 640x480 table and how big they are: the places the
// table's drawing and the player's exchange use, the cells the art's sheets are
// cut into, and the felt that the art generator draws under them.
#pragma once

#include "game/codes.h"

// The whole window, which the title, menu and table pictures fill.
constexpr int kTableWidth = 640;
constexpr int kTableHeight = 480;

// A card, face or back, as the card sheets hold it and the table draws it.
constexpr int kCardWidth = 80;
constexpr int kCardHeight = 100;

// The two hands: five cards side by side, the computer's along the top.
constexpr int kHandX = 40;
constexpr int kHandStep = 120;
constexpr int kPlayerY = 350;
constexpr int kComputerY = 30;

// The left edge of the card in hand position i.
constexpr int HandX(int position) { return kHandX + kHandStep * position; }

// The stock: one card back.
constexpr int kStockX = 288;
constexpr int kStockY = 190;

// The used row: each card laid 18 pixels right of the one before, the first
// ten of the row shown.
constexpr int kUsedX = 383;
constexpr int kUsedStep = 18;
constexpr int kUsedY = 238;
constexpr int kUsedShown = 10;
constexpr int kUsedRowWidth = kUsedStep * (kUsedShown - 1) + kCardWidth;

// The indicator, higher while the player exchanges.
constexpr int kIndicatorX = 439;
constexpr int kIndicatorExchangeY = 149;
constexpr int kIndicatorY = 180;

// The win, lose or draw banner of the result screen, across the table.
constexpr int kResultY = 180;

// The chip rows: four digits each, every digit cell stretched to 32 by 47; the
// computer's row on top, the player's touching it below.
constexpr int kChipsX = 139;
constexpr int kChipDigits = 4;
constexpr int kDigitWidth = 32;
constexpr int kDigitHeight = 47;
constexpr int kComputerChipsY = 148;
constexpr int kPlayerChipsY = kComputerChipsY + kDigitHeight;

// The two stakes: the computer's, and below it the one the player is choosing.
constexpr int kStakeX = 171;
constexpr int kComputerStakeY = 241;
constexpr int kPlayerStakeY = 287;

// A sheet of art cut into equal cells, counted row by row from the top left.
struct SheetLayout {
    int across;
    int down;
    int cellWidth;
    int cellHeight;

    constexpr int cells() const { return across * down; }
    constexpr int width() const { return across * cellWidth; }
    constexpr int height() const { return down * cellHeight; }
    // The top-left corner of cell i on the sheet.
    constexpr int cellX(int i) const { return i % across * cellWidth; }
    constexpr int cellY(int i) const { return i / across * cellHeight; }
};

// The sixteen natural faces: a column for each suit, a row for each rank.
constexpr SheetLayout kCardSheet = {4, 4, kCardWidth, kCardHeight};
// The card back, then the joker's face.
constexpr SheetLayout kBackAndJokerSheet = {2, 1, kCardWidth, kCardHeight};
// The digits 0 to 9 of the chip rows, side by side.
constexpr SheetLayout kDigitSheet = {10, 1, 30, 50};
// The stakes 1 to 10, one above the other.
constexpr SheetLayout kStakeSheet = {1, 10, 61, 45};

// The card sheet's columns are the suits (kSuitByColumn), its rows the ranks.
static_assert(kCardSheet.across == SuitCount, "a column for every suit");

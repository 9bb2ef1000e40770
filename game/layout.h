// Where things lie on the 640x480 table: the places the drawing and the
// player's exchange both use.
#pragma once

// The two hands: five cards side by side, the computer's along the top.
constexpr int kHandX = 40;
constexpr int kHandStep = 120;
constexpr int kPlayerY = 350;
constexpr int kComputerY = 30;

// The left edge of the card in hand position i.
constexpr int HandX(int position) { return kHandX + kHandStep * position; }

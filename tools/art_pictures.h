// The game's pictures: what each image file shows, drawn on canvases.
#pragma once

#include "game/layout.h"
#include "tools/art_canvas.h"
#include "tools/art_text.h"

namespace art {

// The colours the pictures share.
namespace colour {
constexpr Rgba kInk = rgb(26, 26, 30);
constexpr Rgba kRed = rgb(200, 20, 40);
constexpr Rgba kPaper = rgb(253, 252, 248);
constexpr Rgba kGold = rgb(247, 205, 80);
constexpr Rgba kGoldDeep = rgb(176, 120, 20);
constexpr Rgba kFelt = rgb(16, 92, 52);
constexpr Rgba kBackBlue = rgb(22, 56, 140);
constexpr Rgba kShade = rgb(0, 0, 0, 150);
}  // namespace colour

// Cards: the sheet of the sixteen natural faces (card id n in cell n), the
// back and the joker's face side by side, and single faces for decoration.
Canvas cardSheet(const Fonts& fonts);
Canvas backAndJokerSheet(const Fonts& fonts);
Canvas cardFace(const Fonts& fonts, int cardId);  // a natural card, or JokerId
Canvas cardBack(const Fonts& fonts);
Canvas cursorFrame();
Canvas exchangeSign(const Fonts& fonts);

// The table: felt with its labels, the chip digits, the stakes, the turn sign.
Canvas tableBackground(const Fonts& fonts);
Canvas chipDigits(const Fonts& fonts);
Canvas stakeSheet(const Fonts& fonts);
Canvas turnIndicator(const Fonts& fonts);

// Whole screens and the result banners.
Canvas titleScreen(const Fonts& fonts);
Canvas menuScreen(const Fonts& fonts);
Canvas resultBanner(const Fonts& fonts, const char* words, Rgba tint);

// Lettering with a dark rim and a soft drop shadow, as on the screens.
void drawRaised(Canvas& canvas, const Mask& letters, const Paint& face, int rim, Rgba rimColour = colour::kInk);
// A felt paint: deep green with fine deterministic grain and darker edges.
Paint feltPaint(int width, int height, uint32_t seed);

}  // namespace art

// The title and menu screens.
#include <cmath>
#include <string>
#include <vector>

#include "game/codes.h"
#include "game/layout.h"
#include "tools/art_pictures.h"

namespace art {
namespace {

const Rgba kCream = rgb(240, 234, 210);

// A paint that runs from a pale gold at y = top to colour::kGold at y = bottom and ignores x, so
// top and bottom must differ. Callers pass the band their lettering spans: for goldFace(80, 145),
// a pixel at y 112.5 gets the halfway mix.
Paint goldFace(float top, float bottom) {
    return [=](float, float y) { return mix(rgb(255, 248, 200), colour::kGold, (y - top) / (bottom - top)); };
}

// Draws a line of lettering with its left end at x on the given baseline.
void write(Canvas& screen, const Typeface& face, const std::string& text, int size, int x, int baseline, Rgba ink) {
    screen.fill(face.render(text, size).at(x, baseline), ink);
}

}  // namespace

// Fills land in order, each over the ones before: felt, then each card's shadow and that card,
// then the name, the subtitle and the suits, and last the dark strip with the start prompt.
Canvas titleScreen(const Fonts& fonts) {
    Canvas screen(kTableWidth, kTableHeight);
    // Seed 3 here, 5 on the menu and 17 on the table give the three pictures different grain from
    // the same felt paint.
    screen.fill(feltPaint(kTableWidth, kTableHeight, 3));

    // A fan of five cards, the joker in the middle, pivoting below the screen.
    const int fan[5] = {2, 7, JokerId, 8, 13};
    // Card k turns (k − 2) × 14 degrees, so the fan spans −28 to 28 with the joker upright. Its
    // point lies on a circle of radius 230 about (320, 560). For k = 0, sin(−28°) ≈ −0.47 gives cx
    // ≈ 212, and cos ≈ 0.88 gives cy ≈ 357.
    for (int k = 0; k < 5; ++k) {
        const float degrees = (k - 2) * 14.0f;
        const float turn = degrees * 3.14159265f / 180;
        const float cx = 320 + 230 * std::sin(turn), cy = 560 - 230 * std::cos(turn);
        // The shadow is a translucent card-shaped blot, pasted 3 right and 4 down with the same
        // turn before its card, so only its lower right edge shows.
        Canvas shadow(kCardWidth, kCardHeight);
        shadow.fill(roundRect(0, 0, kCardWidth, kCardHeight, 7), rgb(0, 0, 0, 90));
        screen.pasteTurned(shadow, cx + 3, cy + 4, degrees);
        screen.pasteTurned(cardFace(fonts, fan[k]), cx, cy, degrees);
    }

    // goldFace(80, 145) roughly spans 78-pixel lettering centred on y 112, so the gold darkens
    // from the letters' tops to their feet.
    const Mask name = fonts.serifBold->render("SEVENTEEN", 78).centredOn(320, 112);
    drawRaised(screen, name, goldFace(80, 145), 4);
    screen.fill(fonts.sans->render("Five-card draw poker with a joker", 21).centredAt(320, 192), kCream);
    // Hearts and diamonds, k 1 and 2, are red, the others near black. Stepping 42 from 257 puts
    // them at 257, 299, 341 and 383, which are centred on 320.
    const char* suits[4] = {"\u2660", "\u2665", "\u2666", "\u2663"};
    for (int k = 0; k < 4; ++k)
        screen.fill(fonts.sans->render(suits[k], 22).centredOn(257 + 42 * k, 222),
                    k == 1 || k == 2 ? rgb(230, 60, 70) : rgb(20, 20, 24));

    // A dark strip 40 pixels tall from y 440 sits under the prompt centred at 460.
    screen.fill(roundRect(0, 440, kTableWidth, 40, 0), rgb(0, 0, 0, 140));
    const Mask press = fonts.sansBold->render("Press Z to start", 22).centredOn(320, 460);
    drawRaised(screen, press, goldFace(450, 470), 2);
    return screen;
}

Canvas menuScreen(const Fonts& fonts) {
    Canvas screen(kTableWidth, kTableHeight);
    screen.fill(feltPaint(kTableWidth, kTableHeight, 5));
    drawRaised(screen, fonts.serifBold->render("SEVENTEEN", 40).centredOn(320, 36), goldFace(20, 52), 3);

    // The panel spans x 40 to 600 and y 66 to 406, holding both the rules and the hand list. It is
    // filled translucent first and then outlined, so the rim lies over its edge.
    const Shape panel = roundRect(40, 66, 560, 340, 14);
    screen.fill(panel, rgb(0, 0, 0, 120));
    screen.fill(outline(panel, 2), rgb(230, 200, 110, 180));

    const Typeface& plain = *fonts.sans;
    const Typeface& bold = *fonts.sansBold;
    write(screen, bold, "HOW TO PLAY", 17, 64, 98, colour::kGold);
    const std::vector<std::string> rules = {
        "A match is 4 deals. Each side starts with 500 chips.",
        "The deck: J, Q, K and A of four suits, and one joker.",
        "Exchange: \u2190 \u2192 move, Z marks a card to change, Enter draws.",
        "Stake: \u2191 \u2193 choose 1 to 10, Enter confirms.",
        "Score: hand + card bonus. Winner takes gap \u00d7 stake gap.",
    };
    // Each rule sits 24 below the last from baseline 126, with the bullet at x 66 and the text at
    // 82. The fifth rule, k = 4, lands on 222, clear of the next heading at 258.
    for (size_t k = 0; k < rules.size(); ++k) {
        write(screen, plain, "\u2022", 15, 66, 126 + 24 * int(k), colour::kGold);
        write(screen, plain, rules[k], 15, 82, 126 + 24 * int(k), kCream);
    }

    write(screen, bold, "HANDS, FROM LOW TO HIGH", 17, 64, 258, colour::kGold);
    const char* hands[7] = {"One pair", "Two pair", "Three of a kind", "Straight", "Full house",
                            "Four of a kind", "Straight flush"};
    for (int k = 0; k < 7; ++k) {
        // k 0 to 3 fill the left column at x 66 and k 4 to 6 the right at x 336. k % 4 restarts
        // the rows, so Full house (k 4) shares baseline 284 with One pair, and Straight flush (k
        // 6) lands on 332.
        const int x = k < 4 ? 66 : 336, baseline = 284 + 24 * (k % 4);
        write(screen, bold, std::to_string(k + 1) + ".", 15, x, baseline, colour::kGold);
        write(screen, plain, hands[k], 15, x + 24, baseline, kCream);
    }
    // Baseline 388 keeps this smaller note inside the panel, which ends at y 406.
    write(screen, plain, "The joker pairs with nothing; with J, Q, K and A it makes a straight.", 13, 66, 388,
          rgb(200, 200, 185));

    const Mask enter = bold.render("Press Enter to deal a new match", 22).centredOn(320, 432);
    drawRaised(screen, enter, goldFace(420, 444), 2);
    screen.fill(plain.render("Esc: quit", 13).centredAt(320, 468), kCream);
    return screen;
}

}  // namespace art

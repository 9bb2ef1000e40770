// Card faces, the card back, the joker, and the exchange cursor and sign.
#include <cmath>

#include "game/codes.h"
#include "game/layout.h"
#include "tools/art_pictures.h"

namespace art {
namespace {

// How a suit looks, by suit code from the lowest: spades, hearts, diamonds, clubs.
struct SuitLook {
    const char* sign;
    bool red;
};
const SuitLook kSuitLooks[SuitCount] = {{"\u2660", false}, {"\u2665", true}, {"\u2666", true}, {"\u2663", false}};
// The ranks, by row of the card sheet.
const char* const kRankLetters[kCardSheet.down] = {"J", "Q", "K", "A"};

Rgba fullColour(float hue) {
    // The hue wraps round, and h picks one of six sectors of the colour wheel; hue 0.5 gives h = 3
    // and x = 1, so g = 1 and b = 1, which is cyan.
    const float h = std::fmod(hue, 1.0f) * 6;
    const float x = 1 - std::fabs(std::fmod(h, 2.0f) - 1);
    float r = 0, g = 0, b = 0;
    switch (int(h)) {
        case 0: r = 1, g = x; break;
        case 1: r = x, g = 1; break;
        case 2: g = 1, b = x; break;
        case 3: g = x, b = 1; break;
        case 4: r = x, b = 1; break;
        default: r = 1, b = x; break;
    }
    // Channels map to 30 to 230, so a full colour is never pure black or full white.
    auto byte = [](float v) { return uint8_t(30 + v * 200); };
    return rgb(byte(r), byte(g), byte(b));
}

// A card's blank: paper with rounded corners and a thin dark edge; the corners
// outside the rounding stay transparent.
Canvas blankCard(Rgba paper = colour::kPaper) {
    Canvas card(kCardWidth, kCardHeight);
    // A dark rounded card is drawn first and the paper inset by 1.2 pixels over it, so the dark
    // shows only as a thin edge.
    card.fill(roundRect(0, 0, kCardWidth, kCardHeight, 7), rgb(40, 40, 46));
    card.fill(roundRect(1.2f, 1.2f, kCardWidth - 2.4f, kCardHeight - 2.4f, 6), paper);
    return card;
}

// Draws a corner index with `draw`, then the same in the opposite corner
// turned half round, as on a real card.
template <typename DrawIndex>
void drawBothCorners(Canvas& card, DrawIndex draw) {
    draw(card);
    card = card.turnedHalfRound();
    draw(card);
    // Turning twice restores the original orientation, so the second index ends up upside down in
    // the opposite corner.
    card = card.turnedHalfRound();
}

Canvas naturalFace(const Fonts& fonts, int cardId) {
    // Card ids run row by row across the sheet, so the column gives the suit and the row gives the
    // rank.
    const int column = cardId % kCardSheet.across, row = cardId / kCardSheet.across;
    const SuitLook& look = kSuitLooks[kSuitByColumn[column] - LowestSuit];
    const Rgba ink = look.red ? colour::kRed : colour::kInk;
    const char* suit = look.sign;
    const char* rank = kRankLetters[row];
    const bool ace = row == kCardSheet.down - 1;

    Canvas card = blankCard();
    drawBothCorners(card, [&](Canvas& c) {
        c.fill(fonts.sansBold->render(rank, 19).centredOn(10.5f, 13), ink);
        c.fill(fonts.sans->render(suit, 15).centredOn(10.5f, 30), ink);
    });

    if (ace) {
        // An ace is a single large pip in the middle of the card.
        card.fill(fonts.sans->render(suit, 60).centredOn(40, 50), ink);
        return card;
    }
    // A court card: a tinted panel with the letter large and its suit below.
    const Rgba tint = look.red ? rgb(252, 232, 226) : rgb(228, 236, 248);
    const Rgba trim = look.red ? rgb(214, 80, 80) : rgb(70, 90, 140);
    // The panel covers x 20 to 60 and y 15 to 85 on the card.
    const Shape panel = roundRect(20, 15, 40, 70, 5);
    card.fill(panel, tint);
    card.fill(outline(panel, 1.5f), trim);
    card.fill(fonts.serifBold->render(rank, 40).centredOn(40, 40), ink);
    card.fill(fonts.sans->render(suit, 22).centredOn(40, 69), ink);
    return card;
}

// Five-pointed star about (cx, cy).
Shape star(float cx, float cy, float outer, float inner) {
    std::vector<std::pair<float, float>> points;
    for (int k = 0; k < 10; ++k) {
        const float r = k % 2 ? inner : outer;
        // Ten points alternate outer and inner radius, 36 degrees apart, starting straight up, so
        // the top point is an outer tip.
        const float a = -3.14159265f / 2 + k * 3.14159265f / 5;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(points);
}

Canvas jokerFace(const Fonts& fonts) {
    static const Rgba kLetterColours[5] = {rgb(200, 20, 40), rgb(30, 80, 200), rgb(20, 140, 60), rgb(140, 40, 170),
                                           rgb(230, 120, 0)};
    Canvas card = blankCard(rgb(255, 250, 232));
    drawBothCorners(card, [&](Canvas& c) {
        const char letters[] = "JOKER";
        // The five letters run down the corner 11.5 pixels apart, at y = 10, 21.5, 33, 44.5 and
        // 56.
        for (int k = 0; k < 5; ++k)
            c.fill(fonts.sansBold->render(std::string(1, letters[k]), 12).centredOn(10.5f, 10 + 11.5f * k),
                   kLetterColours[k]);
    });
    // A rainbow star on a dark disc: nothing like a natural card.
    const float cx = 40, cy = 50;
    card.fill(circle(cx, cy, 23), rgb(40, 30, 80));
    card.fill(outline(circle(cx, cy, 23), 2), colour::kGold);
    const Paint rainbow = [=](float x, float y) {
        // The angle about the centre maps onto hue 0 to 1, so the colours go once round the wheel
        // across the star.
        return fullColour(std::atan2(y - cy, x - cx) / (2 * 3.14159265f) + 0.5f);
    };
    card.fill(star(cx, cy + 1, 20, 8.5f), rainbow);
    card.fill(outline(star(cx, cy + 1, 20, 8.5f), 1.2f), rgb(255, 255, 255, 200));
    for (int k = 0; k < 4; ++k) {
        // The four small stars sit at (23, 20), (57, 20), (23, 80) and (57, 80), coloured with
        // letter colours 1 to 4.
        const float sx = k % 2 ? 57 : 23, sy = k < 2 ? 20 : 80;
        card.fill(star(sx, sy, 5, 2.2f), kLetterColours[k + 1]);
    }
    return card;
}

}  // namespace

Canvas cardFace(const Fonts& fonts, int cardId) {
    return cardId == JokerId ? jokerFace(fonts) : naturalFace(fonts, cardId);
}

Canvas cardBack(const Fonts& fonts) {
    Canvas card = blankCard(rgb(250, 250, 250));
    const Rgba light = rgb(88, 128, 214);
    // A diagonal lattice: the distance to the nearest line of either slope.
    const Paint lattice = [light](float x, float y) {
        const float period = 7.0f;
        // The 1000-period offset keeps fmod's argument positive for any pixel on the card; the
        // result runs from 0 on a line to 3.5 halfway between lines.
        auto toLine = [period](float v) { return std::fabs(std::fmod(v + 1000 * period, period) - period / 2); };
        // Scaling by 0.7071 measures distance across the diagonal lines rather than along an axis.
        const float d = std::min(toLine((x + y) * 0.7071f), toLine((x - y) * 0.7071f));
        // mix clamps its fraction, so the lattice is pure light within 0.2 pixels of a line and
        // full back blue from 1.2 pixels away.
        return mix(light, colour::kBackBlue, d - 0.2f);
    };
    card.fill(roundRect(5, 5, 70, 90, 4), lattice);
    card.fill(outline(roundRect(8, 8, 64, 84, 3), 1.2f), rgb(230, 236, 250));
    card.fill(circle(40, 50, 15), colour::kBackBlue);
    card.fill(outline(circle(40, 50, 15), 2), rgb(240, 244, 255));
    card.fill(fonts.serifBold->render("17", 15).centredOn(40, 50), rgb(240, 244, 255));
    return card;
}

Canvas cardSheet(const Fonts& fonts) {
    const SheetLayout& layout = kCardSheet;
    Canvas sheet(layout.width(), layout.height());
    // Each card is laid at its own cell of the layout, the same cell the game reads it from.
    for (int id = 0; id < layout.cells(); ++id) sheet.paste(cardFace(fonts, id), layout.cellX(id), layout.cellY(id));
    return sheet;
}

Canvas backAndJokerSheet(const Fonts& fonts) {
    const SheetLayout& layout = kBackAndJokerSheet;
    Canvas sheet(layout.width(), layout.height());
    sheet.paste(cardBack(fonts), 0, 0);
    // The back goes in cell 0 and the joker in cell 1.
    sheet.paste(cardFace(fonts, JokerId), layout.cellX(1), layout.cellY(1));
    return sheet;
}

Canvas cursorFrame() {
    Canvas frame(kCardWidth, kCardHeight);
    const Shape edge = roundRect(0, 0, kCardWidth, kCardHeight, 7);
    // A 5-pixel band just inside the card's edge, with the rest left transparent so the card
    // beneath shows through.
    frame.fill(outline(edge, 5), rgb(255, 214, 0));
    frame.fill(outline(roundRect(4, 4, kCardWidth - 8, kCardHeight - 8, 4), 1.2f), rgb(190, 110, 0));
    return frame;
}

Canvas exchangeSign(const Fonts& fonts) {
    Canvas sign(kCardWidth, kCardHeight);
    const Shape band = roundRect(2, 38, kCardWidth - 4, 24, 4);
    // The band's alpha is below 255, so the card under the sign shows through a little.
    sign.fill(band, rgb(200, 30, 30, 220));
    sign.fill(outline(band, 1.2f), rgb(255, 255, 255, 230));
    sign.fill(fonts.sansBold->render("EXCHANGE", 11).centredOn(40, 50), rgb(255, 255, 255));
    return sign;
}

}  // namespace art

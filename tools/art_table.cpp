// The table: felt background with its labels, chip digits, stakes, turn sign, banners.
#include <cmath>
#include <string>

#include "game/layout.h"
#include "tools/art_pictures.h"

namespace art {
namespace {

// Label ink: used at full strength for the scoreboard labels, and at alpha 200 for COMPUTER and
// STOCK.
const Rgba kLabel = rgb(236, 226, 180);

// Blends top into bottom by the pixel's place between y0 and y1, ignoring x, so y0 must differ
// from y1. For example, vertical(a, b, 8, 42) at y 25 is the halfway mix.
Paint vertical(Rgba top, Rgba bottom, float y0, float y1) {
    return [=](float, float y) { return mix(top, bottom, (y - y0) / (y1 - y0)); };
}

Paint solid(Rgba c) {
    return [c](float, float) { return c; };
}

// A faint outline where a card lies, so an empty place still reads as one.
void markCardPlace(Canvas& table, float x, float y, float w = kCardWidth) {
    // The outline stands 2 pixels outside the card on every side, so a card laid at (x, y) leaves
    // the 1.5-wide line showing around it. w defaults to one card's width and is widened for the
    // used-card row.
    table.fill(outline(roundRect(x - 2, y - 2, w + 4, kCardHeight + 4, 8), 1.5f), rgb(190, 230, 190, 60));
}

void drawLabel(Canvas& table, const Fonts& fonts, const char* text, int right, int middleY) {
    // The text ends at x = right, with middleY + 5 passed as its baseline, so that the 13-pixel
    // capitals sit about centred on middleY.
    table.fill(fonts.sansBold->render(text, 13).rightAt(right, middleY + 5), kLabel);
}

}  // namespace

// light scales each channel of colour::kFelt. At the canvas centre dx = dy = 0, so with coarse and
// grain at 0.5, light is 1.08 and green 92 becomes 99. At a corner dx = dy = 0.5, which gives
// light 0.63 and green 58, so the felt darkens towards its edges.
Paint feltPaint(int width, int height, uint32_t seed) {
    return [=](float x, float y) {
        const int ix = int(x), iy = int(y);
        // Coarse mottling from bilinearly blended noise, fine grain on top.
        const float gx = x / 23.0f, gy = y / 23.0f;
        const int cx = int(gx), cy = int(gy);
        const float fx = gx - cx, fy = gy - cy;
        // gx and gy cut the plane into 23-pixel cells, and fx and fy are the fraction across a
        // cell. The four corner noises are weighted by nearness, so neighbouring cells meet
        // without a seam.
        const float coarse = (noise(cx, cy, seed) * (1 - fx) + noise(cx + 1, cy, seed) * fx) * (1 - fy) +
                             (noise(cx, cy + 1, seed) * (1 - fx) + noise(cx + 1, cy + 1, seed) * fx) * fy;
        // The grain reads noise per whole pixel with seed + 1, so it does not repeat the coarse
        // layer's values.
        const float grain = noise(ix, iy, seed + 1);
        const float dx = (x - width / 2.0f) / width, dy = (y - height / 2.0f) / height;
        const float light = 1.08f - 0.9f * (dx * dx + dy * dy) + 0.07f * (coarse - 0.5f) + 0.10f * (grain - 0.5f);
        // light can exceed 1 near the centre, so each channel is clamped to 0..255 before the
        // narrowing to uint8_t.
        auto channel = [light](uint8_t v) { return uint8_t(std::min(255.0f, std::max(0.0f, v * light))); };
        return rgb(channel(colour::kFelt.r), channel(colour::kFelt.g), channel(colour::kFelt.b));
    };
}

// Three fills, each over the last. First the grown mask is shifted 2 right and 3 down as the
// shadow. Then the grown mask is drawn in the rim colour. Last come the letters themselves, so the
// rim shows only where the grown mask reaches past them.
void drawRaised(Canvas& canvas, const Mask& letters, const Paint& face, int rim, Rgba rimColour) {
    const Mask rimmed = letters.grown(rim);
    canvas.fill(rimmed.shifted(2, 3), colour::kShade);
    canvas.fill(rimmed, rimColour);
    canvas.fill(letters, face);
}

Canvas tableBackground(const Fonts& fonts) {
    Canvas table(kTableWidth, kTableHeight);
    table.fill(feltPaint(kTableWidth, kTableHeight, 17));
    table.fill(outline(roundRect(5, 5, 630, 444, 16), 2), rgb(230, 200, 110, 90));

    // Both hands share the column positions HandX(i) and differ only in y.
    for (int i = 0; i < HandSize; ++i) {
        markCardPlace(table, HandX(i), kComputerY);
        markCardPlace(table, HandX(i), kPlayerY);
    }
    markCardPlace(table, kStockX, kStockY);
    markCardPlace(table, kUsedX, kUsedY, kUsedRowWidth);
    table.fill(fonts.sansBold->render("COMPUTER", 11).at(kHandX, kComputerY - 9), withAlpha(kLabel, 200));
    table.fill(fonts.sansBold->render("STOCK", 11).centredAt(kStockX + kCardWidth / 2, kStockY + kCardHeight + 16),
               withAlpha(kLabel, 200));

    // The scoreboard: chip counts and stakes on a dark panel with their labels.
    const Shape board = roundRect(10, 140, 268, 198, 10);
    table.fill(board, rgb(0, 0, 0, 95));
    table.fill(outline(board, 1.5f), rgb(230, 200, 110, 150));
    // A dark box behind the chip digits: kChipDigits digits wide and two digit rows tall, with a
    // few pixels of margin around it.
    table.fill(roundRect(kChipsX - 4, kComputerChipsY - 3, kChipDigits * kDigitWidth + 8, 2 * kDigitHeight + 6, 6),
               rgb(0, 0, 0, 120));
    // A thin gold rule 114 wide, centred on kPlayerChipsY.
    table.fill(roundRect(18, kPlayerChipsY - 0.75f, 114, 1.5f, 0.7f), rgb(230, 200, 110, 110));
    // Each label is right-aligned 10 pixels left of its figures and centred on the middle of a
    // digit row or a stake cell.
    drawLabel(table, fonts, "CPU CHIPS", kChipsX - 10, kComputerChipsY + kDigitHeight / 2);
    drawLabel(table, fonts, "YOUR CHIPS", kChipsX - 10, kPlayerChipsY + kDigitHeight / 2);
    drawLabel(table, fonts, "CPU BET", kStakeX - 10, kComputerStakeY + kStakeSheet.cellHeight / 2);
    drawLabel(table, fonts, "YOUR BET", kStakeX - 10, kPlayerStakeY + kStakeSheet.cellHeight / 2);

    // A dark band 26 tall from y 454 under the key help line centred at 471.
    table.fill(roundRect(0, 454, kTableWidth, 26, 0), rgb(0, 0, 0, 130));
    table.fill(fonts.sans
                   ->render("Z: choose card    \u2190 \u2192: move    \u2191 \u2193: stake    "
                            "Enter: confirm / next    Esc: quit",
                            12)
                   .centredAt(320, 471),
               rgb(230, 230, 220));
    return table;
}

Canvas chipDigits(const Fonts& fonts) {
    const SheetLayout& layout = kDigitSheet;
    Canvas sheet(layout.width(), layout.height());
    // Digit d is drawn in its own cell canvas and pasted at cell d, so the sheet's cell index is
    // the digit. The 0.74 width scale narrows the 50-pixel figures to fit the cell.
    for (int d = 0; d < layout.cells(); ++d) {
        Canvas cell(layout.cellWidth, layout.cellHeight);
        const Mask digit = fonts.sansBold->render(std::to_string(d), 50, 0.74f).centredOn(14.5f, 24);
        drawRaised(cell, digit, vertical(rgb(255, 244, 170), colour::kGold, 8, 42), 2, rgb(60, 36, 0));
        sheet.paste(cell, layout.cellX(d), layout.cellY(d));
    }
    return sheet;
}

Canvas stakeSheet(const Fonts& fonts) {
    const int width = kStakeSheet.cellWidth, height = kStakeSheet.cellHeight;
    Canvas sheet(kStakeSheet.width(), kStakeSheet.height());
    // Stake s goes into cell s − 1, so cell 0 holds 1.
    for (int stake = 1; stake <= kStakeSheet.cells(); ++stake) {
        // The plaque warms from blue at 1 to red at 10, as chip values climb.
        const float t = (stake - 1) / 9.0f;
        const Rgba body = mix(rgb(40, 90, 190), rgb(200, 40, 40), t);
        Canvas cell(width, height);
        const Shape plaque = roundRect(1, 1, width - 2, height - 2, 9);
        // The plaque's gradient runs from the body colour lightened by a quarter at its top to the
        // body darkened by 0.3 at its foot.
        cell.fill(plaque, vertical(mix(body, rgb(255, 255, 255), 0.25f), mix(body, rgb(0, 0, 0), 0.3f), 1, 44));
        cell.fill(outline(plaque, 2), colour::kGold);
        cell.fill(outline(roundRect(5, 5, width - 10, height - 10, 6), 1), rgb(255, 255, 255, 150));
        const Mask number = fonts.sansBold->render(std::to_string(stake), 28).centredOn(30.5f, 22.5f);
        drawRaised(cell, number, solid(rgb(255, 255, 255)), 1, rgb(20, 20, 30));
        sheet.paste(cell, kStakeSheet.cellX(stake - 1), kStakeSheet.cellY(stake - 1));
    }
    return sheet;
}

Canvas turnIndicator(const Fonts& fonts) {
    Canvas sign(184, 46);
    const Shape plaque = roundRect(2, 2, 176, 38, 10);
    // The shadow is the plaque's shape moved 3 right and 4 down, filled before the plaque so that
    // only its offset edge shows.
    sign.fill(roundRect(5, 6, 176, 38, 10), colour::kShade);
    sign.fill(plaque, vertical(rgb(255, 236, 150), rgb(214, 160, 40), 2, 40));
    sign.fill(outline(plaque, 2), rgb(90, 55, 0));
    // Arrows pointing down to the player's side of the table.
    for (float cx : {21.0f, 159.0f})
        sign.fill(polygon({{cx - 7, 16}, {cx + 7, 16}, {cx, 27}}), rgb(150, 20, 30));
    sign.fill(fonts.sansBold->render("YOUR MOVE", 16).centredOn(90, 21), rgb(60, 30, 0));
    return sign;
}

Canvas resultBanner(const Fonts& fonts, const char* words, Rgba tint) {
    // Down to just above the player's cards, so the empty stake boxes and the
    // stock's place of the table behind it fade away.
    constexpr int kHeight = kPlayerY - kResultY - 4;
    Canvas banner(kTableWidth, kHeight);
    banner.fill(roundRect(0, 6, kTableWidth, kHeight - 12, 0),
                vertical(withAlpha(mix(tint, rgb(0, 0, 0), 0.35f), 235), withAlpha(mix(tint, rgb(0, 0, 0), 0.7f), 235),
                         6, kHeight - 6));
    // Two 3-pixel gold bands, at y 6 and at kHeight − 9. The lower one ends at kHeight − 6, the
    // same edge where the dark fill stops.
    for (float y : {6.0f, float(kHeight - 9)}) banner.fill(roundRect(0, y, kTableWidth, 3, 0), colour::kGold);
    // The lettering stands right of the chip digits, which the table draws over
    // the banner's left part.
    const Mask letters = fonts.serifBold->render(words, 52).centredOn(456, 72);
    drawRaised(banner, letters, vertical(rgb(255, 250, 210), colour::kGold, 48, 96), 3);
    // The banner hides the player's chip label on the table, so it carries its own.
    drawLabel(banner, fonts, "YOUR CHIPS", kChipsX - 10, kPlayerChipsY + kDigitHeight / 2 - kResultY);
    banner.fill(fonts.sans->render("Enter: back to the menu", 13).centredAt(456, 124), rgb(240, 235, 215));
    return banner;
}

}  // namespace art

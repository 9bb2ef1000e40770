// Canvas drawing: anti-aliased shapes, masks, pasting and PNG output.
#include "tools/art_canvas.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace art {
namespace {

float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

// How much of the pixel whose centre lies at signed distance d is inside.
float edgeCoverage(float d) { return clamp01(0.5f - d); }

// The value is clamped before rounding, so a blend that lands outside 0 to 255 saturates instead
// of wrapping in the uint8_t cast.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::min(255.0f, std::max(0.0f, v)))); }

}  // namespace

Rgba withAlpha(Rgba c, uint8_t a) {
    c.a = a;
    return c;
}

// t is clamped first, so values outside 0 to 1 give an endpoint; from 0 to 200 at t = 0.25 gives
// 50, and b - a is computed in int, so a fall works as well as a rise.
Rgba mix(Rgba from, Rgba to, float t) {
    t = clamp01(t);
    auto lerp = [t](uint8_t a, uint8_t b) { return toByte(a + (b - a) * t); };
    return {lerp(from.r, to.r), lerp(from.g, to.g), lerp(from.b, to.b), lerp(from.a, to.a)};
}

Shape roundRect(float x, float y, float w, float h, float radius) {
    const float cx = x + w / 2, cy = y + h / 2;
    const float hx = w / 2 - radius, hy = h / 2 - radius;
    // Signed distance of a rounded box: q is how far the point lies beyond the inner box shrunk by
    // radius on each side; outside that box the length of q's positive part counts, inside it the
    // larger component does, and radius is subtracted. For a 20x20 box with radius 5, the centre
    // gives q = (-5, -5) and a distance of -10.
    return {x, y, x + w, y + h, [=](float px, float py) {
                const float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
                const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
                return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
            }};
}

Shape circle(float cx, float cy, float radius) {
    return {cx - radius, cy - radius, cx + radius, cy + radius,
            [=](float px, float py) { return std::hypot(px - cx, py - cy) - radius; }};
}

Shape polygon(std::vector<std::pair<float, float>> points) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto [px, py] : points) {
        x0 = std::min(x0, px), y0 = std::min(y0, py);
        x1 = std::max(x1, px), y1 = std::max(y1, py);
    }
    return {x0, y0, x1, y1, [points = std::move(points)](float px, float py) {
                float nearest = 1e9f;
                bool inside = false;
                // j trails i, so each pass takes the edge from points[j] to points[i], starting
                // with the closing edge from the last point to the first.
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const auto [ax, ay] = points[j];
                    const auto [bx, by] = points[i];
                    const float ex = bx - ax, ey = by - ay;
                    // Projects the point onto the edge and clamps it to the segment, so nearest is
                    // the distance to the segment, not to the infinite line.
                    const float t = clamp01(((px - ax) * ex + (py - ay) * ey) / (ex * ex + ey * ey));
                    nearest = std::min(nearest, std::hypot(px - ax - ex * t, py - ay - ey * t));
                    // An even-odd test: each edge crossed by a ray running right flips inside; the
                    // first test passes only when ay and by lie on opposite sides of py, so ey is
                    // never 0 in the division.
                    if ((ay > py) != (by > py) && px < ax + (py - ay) * ex / ey) inside = !inside;
                }
                return inside ? -nearest : nearest;
            }};
}

Shape outline(const Shape& shape, float width) {
    // The distance function is copied into the new lambda, so the outline keeps working after the
    // source Shape is gone.
    auto distance = shape.distance;
    return {shape.x0, shape.y0, shape.x1, shape.y1,
            [=](float px, float py) {
                const float d = distance(px, py);
                // Inside only where -width < d < 0: with width 2, d = -1 gives -1 (inside), d = -3
                // gives 1 and d = 1 gives 1 (both outside).
                return std::max(d, -(d + width));
            }};
}

uint8_t Mask::at(int px, int py) const {
    // Takes canvas coordinates; anything off the mask reads 0, so neighbour searches need no
    // bounds checks of their own.
    px -= x, py -= y;
    if (px < 0 || py < 0 || px >= width || py >= height) return 0;
    return coverage[py * width + px];
}

Mask Mask::grown(int radius) const {
    Mask out;
    out.x = x - radius, out.y = y - radius;
    out.width = width + 2 * radius, out.height = height + 2 * radius;
    out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
    for (int py = 0; py < out.height; ++py)
        for (int px = 0; px < out.width; ++px) {
            float best = 0;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) {
                    // Soften the rim so the grown edge stays anti-aliased.
                    const float reach = clamp01(radius + 0.5f - std::hypot(float(dx), float(dy)));
                    // Each output pixel takes the largest weighted coverage within reach, so the
                    // work grows as width times height times (2 * radius + 1) squared.
                    best = std::max(best, at(out.x + px + dx, out.y + py + dy) * reach);
                }
            out.coverage[py * out.width + px] = toByte(best);
        }
    return out;
}

Mask Mask::shifted(int dx, int dy) const {
    // The coverage is copied unchanged; only the origin moves.
    Mask out = *this;
    out.x += dx, out.y += dy;
    return out;
}

Canvas::Canvas(int width, int height, Rgba background)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, background) {}

// Source-over compositing with straight (non-premultiplied) alpha; pixels off the canvas are
// ignored, and opacity scales the source's own alpha.
void Canvas::blend(int x, int y, Rgba c, float opacity) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float sa = c.a / 255.0f * clamp01(opacity);
    // Also keeps oa below from being 0: oa is at least sa, which is then positive.
    if (sa <= 0) return;
    Rgba& d = pixels_[index(x, y)];
    const float da = d.a / 255.0f;
    // Example: a half-transparent source over an opaque pixel gives oa = 0.5 + 1 * 0.5 = 1.
    const float oa = sa + da * (1 - sa);
    // Each channel is weighted by its layer's share of the alpha and divided by oa, so the result
    // stays unpremultiplied.
    auto channel = [&](uint8_t s, uint8_t t) { return toByte((s * sa + t * da * (1 - sa)) / oa); };
    d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), toByte(oa * 255)};
}

// Overwrites every pixel, alpha included, with no blending.
void Canvas::fill(Rgba c) { std::fill(pixels_.begin(), pixels_.end(), c); }

void Canvas::fill(const Paint& paint) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) blend(x, y, paint(x + 0.5f, y + 0.5f));
}

void Canvas::fill(const Shape& shape, Rgba c) {
    fill(shape, [c](float, float) { return c; });
}

void Canvas::fill(const Shape& shape, const Paint& paint) {
    // The box is widened by a pixel on each side and clipped to the canvas, so the anti-aliased
    // rim that falls just outside the bounds still gets drawn.
    const int x0 = std::max(0, int(std::floor(shape.x0)) - 1), y0 = std::max(0, int(std::floor(shape.y0)) - 1);
    const int x1 = std::min(width_, int(std::ceil(shape.x1)) + 1), y1 = std::min(height_, int(std::ceil(shape.y1)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // A pixel centre on the edge (d = 0) gets half coverage, one at d <= -0.5 gets full
            // coverage, and one at d >= 0.5 is skipped.
            const float cover = edgeCoverage(shape.distance(x + 0.5f, y + 0.5f));
            if (cover > 0) blend(x, y, paint(x + 0.5f, y + 0.5f), cover);
        }
}

void Canvas::fill(const Mask& mask, Rgba c) {
    fill(mask, [c](float, float) { return c; });
}

void Canvas::fill(const Mask& mask, const Paint& paint) {
    for (int py = 0; py < mask.height; ++py)
        for (int px = 0; px < mask.width; ++px) {
            const uint8_t cover = mask.coverage[py * mask.width + px];
            const int x = mask.x + px, y = mask.y + py;
            // The coverage byte becomes opacity from 0 to 1; blend clips any part of the mask that
            // lies off the canvas.
            if (cover) blend(x, y, paint(x + 0.5f, y + 0.5f), cover / 255.0f);
        }
}

void Canvas::paste(const Canvas& picture, int x, int y) {
    for (int py = 0; py < picture.height_; ++py)
        for (int px = 0; px < picture.width_; ++px) blend(x + px, y + py, picture.pixel(px, py));
}

void Canvas::pasteTurned(const Canvas& picture, float cx, float cy, float degrees) {
    const float turn = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(turn), s = std::sin(turn);
    // Half the picture's diagonal plus one bounds every pixel the picture can reach at any angle,
    // which limits the loop below.
    const float reach = std::hypot(float(picture.width_), float(picture.height_)) / 2 + 1;
    // Samples the picture with premultiplied alpha so edges do not darken.
    auto sample = [&](float sx, float sy, float out[4]) {
        const int ix = int(std::floor(sx)), iy = int(std::floor(sy));
        const float fx = sx - ix, fy = sy - iy;
        std::fill(out, out + 4, 0.0f);
        for (int k = 0; k < 4; ++k) {
            // The two low bits of k pick the neighbour one to the right and one below, so each
            // sample reads a 2x2 block with bilinear weights.
            const int qx = ix + (k & 1), qy = iy + (k >> 1);
            // Neighbours outside the picture add nothing, so its border fades to transparent over
            // one pixel.
            if (qx < 0 || qy < 0 || qx >= picture.width_ || qy >= picture.height_) continue;
            const float w = ((k & 1) ? fx : 1 - fx) * ((k >> 1) ? fy : 1 - fy);
            const Rgba p = picture.pixel(qx, qy);
            const float a = p.a / 255.0f * w;
            out[0] += p.r * a, out[1] += p.g * a, out[2] += p.b * a, out[3] += a;
        }
    };
    for (int y = std::max(0, int(cy - reach)); y < std::min(height_, int(cy + reach) + 1); ++y)
        for (int x = std::max(0, int(cx - reach)); x < std::min(width_, int(cx + reach) + 1); ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            // Inverse mapping: the canvas pixel's offset from (cx, cy) is turned back into picture
            // coordinates, and the -0.5 shifts from pixel edges to pixel centres.
            const float sx = c * dx + s * dy + picture.width_ / 2.0f - 0.5f;
            const float sy = -s * dx + c * dy + picture.height_ / 2.0f - 0.5f;
            float p[4];
            sample(sx, sy, p);
            if (p[3] <= 0) continue;
            // The premultiplied sums are divided by their alpha to get a straight colour back for
            // blend.
            blend(x, y, {toByte(p[0] / p[3]), toByte(p[1] / p[3]), toByte(p[2] / p[3]), toByte(p[3] * 255)});
        }
}

Canvas Canvas::turnedHalfRound() const {
    Canvas out(width_, height_);
    // Reversing the row-major pixels sends (x, y) to (w - 1 - x, h - 1 - y), which is a turn of
    // 180 degrees.
    std::reverse_copy(pixels_.begin(), pixels_.end(), out.pixels_.begin());
    return out;
}

bool Canvas::encodePng(std::vector<uint8_t>& bytes, std::string& error) const {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = width_;
    image.height = height_;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first call measures, the second writes.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, pixels_.data(), 0, nullptr)) {
        bytes.resize(size);
        if (png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels_.data(), 0, nullptr)) {
            // Trims the buffer to the size actually written.
            bytes.resize(size);
            return true;
        }
    }
    // On failure, libpng leaves its reason in image.message.
    error = image.message;
    return false;
}

float noise(int x, int y, uint32_t seed) {
    // Hashes the coordinates and seed into 32 bits and keeps the low 24 bits, scaled to 0 to 1, so
    // the same inputs always give the same value.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / float(0xffffff);
}

}  // namespace art

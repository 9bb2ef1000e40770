// Canvas: an RGBA picture in memory with the few drawing operations the art needs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

constexpr Rgba rgb(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) { return {r, g, b, a}; }
Rgba withAlpha(Rgba c, uint8_t a);
Rgba mix(Rgba from, Rgba to, float t);

// The colour of a paint at a pixel centre, for gradients and patterns.
using Paint = std::function<Rgba(float x, float y)>;

// A shape as a signed distance (negative inside, in pixels) over a bounding box,
// so its edge can be anti-aliased by one pixel.
struct Shape {
    float x0, y0, x1, y1;
    std::function<float(float x, float y)> distance;
};

Shape roundRect(float x, float y, float w, float h, float radius);
Shape circle(float cx, float cy, float radius);
Shape polygon(std::vector<std::pair<float, float>> points);
// The band of the given width just inside a shape's edge.
Shape outline(const Shape& shape, float width);

// Coverage of a text or other mask, placed at (x, y) on a canvas.
struct Mask {
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<uint8_t> coverage;

    uint8_t at(int px, int py) const;
    // The mask grown by radius pixels all round (for an outline behind lettering).
    Mask grown(int radius) const;
    Mask shifted(int dx, int dy) const;
};

class Canvas {
public:
    Canvas(int width, int height, Rgba background = {});

    int width() const { return width_; }
    int height() const { return height_; }
    Rgba pixel(int x, int y) const { return pixels_[index(x, y)]; }

    // Lays colour c over the pixel with the given opacity (0..1), source-over.
    void blend(int x, int y, Rgba c, float opacity = 1.0f);

    void fill(Rgba c);
    void fill(const Paint& paint);
    void fill(const Shape& shape, Rgba c);
    void fill(const Shape& shape, const Paint& paint);
    void fill(const Mask& mask, Rgba c);
    void fill(const Mask& mask, const Paint& paint);

    // Lays another picture over this one with its top-left corner at (x, y).
    void paste(const Canvas& picture, int x, int y);
    // Lays another picture over this one turned by `degrees` clockwise about its
    // centre, which lands at (cx, cy); sampled bilinearly.
    void pasteTurned(const Canvas& picture, float cx, float cy, float degrees);

    Canvas turnedHalfRound() const;

    // The picture as the bytes of an 8-bit RGBA PNG; false with the reason in `error`.
    bool encodePng(std::vector<uint8_t>& bytes, std::string& error) const;

private:
    int index(int x, int y) const { return y * width_ + x; }

    int width_, height_;
    std::vector<Rgba> pixels_;
};

// Deterministic noise in 0..1 for a pixel and a seed, for felt and grain.
float noise(int x, int y, uint32_t seed);

}  // namespace art

// Lettering: DejaVu faces through FreeType, rendered to coverage masks.
#pragma once

#include <memory>
#include <string>

#include "tools/art_canvas.h"

namespace art {

// A rendered line of text: its ink as a mask placed with the pen at x = 0 on
// the baseline y = 0, and the distance the pen moved.
struct Lettering {
    Mask ink;
    int advance = 0;

    Mask at(int x, int baseline) const { return ink.shifted(x, baseline); }
    Mask centredAt(int cx, int baseline) const { return ink.shifted(cx - advance / 2, baseline); }
    Mask rightAt(int right, int baseline) const { return ink.shifted(right - advance, baseline); }
    // The ink's own box centred on (cx, cy), for single signs and short words.
    Mask centredOn(float cx, float cy) const;
};

class Typeface {
public:
    ~Typeface();
    // Opens the first of the DejaVu files named that exists in the usual font
    // folders; null with the reason in `error` when none does.
    static std::unique_ptr<Typeface> open(const std::string& fileName, std::string& error);

    // Renders UTF-8 text at `size` pixels per em; widthScale < 1 narrows it.
    Lettering render(const std::string& text, int size, float widthScale = 1.0f) const;

private:
    Typeface() = default;
    struct Library;
    std::unique_ptr<Library> library_;
    void* face_ = nullptr;
};

// The three faces the art uses.
struct Fonts {
    std::unique_ptr<Typeface> sans, sansBold, serifBold;
    bool open(std::string& error);
};

}  // namespace art

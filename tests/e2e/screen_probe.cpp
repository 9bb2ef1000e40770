// Screen probe for the end-to-end tests: grabs the game window (or reads a saved
// screenshot) and says how well pieces of the game's art match places on it.
//
//   screen_probe <source> save <out.png>
//   screen_probe <source> match <art.png> <srcX> <srcY> <w> <h> <dstX> <dstY>
//                               [--inset N] [--skip x1 y1 x2 y2]
//   screen_probe <source> bestcell <sheet.png> <cellW> <cellH> <dstX> <dstY> [--inset N]
//   screen_probe <source> bestcard <imageDir> <dstX> <dstY> [<dstX> <dstY>...] [--inset N]
//   screen_probe <window> close
//   screen_probe <source> bands
//   screen_probe find <title>
//
// <source> is an X window id (decimal or 0x hex) or a PNG file. A match prints
// the fraction of the art's opaque pixels (alpha 255) that the screen shows
// within a small colour tolerance; w or h 0 reaches to the art's edge, the
// inset leaves a border of the rectangle out, and --skip leaves out a screen
// rectangle (x1 <= x < x2, y1 <= y < y2). bestcell prints the index of the
// sheet's best matching cell and its score; bestcard prints, a line for each
// place, the card id (0 to 16, 16 the joker) or "back" and its score. close
// asks the window to close as a window manager does for its close box
// (WM_DELETE_WINDOW). bands prints how many bands of rows hold anything but
// the picture's commonest colour: a message box with its text shows the text
// and the button, one without shows the button alone. find prints the id of
// every viewable window titled exactly so, in decimal as xdotool writes ids,
// a line each, and fails where there is none; the title is compared as UTF-8
// bytes, so it does not depend on any locale.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Largest difference in any colour channel that still counts as a match.
constexpr int kTolerance = 40;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // 4 bytes a pixel, rows top to bottom

    const std::uint8_t* At(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * width + x) * 4];
    }
};

struct Rect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool Contains(int x, int y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }
};

// A piece of art: a rectangle of an image, to be looked for at a screen place.
struct Piece {
    std::string name;
    const Picture* art;
    int srcX, srcY, width, height;
};

bool ReadPng(const std::string& path, Picture& out) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        std::fprintf(stderr, "screen_probe: cannot read %s: %s\n", path.c_str(), image.message);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        std::fprintf(stderr, "screen_probe: cannot decode %s: %s\n", path.c_str(), image.message);
        png_image_free(&image);
        return false;
    }
    return true;
}

bool WritePng(const std::string& path, const Picture& picture) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, picture.rgba.data(), 0, nullptr)) {
        std::fprintf(stderr, "screen_probe: cannot write %s: %s\n", path.c_str(), image.message);
        return false;
    }
    return true;
}

// The channel value of a pixel under an X colour mask, scaled to 0..255.
std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    const unsigned long top = mask >> shift;
    return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / top);
}

// What the window shows now, its whole client area.
bool GrabWindow(Window window, Picture& out) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "screen_probe: cannot open the display\n");
        return false;
    }
    XWindowAttributes attributes;
    XImage* image = nullptr;
    if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable) {
        image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                          static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    }
    if (image == nullptr) {
        std::fprintf(stderr, "screen_probe: cannot grab window 0x%lx\n", window);
        XCloseDisplay(display);
        return false;
    }
    out.width = image->width;
    out.height = image->height;
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            std::uint8_t* p = &out.rgba[(static_cast<size_t>(y) * out.width + x) * 4];
            p[0] = Channel(pixel, image->red_mask);
            p[1] = Channel(pixel, image->green_mask);
            p[2] = Channel(pixel, image->blue_mask);
            p[3] = 255;
        }
    }
    XDestroyImage(image);
    XCloseDisplay(display);
    return true;
}

// A window id is all digits (or 0x and hex digits), else 0.
Window WindowId(const std::string& source) {
    char* end = nullptr;
    const unsigned long id = std::strtoul(source.c_str(), &end, 0);
    return !source.empty() && *end == '\0' ? static_cast<Window>(id) : 0;
}

// The message a window manager sends when the user closes the window.
bool AskToClose(Window window) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "screen_probe: cannot open the display\n");
        return false;
    }
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
    XCloseDisplay(display);  // flushes the request
    return sent;
}

// A window's title as the bytes it was set with: the UTF-8 _NET_WM_NAME where
// it has one, else WM_NAME; no conversion through the locale.
std::string TitleOf(Display* display, Window window) {
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const std::pair<Atom, Atom> properties[] = {{netName, utf8}, {XA_WM_NAME, AnyPropertyType}};
    for (const auto& [property, type] : properties) {
        Atom actualType = None;
        int format = 0;
        unsigned long length = 0, after = 0;
        unsigned char* value = nullptr;
        const bool read = XGetWindowProperty(display, window, property, 0, 1024, False, type,
                                             &actualType, &format, &length, &after, &value) == Success;
        std::string title;
        if (read && value != nullptr && format == 8) title.assign(reinterpret_cast<char*>(value), length);
        if (value != nullptr) XFree(value);
        if (!title.empty()) return title;
    }
    return "";
}

// Prints the windows under `parent`, at any depth, that are viewable and titled `title`.
int PrintTitled(Display* display, Window parent, const std::string& title) {
    Window root = 0, up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
    int found = 0;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable && TitleOf(display, children[i]) == title) {
            std::printf("%lu\n", children[i]);
            ++found;
        }
        found += PrintTitled(display, children[i], title);
    }
    if (children != nullptr) XFree(children);
    return found;
}

bool FindWindows(const std::string& title) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "screen_probe: cannot open the display\n");
        return false;
    }
    const int found = PrintTitled(display, DefaultRootWindow(display), title);
    XCloseDisplay(display);
    return found > 0;
}

// The bands of rows that hold a pixel other than the commonest colour.
int InkBands(const Picture& picture) {
    std::map<std::uint32_t, long> counts;
    auto colour = [&](int x, int y) {
        const std::uint8_t* p = picture.At(x, y);
        return static_cast<std::uint32_t>(p[0] << 16 | p[1] << 8 | p[2]);
    };
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) ++counts[colour(x, y)];
    }
    std::uint32_t ground = 0;
    long most = -1;
    for (const auto& [value, count] : counts) {
        if (count > most) {
            ground = value;
            most = count;
        }
    }
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < picture.height; ++y) {
        bool ink = false;
        for (int x = 0; x < picture.width && !ink; ++x) ink = colour(x, y) != ground;
        if (ink && !inBand) ++bands;
        inBand = ink;
    }
    return bands;
}

// The picture of a window, or of a PNG file.
bool LoadSource(const std::string& source, Picture& out) {
    const Window window = WindowId(source);
    return window != 0 ? GrabWindow(window, out) : ReadPng(source, out);
}

// The fraction of the piece's opaque pixels, inside the inset and outside the
// skipped screen rectangle, that the screen shows at (dstX, dstY).
double Score(const Picture& screen, const Piece& piece, int dstX, int dstY, int inset,
             const Rect& skip) {
    long compared = 0;
    long matched = 0;
    for (int y = inset; y < piece.height - inset; ++y) {
        for (int x = inset; x < piece.width - inset; ++x) {
            const int sx = dstX + x;
            const int sy = dstY + y;
            const int ax = piece.srcX + x;
            const int ay = piece.srcY + y;
            if (ax < 0 || ay < 0 || ax >= piece.art->width || ay >= piece.art->height) continue;
            const std::uint8_t* a = piece.art->At(ax, ay);
            if (a[3] != 255 || skip.Contains(sx, sy)) continue;
            ++compared;
            if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height) continue;
            const std::uint8_t* s = screen.At(sx, sy);
            bool same = true;
            for (int c = 0; c < 3; ++c) same = same && std::abs(a[c] - s[c]) <= kTolerance;
            if (same) ++matched;
        }
    }
    if (compared == 0) {
        std::fprintf(stderr, "screen_probe: %s has no opaque pixel to compare\n", piece.name.c_str());
        return 0.0;
    }
    return static_cast<double>(matched) / static_cast<double>(compared);
}

void PrintBest(const Picture& screen, const std::vector<Piece>& pieces, int dstX, int dstY,
               int inset) {
    const Piece* best = nullptr;
    double bestScore = -1.0;
    for (const Piece& piece : pieces) {
        const double score = Score(screen, piece, dstX, dstY, inset, Rect{});
        if (score > bestScore) {
            best = &piece;
            bestScore = score;
        }
    }
    std::printf("%s %.3f\n", best->name.c_str(), bestScore);
}

// The cells of a sheet, counted row by row, named by their index.
void AddCells(const Picture& sheet, int cellW, int cellH, std::vector<Piece>& pieces) {
    int index = 0;
    for (int y = 0; y + cellH <= sheet.height; y += cellH) {
        for (int x = 0; x + cellW <= sheet.width; x += cellW) {
            pieces.push_back(Piece{std::to_string(index++), &sheet, x, y, cellW, cellH});
        }
    }
}

int Usage() {
    std::fprintf(stderr,
                 "usage: screen_probe <window|file.png> save <out.png>\n"
                 "       screen_probe <window|file.png> match <art.png> <srcX> <srcY> <w> <h> "
                 "<dstX> <dstY> [--inset N] [--skip x1 y1 x2 y2]\n"
                 "       screen_probe <window|file.png> bestcell <sheet.png> <cellW> <cellH> "
                 "<dstX> <dstY> [--inset N]\n"
                 "       screen_probe <window|file.png> bestcard <imageDir> <dstX> <dstY> "
                 "[<dstX> <dstY>...] [--inset N]\n"
                 "       screen_probe <window> close\n"
                 "       screen_probe <window|file.png> bands\n"
                 "       screen_probe find <title>\n");
    return 2;
}

// Arguments after the command: the positional ones, then the options.
struct Arguments {
    std::vector<std::string> positional;
    int inset = 0;
    Rect skip;
};

bool ParseArguments(int argc, char** argv, int first, Arguments& out) {
    for (int i = first; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--inset" && i + 1 < argc) {
            out.inset = std::atoi(argv[++i]);
        } else if (word == "--skip" && i + 4 < argc) {
            out.skip = Rect{std::atoi(argv[i + 1]), std::atoi(argv[i + 2]), std::atoi(argv[i + 3]),
                            std::atoi(argv[i + 4])};
            i += 4;
        } else if (word.rfind("--", 0) == 0) {
            return false;
        } else {
            out.positional.push_back(word);
        }
    }
    return true;
}

int Number(const Arguments& arguments, size_t index) {
    return std::atoi(arguments.positional[index].c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    if (argc == 3 && std::strcmp(argv[1], "find") == 0) return FindWindows(argv[2]) ? 0 : 1;
    const std::string command = argv[2];
    Arguments arguments;
    if (!ParseArguments(argc, argv, 3, arguments)) return Usage();
    const size_t count = arguments.positional.size();
    if (command == "close" && count == 0) {
        const Window window = WindowId(argv[1]);
        return window != 0 && AskToClose(window) ? 0 : 1;
    }

    Picture screen;
    if (!LoadSource(argv[1], screen)) return 1;

    if (command == "save" && count == 1) {
        return WritePng(arguments.positional[0], screen) ? 0 : 1;
    }
    if (command == "bands" && count == 0) {
        std::printf("%d\n", InkBands(screen));
        return 0;
    }
    if (command == "match" && count == 7) {
        Picture art;
        if (!ReadPng(arguments.positional[0], art)) return 1;
        Piece piece{arguments.positional[0], &art, Number(arguments, 1), Number(arguments, 2),
                    Number(arguments, 3), Number(arguments, 4)};
        if (piece.width == 0) piece.width = art.width - piece.srcX;
        if (piece.height == 0) piece.height = art.height - piece.srcY;
        const double score = Score(screen, piece, Number(arguments, 5), Number(arguments, 6),
                                   arguments.inset, arguments.skip);
        std::printf("%.3f\n", score);
        return 0;
    }
    if (command == "bestcell" && count == 5) {
        Picture sheet;
        if (!ReadPng(arguments.positional[0], sheet)) return 1;
        std::vector<Piece> pieces;
        AddCells(sheet, Number(arguments, 1), Number(arguments, 2), pieces);
        if (pieces.empty()) return Usage();
        PrintBest(screen, pieces, Number(arguments, 3), Number(arguments, 4), arguments.inset);
        return 0;
    }
    if (command == "bestcard" && count >= 3 && count % 2 == 1) {
        const std::string folder = arguments.positional[0];
        Picture faces, joker;
        if (!ReadPng(folder + "/cards.png", faces) || !ReadPng(folder + "/JOKER.png", joker)) return 1;
        // Card ids 0 to 15 are the sheet's cells in order; the joker sheet holds
        // the back (left) and the joker's face, card id 16 (right).
        constexpr int kCardW = 80, kCardH = 100;
        std::vector<Piece> pieces;
        AddCells(faces, kCardW, kCardH, pieces);
        pieces.push_back(Piece{"16", &joker, kCardW, 0, kCardW, kCardH});
        pieces.push_back(Piece{"back", &joker, 0, 0, kCardW, kCardH});
        for (size_t place = 1; place < count; place += 2) {
            PrintBest(screen, pieces, Number(arguments, place), Number(arguments, place + 1),
                      arguments.inset);
        }
        return 0;
    }
    return Usage();
}

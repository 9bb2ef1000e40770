// Writes the game's images and sounds into <dir>/image and <dir>/sounds.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "tools/art_pictures.h"
#include "tools/art_sound.h"

namespace {

bool makeFolder(const std::string& path, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(path, code);
    if (code) error = "cannot make folder " + path + ": " + code.message();
    return !code;
}

bool writeImages(const art::Fonts& fonts, const std::string& folder, std::string& error) {
    using namespace art;
    const struct {
        const char* name;
        Canvas picture;
    } images[] = {
        {"Title.png", titleScreen(fonts)},
        {"Menu.png", menuScreen(fonts)},
        {"BackGround.png", tableBackground(fonts)},
        {"win.png", resultBanner(fonts, "YOU WIN", rgb(20, 120, 180))},
        {"lose.png", resultBanner(fonts, "YOU LOSE", rgb(170, 30, 40))},
        {"draw.png", resultBanner(fonts, "DRAW", rgb(100, 100, 120))},
        {"cards.png", cardSheet(fonts)},
        {"JOKER.png", backAndJokerSheet(fonts)},
        {"select.png", cursorFrame()},
        {"selected.png", exchangeSign(fonts)},
        {"score.png", chipDigits(fonts)},
        {"bet.png", stakeSheet(fonts)},
        {"t.png", turnIndicator(fonts)},
    };
    for (const auto& image : images)
        if (!image.picture.writePng(folder + "/" + image.name, error)) {
            error = std::string(image.name) + ": " + error;
            return false;
        }
    return true;
}

bool writeSounds(const std::string& folder, std::string& error) {
    return art::writeWav(folder + "/select.wav", art::confirmDing(), error) &&
           art::writeWav(folder + "/cur_move.wav", art::cursorTick(), error);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_art <output folder>\n");
        return 2;
    }
    const std::string root = argv[1];
    std::string error;
    art::Fonts fonts;
    const bool ok = fonts.open(error) && makeFolder(root + "/image", error) && makeFolder(root + "/sounds", error) &&
                    writeImages(fonts, root + "/image", error) && writeSounds(root + "/sounds", error);
    if (!ok) {
        std::fprintf(stderr, "make_art: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

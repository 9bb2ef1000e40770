// Writes the game's images and sounds into <dir>/image and <dir>/sounds; a file
// the player has changed since it was last written there is kept. Run at every
// build: where the folder already holds this generator's art it draws and
// writes nothing.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "game/asset_files.h"
#include "game/codes.h"
#include "tools/art_folder.h"
#include "tools/art_pictures.h"
#include "tools/art_sound.h"

namespace {

// The picture of the file whose first sprite id is given.
std::optional<art::Canvas> drawPicture(int firstId, const art::Fonts& fonts) {
    using namespace art;
    switch (firstId) {
        case SpriteTitle: return titleScreen(fonts);
        case SpriteMenu: return menuScreen(fonts);
        case SpriteBackground: return tableBackground(fonts);
        case SpriteWin: return resultBanner(fonts, "YOU WIN", rgb(20, 120, 180));
        case SpriteLose: return resultBanner(fonts, "YOU LOSE", rgb(170, 30, 40));
        case SpriteDraw: return resultBanner(fonts, "DRAW", rgb(100, 100, 120));
        case SpriteFirstCard: return cardSheet(fonts);
        case SpriteCardBack: return backAndJokerSheet(fonts);
        case SpriteCursor: return cursorFrame();
        case SpriteChosen: return exchangeSign(fonts);
        case SpriteFirstDigit: return chipDigits(fonts);
        case SpriteStakeBase + 1: return stakeSheet(fonts);
        case SpriteIndicator: return turnIndicator(fonts);
        default: return std::nullopt;
    }
}

std::vector<int16_t> makeSound(int index) { return index == SoundConfirm ? art::confirmDing() : art::cursorTick(); }

// The game names its files with a backslash.
std::string relativePath(const char* gamePath) {
    std::string path = gamePath;
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool place(art::ArtFolder& folder, const char* gamePath, const art::ArtFolder::Draw& draw, std::string& error) {
    const std::string path = relativePath(gamePath);
    switch (folder.place(path, draw, error)) {
        case art::Placed::Written: return true;
        case art::Placed::Kept:
            std::printf("make_art: kept %s, changed since it was drawn (delete it to draw it again)\n", path.c_str());
            return true;
        case art::Placed::Failed: break;
    }
    return false;
}

// The generator is told from others by its own program: a build that changes
// the art changes the program.
bool generatorHash(uint64_t& hash, std::string& error) {
    std::vector<uint8_t> program;
    if (!art::readFile("/proc/self/exe", program)) {
        error = "cannot read its own program";
        return false;
    }
    hash = art::hashOf(program);
    return true;
}

bool writeArt(const std::string& root, std::string& error) {
    uint64_t generator = 0;
    if (!generatorHash(generator, error)) return false;
    art::ArtFolder folder(root, generator);
    // The fonts are opened only where something is drawn.
    art::Fonts fonts;
    bool fontsOpen = false;
    auto openFonts = [&](std::string& why) { return fontsOpen || (fontsOpen = fonts.open(why)); };
    for (const ImageFile& file : kImageFiles) {
        auto draw = [&](std::vector<uint8_t>& bytes, std::string& why) {
            if (!openFonts(why)) return false;
            const std::optional<art::Canvas> picture = drawPicture(file.firstId, fonts);
            if (!picture) {
                why = std::string("no picture is drawn for ") + file.path;
                return false;
            }
            return picture->encodePng(bytes, why);
        };
        if (!place(folder, file.path, draw, error)) return false;
    }
    for (int index = 0; index < SoundCount; ++index) {
        auto draw = [index](std::vector<uint8_t>& bytes, std::string&) {
            bytes = art::encodeWav(makeSound(index));
            return true;
        };
        if (!place(folder, kSoundFiles[index].path, draw, error)) return false;
    }
    return folder.saveManifest(error);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_art <output folder>\n");
        return 2;
    }
    std::string error;
    if (!writeArt(argv[1], error)) {
        std::fprintf(stderr, "make_art: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

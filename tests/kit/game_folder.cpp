// The generated art copied in for tests that run the game on the SDL kit.
#include "tests/kit/game_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>

#include "game/sprites.h"

namespace kittest {

std::string ArtFolder() {
    const char* fromEnv = std::getenv("SEVENTEEN_ART_DIR");
    return fromEnv != nullptr ? fromEnv : SEVENTEEN_ART_DIR;
}

bool CopyArtHere(std::string& why) {
    const std::string art = ArtFolder();
    for (const char* folder : {"image", "sounds"}) {
        if (!std::filesystem::is_directory(art + "/" + folder)) {
            why = "no generated art in " + art + " (build the art target first)";
            return false;
        }
        std::filesystem::copy(art + "/" + folder, folder);
    }
    std::fill(std::begin(sprites), std::end(sprites), Sprite{});
    std::fill(std::begin(sounds), std::end(sounds), 0);
    return true;
}

}  // namespace kittest

// The benchmarks' shared folder and table lines.
#include "bench/support.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>

namespace bench {
namespace {

// The build folder whose image/ and sounds/ the game's art lies in.
const std::filesystem::path kArt = SEVENTEEN_ART_DIR;

}  // namespace

// Only the title picture is checked; the other art files are taken to be there with it.
bool HasArt() { return std::filesystem::exists(kArt / "image" / "Title.png"); }

std::string MakeGameFolder() {
    // mkdtemp fills in the six X's of this writable array in place, so the folder path is read
    // back from it.
    char pattern[] = "/tmp/seventeen_bench_XXXXXX";
    if (mkdtemp(pattern) == nullptr) return "";
    std::filesystem::path folder = pattern;
    std::error_code error;
    for (const char* art : {"image", "sounds"}) {
        std::filesystem::create_directory_symlink(kArt / art, folder / art, error);
        if (error) return "";
    }
    return folder.string();
}

void RemoveFolder(const std::string& folder) {
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}

void PrintRow(const std::string& figure, double game, double baseline, const char* unit,
              double goal) {
    // A baseline of zero or below gives ratio 0 and always "missed"; 12 against 8 with goal 1.5
    // gives 1.50, met.
    double ratio = baseline > 0 ? game / baseline : 0;
    std::printf("%s|%.3g %s|%.3g %s|%.2f|at most %.2f|%s\n", figure.c_str(), game, unit, baseline,
                unit, ratio, goal, baseline > 0 && ratio <= goal ? "met" : "missed");
    // Flushed at once so each row shows even when stdout is a pipe.
    std::fflush(stdout);
}

}  // namespace bench

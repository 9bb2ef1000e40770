// What the benchmarks share: a folder to run the game in, with the build's
// art linked in, and the lines of the results table.
#pragma once

#include <string>

namespace bench {

// Whether the build has drawn the art (image/Title.png is there).
bool HasArt();

// A fresh folder under /tmp whose image/ and sounds/ are the build's; the
// kit writes its Log.txt there. "" when it cannot be made.
std::string MakeGameFolder();

void RemoveFolder(const std::string& folder);

// One line of the table: the figure, the game's and the baseline's values in
// `unit`, their ratio, and the goal the ratio should stay at or below.
void PrintRow(const std::string& figure, double game, double baseline, const char* unit,
              double goal);

}  // namespace bench

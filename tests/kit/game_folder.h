// For tests that run the game itself on the SDL kit: the generated art copied
// into the test's folder, and the sprite and sound tables as a new process has them.
#pragma once

#include <string>

namespace kittest {

// The build folder whose image/ and sounds/ the build generated
// (SEVENTEEN_ART_DIR in the environment names another).
std::string ArtFolder();

// Copies image/ and sounds/ from ArtFolder() into the current folder, and
// empties the sprite and sound tables. False, with the reason, when there is
// no generated art to copy.
bool CopyArtHere(std::string& why);

}  // namespace kittest

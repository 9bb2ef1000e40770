// The folder the art is written into: a file the player has changed since the
// generator last wrote it is kept, and a manifest remembers what was written.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace art {

enum class Placed { Written, Kept, Failed };

class ArtFolder {
public:
    // The folder's manifest lies beside image/ and sounds/ in it.
    static constexpr const char* kManifestName = "art-manifest.txt";

    // Reads the folder's manifest, if it has one.
    explicit ArtFolder(std::string root);

    // Writes `bytes` to the relative path, making its folder, where the file is
    // missing, still holds what was last written there, or holds these bytes.
    // Any other file is the player's: it is kept, and its time set to now so
    // that a build sees it as newer than the generator.
    Placed place(const std::string& relativePath, const std::vector<uint8_t>& bytes, std::string& error);

    // Writes the manifest of what the folder's files were last written with.
    bool saveManifest(std::string& error) const;

private:
    std::string root_;
    std::map<std::string, uint64_t> written_;  // hash of the bytes last written, by relative path
};

}  // namespace art

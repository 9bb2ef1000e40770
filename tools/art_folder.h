// The folder the art is written into: a file the player has changed since the
// generator last wrote it is kept, and a manifest remembers what was written.
// Every file is written whole beside its place and renamed into it, so a run
// killed at any moment leaves each file old or new, never a part, and never
// leaves one of the generator's own files looking like the player's.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace art {

enum class Placed { Written, Kept, Failed };

// FNV-1a: enough to tell the generator's own bytes from anything else.
uint64_t hashOf(const std::vector<uint8_t>& bytes);

bool readFile(const std::string& path, std::vector<uint8_t>& bytes);

class ArtFolder {
public:
    // The folder's manifest lies beside image/ and sounds/ in it.
    static constexpr const char* kManifestName = "art-manifest.txt";
    // A file being written lies beside its place under its name and this: a
    // name the game never loads.
    static constexpr const char* kPartSuffix = ".part";

    // Draws a file's bytes; false with the reason in `error` when it cannot.
    using Draw = std::function<bool(std::vector<uint8_t>& bytes, std::string& error)>;

    // Reads the folder's manifest, if it has one. `generator` tells this
    // generator from others (a hash of its program): a folder it settled last
    // holds its art already, and is not drawn again.
    ArtFolder(std::string root, uint64_t generator);

    // Leaves the generator's bytes at the relative path, making its folder,
    // where the file is missing, still holds what was last written there, or
    // holds these bytes: Written, even where nothing needed writing. Any other
    // file is the player's: Kept, untouched. Draws only where this generator
    // has not settled the folder, or the file is missing.
    Placed place(const std::string& relativePath, const Draw& draw, std::string& error);

    // Settles the manifest after the last file is placed; writes nothing where
    // it is as it was read.
    bool saveManifest(std::string& error);

private:
    bool writeManifest(bool settled, std::string& error) const;

    std::string root_;
    uint64_t generator_;
    bool settledByThis_ = false;  // the manifest read was settled by this generator
    std::string manifestRead_;
    // The hashes that are the generator's at each relative path: the last it
    // wrote, and while a new file is renamed into place, the one before too.
    std::map<std::string, std::set<uint64_t>> ours_;
};

}  // namespace art

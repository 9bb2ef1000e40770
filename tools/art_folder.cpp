// The art folder: writing each file whole unless the player changed it, and the manifest.
#include "tools/art_folder.h"

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace art {
namespace {

namespace fs = std::filesystem;

// The manifest's first line, once a run has placed every file.
constexpr const char* kGeneratorTag = "generator ";

std::string hex(uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

// Writes the bytes beside the path and renames them into place: a reader, or
// the next run after a kill, finds the old file or the new one.
bool writeWhole(const fs::path& path, const char* data, size_t size) {
    const fs::path part = path.string() + ArtFolder::kPartSuffix;
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(data, std::streamsize(size));
    out.close();
    std::error_code code;
    if (!out.fail()) fs::rename(part, path, code);
    if (out.fail() || code) {
        fs::remove(part, code);
        return false;
    }
    return true;
}

}  // namespace

uint64_t hashOf(const std::vector<uint8_t>& bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (uint8_t byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

bool readFile(const std::string& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

ArtFolder::ArtFolder(std::string root, uint64_t generator) : root_(std::move(root)), generator_(generator) {
    std::ifstream in(fs::path(root_) / kManifestName);
    manifestRead_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    settledByThis_ = manifestRead_.rfind(kGeneratorTag + hex(generator_) + "\n", 0) == 0;
    size_t start = 0;
    while (start < manifestRead_.size()) {
        size_t end = manifestRead_.find('\n', start);
        if (end == std::string::npos) end = manifestRead_.size();
        const std::string line = manifestRead_.substr(start, end - start);
        start = end + 1;
        // "<hash in hex> <relative path>", a path twice while a new file is renamed in
        uint64_t hash = 0;
        int pathStart = 0;
        if (line.rfind(kGeneratorTag, 0) != 0 && std::sscanf(line.c_str(), "%" SCNx64 " %n", &hash, &pathStart) == 1 &&
            pathStart > 0)
            ours_[line.substr(pathStart)].insert(hash);
    }
}

Placed ArtFolder::place(const std::string& relativePath, const Draw& draw, std::string& error) {
    const fs::path path = fs::path(root_) / relativePath;
    std::error_code code;
    fs::remove(path.string() + kPartSuffix, code);  // left by a killed run
    std::vector<uint8_t> present;
    const bool exists = fs::exists(path, code);
    if (exists && !readFile(path.string(), present)) {
        error = "cannot read " + path.string();
        return Placed::Failed;
    }
    std::set<uint64_t>& ours = ours_[relativePath];
    const uint64_t presentHash = hashOf(present);
    const bool isOurs = exists && ours.count(presentHash) > 0;
    // This generator's bytes for the path are the ones it recorded.
    if (settledByThis_ && exists && !ours.empty()) return isOurs ? Placed::Written : Placed::Kept;

    std::vector<uint8_t> bytes;
    if (!draw(bytes, error)) return Placed::Failed;
    const uint64_t hash = hashOf(bytes);
    if (exists && (present == bytes || !isOurs)) {
        ours = {hash};
        return present == bytes ? Placed::Written : Placed::Kept;
    }
    // The new file is known as ours before it lands, and the old one still is:
    // a kill from here on leaves one of the two.
    ours = {hash};
    if (exists) ours.insert(presentHash);
    fs::create_directories(path.parent_path(), code);
    if (code) {
        error = "cannot make " + path.parent_path().string() + ": " + code.message();
        return Placed::Failed;
    }
    if (!writeManifest(false, error)) return Placed::Failed;
    if (!writeWhole(path, reinterpret_cast<const char*>(bytes.data()), bytes.size())) {
        error = "cannot write " + path.string();
        return Placed::Failed;
    }
    ours = {hash};
    return Placed::Written;
}

bool ArtFolder::saveManifest(std::string& error) { return writeManifest(true, error); }

// Unsettled, the manifest names no generator, so the next run draws everything.
bool ArtFolder::writeManifest(bool settled, std::string& error) const {
    std::string text = settled ? kGeneratorTag + hex(generator_) + "\n" : "";
    for (const auto& [relativePath, hashes] : ours_) {
        for (uint64_t hash : hashes) text += hex(hash) + " " + relativePath + "\n";
    }
    if (text == manifestRead_) return true;
    const fs::path path = fs::path(root_) / kManifestName;
    if (!writeWhole(path, text.data(), text.size())) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace art

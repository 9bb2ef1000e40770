// The art folder: writing each file unless the player changed it, and the manifest.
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

// FNV-1a: enough to tell the generator's own bytes from anything else.
uint64_t hashOf(const std::vector<uint8_t>& bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (uint8_t byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

bool readFile(const fs::path& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool writeFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    return !out.fail();
}

}  // namespace

ArtFolder::ArtFolder(std::string root) : root_(std::move(root)) {
    std::ifstream in(fs::path(root_) / kManifestName);
    std::string line;
    while (std::getline(in, line)) {
        // "<hash in hex> <relative path>"
        uint64_t hash = 0;
        int pathStart = 0;
        if (std::sscanf(line.c_str(), "%" SCNx64 " %n", &hash, &pathStart) == 1 && pathStart > 0)
            written_[line.substr(pathStart)] = hash;
    }
}

Placed ArtFolder::place(const std::string& relativePath, const std::vector<uint8_t>& bytes, std::string& error) {
    const fs::path path = fs::path(root_) / relativePath;
    std::error_code code;
    if (fs::exists(path, code)) {
        std::vector<uint8_t> present;
        if (!readFile(path, present)) {
            error = "cannot read " + path.string();
            return Placed::Failed;
        }
        const auto last = written_.find(relativePath);
        const bool ours = last != written_.end() && last->second == hashOf(present);
        if (!ours && present != bytes) {
            fs::last_write_time(path, fs::file_time_type::clock::now(), code);
            if (code) {
                error = "cannot touch " + path.string() + ": " + code.message();
                return Placed::Failed;
            }
            return Placed::Kept;
        }
    }
    fs::create_directories(path.parent_path(), code);
    if (code || !writeFile(path, bytes)) {
        error = "cannot write " + path.string();
        return Placed::Failed;
    }
    written_[relativePath] = hashOf(bytes);
    return Placed::Written;
}

bool ArtFolder::saveManifest(std::string& error) const {
    const fs::path path = fs::path(root_) / kManifestName;
    std::ofstream out(path, std::ios::trunc);
    for (const auto& [relativePath, hash] : written_) {
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016" PRIx64, hash);
        out << hex << ' ' << relativePath << '\n';
    }
    out.close();
    if (out.fail()) error = "cannot write " + path.string();
    return !out.fail();
}

}  // namespace art

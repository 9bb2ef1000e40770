// The generated art as the game loads and draws it: the files and their sizes,
// the cells of the sheets, the sounds' format, the felt's outlines under the
// cards, the same bytes from every run, a player's own pictures kept, and
// every file whole after a run killed at any moment.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "game/asset_files.h"
#include "game/codes.h"
#include "game/layout.h"
#include "tools/art_folder.h"

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

std::string FileOf(const char* gamePath) {
    std::string path = gamePath;
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The game's file of the picture whose first sprite id is given.
const char* PathOf(int firstId) {
    for (const ImageFile& file : kImageFiles) {
        if (file.firstId == firstId) return file.path;
    }
    return "";
}

std::set<std::string> GameFiles() {
    std::set<std::string> files;
    for (const ImageFile& file : kImageFiles) files.insert(FileOf(file.path));
    for (const SoundFile& file : kSoundFiles) files.insert(FileOf(file.path));
    return files;
}

// The files in the folder's image/ and sounds/, by relative path.
std::set<std::string> FilesIn(const fs::path& root) {
    std::set<std::string> files;
    for (const char* folder : {"image", "sounds"}) {
        std::error_code missing;
        for (const fs::directory_entry& entry : fs::directory_iterator(root / folder, missing))
            files.insert(std::string(folder) + "/" + entry.path().filename().string());
    }
    return files;
}

Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Decodes a PNG with libpng into 8-bit RGBA; an empty picture when it cannot.
Picture ReadPng(const fs::path& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    Picture picture;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return picture;
    picture.width = int(image.width);
    picture.height = int(image.height);
    picture.rgba = std::move(rgba);
    return picture;
}

fs::path NewFolder() {
    char pattern[] = "/tmp/seventeen_art_XXXXXX";
    if (mkdtemp(pattern) == nullptr) return {};
    return pattern;
}

// Runs the generator into the folder; its standard output, or "failed".
std::string MakeArt(const fs::path& folder) {
    const std::string command = std::string(SEVENTEEN_MAKE_ART) + " '" + folder.string() + "'";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return "failed";
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    return pclose(pipe) == 0 ? output : "failed";
}

// Starts the generator into the folder, its output thrown away; its process.
pid_t StartMakeArt(const fs::path& folder) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, STDOUT_FILENO);
        execl(SEVENTEEN_MAKE_ART, SEVENTEEN_MAKE_ART, folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

art::Placed PlaceBytes(art::ArtFolder& folder, const std::string& path, const Bytes& bytes, std::string& error) {
    return folder.place(
        path,
        [&bytes](Bytes& out, std::string&) {
            out = bytes;
            return true;
        },
        error);
}

// The art of one run of the generator, in a folder of its own.
class ArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        art_ = NewFolder();
        ASSERT_FALSE(art_.empty());
        ASSERT_EQ(MakeArt(art_), "");
    }
    void TearDown() override {
        for (const fs::path& folder : {art_, again_}) {
            std::error_code ignored;
            if (!folder.empty()) fs::remove_all(folder, ignored);
        }
    }

    Picture Read(const char* gamePath) const { return ReadPng(art_ / FileOf(gamePath)); }

    fs::path art_;
    fs::path again_;
};

TEST_F(ArtTest, WritesExactlyTheFilesTheGameLoads) { EXPECT_EQ(FilesIn(art_), GameFiles()); }

// Where the game draws a whole picture, and the size it needs there.
struct WholePlace {
    int id;
    int width, height;  // 0 where any size that fits will do
    int x, y;
    int bottom;  // how far down it may reach
};

const WholePlace kWholePlaces[] = {
    {SpriteTitle, kTableWidth, kTableHeight, 0, 0, kTableHeight},
    {SpriteMenu, kTableWidth, kTableHeight, 0, 0, kTableHeight},
    {SpriteBackground, kTableWidth, kTableHeight, 0, 0, kTableHeight},
    // The banners leave the player's last cards in view.
    {SpriteWin, kTableWidth, 0, 0, kResultY, kPlayerY},
    {SpriteLose, kTableWidth, 0, 0, kResultY, kPlayerY},
    {SpriteDraw, kTableWidth, 0, 0, kResultY, kPlayerY},
    // The cursor and the chosen sign lie over a card of the player's.
    {SpriteCursor, kCardWidth, kCardHeight, HandX(HandSize - 1), kPlayerY, kTableHeight},
    {SpriteChosen, kCardWidth, kCardHeight, HandX(HandSize - 1), kPlayerY, kTableHeight},
    {SpriteIndicator, 0, 0, kIndicatorX, kIndicatorExchangeY, kTableHeight},
    {SpriteIndicator, 0, 0, kIndicatorX, kIndicatorY, kTableHeight},
};

TEST_F(ArtTest, EveryPictureHasTheSizeTheGameCutsAndDrawsItAt) {
    for (const ImageFile& file : kImageFiles) {
        SCOPED_TRACE(file.path);
        const Picture picture = Read(file.path);
        ASSERT_GT(picture.width, 0) << "not a PNG libpng reads";
        if (!file.whole()) {
            EXPECT_EQ(picture.width, file.sheet.width());
            EXPECT_EQ(picture.height, file.sheet.height());
            continue;
        }
        int places = 0;
        for (const WholePlace& place : kWholePlaces) {
            if (place.id != file.firstId) continue;
            ++places;
            if (place.width != 0) {
                EXPECT_EQ(picture.width, place.width);
            }
            if (place.height != 0) {
                EXPECT_EQ(picture.height, place.height);
            }
            EXPECT_LE(place.x + picture.width, kTableWidth);
            EXPECT_LE(place.y + picture.height, place.bottom);
        }
        EXPECT_GT(places, 0) << "no place known for this picture";
    }
}

// A cell is a picture of its own: clear at its four corners (so the cutting
// lines fall between pictures), not empty, and unlike every other cell.
TEST_F(ArtTest, EveryCellOfASheetHoldsAPictureOfItsOwn) {
    for (const ImageFile& file : kImageFiles) {
        if (file.whole()) continue;
        SCOPED_TRACE(file.path);
        const SheetLayout& sheet = file.sheet;
        const Picture picture = Read(file.path);
        ASSERT_EQ(picture.width, sheet.width());
        ASSERT_EQ(picture.height, sheet.height());
        std::set<std::vector<uint8_t>> cells;
        for (int i = 0; i < sheet.cells(); ++i) {
            SCOPED_TRACE("cell " + std::to_string(i));
            const int left = sheet.cellX(i), top = sheet.cellY(i);
            const int right = left + sheet.cellWidth - 1, bottom = top + sheet.cellHeight - 1;
            for (const auto& [x, y] : {std::pair{left, top}, {right, top}, {left, bottom}, {right, bottom}})
                EXPECT_EQ(picture.at(x, y)[3], 0) << "corner (" << x << ", " << y << ") is not clear";
            std::vector<uint8_t> cell;
            bool inked = false;
            for (int y = top; y <= bottom; ++y) {
                const uint8_t* row = picture.at(left, y);
                cell.insert(cell.end(), row, row + sheet.cellWidth * 4);
                for (int x = 0; x < sheet.cellWidth; ++x) inked = inked || row[x * 4 + 3] == 255;
            }
            EXPECT_TRUE(inked) << "nothing drawn in the cell";
            EXPECT_TRUE(cells.insert(cell).second) << "the same picture as another cell";
        }
    }
}

uint32_t Little(const Bytes& bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int k = size - 1; k >= 0; --k) value = value << 8 | bytes[at + k];
    return value;
}

TEST_F(ArtTest, SoundsAre16BitMonoPcmAt44100Hz) {
    for (const SoundFile& file : kSoundFiles) {
        SCOPED_TRACE(file.path);
        const Bytes wav = ReadBytes(art_ / FileOf(file.path));
        ASSERT_GE(wav.size(), 12u);
        ASSERT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
        EXPECT_EQ(Little(wav, 4, 4), wav.size() - 8);
        ASSERT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
        bool format = false;
        uint32_t samples = 0;
        for (size_t chunk = 12; chunk + 8 <= wav.size(); chunk += 8 + Little(wav, chunk + 4, 4)) {
            const std::string tag(wav.begin() + chunk, wav.begin() + chunk + 4);
            const uint32_t size = Little(wav, chunk + 4, 4);
            ASSERT_LE(chunk + 8 + size, wav.size()) << tag << " runs past the end";
            if (tag == "fmt ") {
                ASSERT_GE(size, 16u);
                format = true;
                EXPECT_EQ(Little(wav, chunk + 8, 2), 1u) << "PCM";
                EXPECT_EQ(Little(wav, chunk + 10, 2), 1u) << "channels";
                EXPECT_EQ(Little(wav, chunk + 12, 4), 44100u) << "samples a second";
                EXPECT_EQ(Little(wav, chunk + 16, 4), 44100u * 2) << "bytes a second";
                EXPECT_EQ(Little(wav, chunk + 20, 2), 2u) << "bytes a sample";
                EXPECT_EQ(Little(wav, chunk + 22, 2), 16u) << "bits a sample";
            }
            if (tag == "data") samples = size / 2;
        }
        EXPECT_TRUE(format) << "no format chunk";
        EXPECT_GT(samples, 0u) << "no samples";
    }
}

TEST_F(ArtTest, TwoRunsWriteTheSameBytes) {
    again_ = NewFolder();
    ASSERT_EQ(MakeArt(again_), "");
    for (const std::string& file : GameFiles()) {
        SCOPED_TRACE(file);
        const Bytes first = ReadBytes(art_ / file);
        EXPECT_FALSE(first.empty());
        EXPECT_TRUE(first == ReadBytes(again_ / file)) << "the second run wrote other bytes";
    }
}

// The felt's outline of a card place shows as a lighter line on the dark
// green: the felt's red stays under 20, and an outline lifts it past 28 even
// where it covers only half a pixel.
bool Lifted(const Picture& felt, int x, int y) { return felt.at(x, y)[0] >= 28; }

struct CardPlace {
    const char* name;
    int x, y, width;
};

// Across one side of a place, at every step along its straight part: the
// outline within 3 pixels outside the card, none on the card's own edge (a
// drawn card would hide it there) and none 4 to 6 pixels out (the outline
// hugs the card). `inward` points from outside the side into the card.
int CrossingsAmiss(const Picture& felt, int edgeX, int edgeY, int alongX, int alongY, int inwardX, int inwardY,
                   int length) {
    constexpr int kCorner = 8;  // the outline rounds its corners
    int amiss = 0;
    for (int step = kCorner; step < length - kCorner; ++step) {
        const int x = edgeX + alongX * step, y = edgeY + alongY * step;
        auto lifted = [&](int out) { return Lifted(felt, x - inwardX * out, y - inwardY * out); };
        const bool near = lifted(1) || lifted(2) || lifted(3);
        const bool far = lifted(4) || lifted(5) || lifted(6);
        if (!near || lifted(0) || far) ++amiss;
    }
    return amiss;
}

TEST_F(ArtTest, BackgroundOutlinesLieRoundEveryPlaceACardIsDrawn) {
    const Picture felt = Read(PathOf(SpriteBackground));
    ASSERT_EQ(felt.width, kTableWidth);
    ASSERT_EQ(felt.height, kTableHeight);
    std::vector<CardPlace> places = {{"stock", kStockX, kStockY, kCardWidth},
                                     {"used row", kUsedX, kUsedY, kUsedRowWidth}};
    for (int i = 0; i < HandSize; ++i) {
        places.push_back({"computer's card", HandX(i), kComputerY, kCardWidth});
        places.push_back({"player's card", HandX(i), kPlayerY, kCardWidth});
    }
    for (const CardPlace& place : places) {
        SCOPED_TRACE(std::string(place.name) + " at (" + std::to_string(place.x) + ", " + std::to_string(place.y) +
                     ")");
        const int right = place.x + place.width - 1, bottom = place.y + kCardHeight - 1;
        EXPECT_EQ(CrossingsAmiss(felt, place.x, place.y, 0, 1, 1, 0, kCardHeight), 0) << "left side";
        EXPECT_EQ(CrossingsAmiss(felt, right, place.y, 0, 1, -1, 0, kCardHeight), 0) << "right side";
        EXPECT_EQ(CrossingsAmiss(felt, place.x, place.y, 1, 0, 0, 1, place.width), 0) << "top side";
        EXPECT_EQ(CrossingsAmiss(felt, place.x, bottom, 1, 0, 0, -1, place.width), 0) << "bottom side";
    }
}

// A picture the player put in stays through later runs, which say so and
// leave it as it is, its time too; a deleted picture is drawn again.
TEST_F(ArtTest, KeepsAPictureThePlayerChangedAndDrawsAMissingOneAgain) {
    const fs::path title = art_ / FileOf(PathOf(SpriteTitle));
    const fs::path cards = art_ / FileOf(PathOf(SpriteFirstCard));
    const Bytes players = ReadBytes(art_ / FileOf(PathOf(SpriteLose)));
    const Bytes drawnCards = ReadBytes(cards);
    WriteBytes(title, players);
    const fs::file_time_type playersTime = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    fs::last_write_time(title, playersTime);
    fs::remove(cards);

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run + 1));
        const std::string output = MakeArt(art_);
        EXPECT_NE(output.find("kept " + FileOf(PathOf(SpriteTitle))), std::string::npos) << output;
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
        EXPECT_TRUE(ReadBytes(title) == players);
        EXPECT_TRUE(fs::last_write_time(title) == playersTime) << "the player's picture was touched";
        EXPECT_TRUE(ReadBytes(cards) == drawnCards);
    }
}

// Runs of the generator killed at moments spread over a whole run, in a folder
// an older generator drew, with a picture of the player's: after every kill
// each file is whole, old or new, the player's picture is as it was, and a
// later generator would still know every file of the generator's as its own.
// A run to the end then finishes the art.
TEST_F(ArtTest, ARunKilledAtAnyMomentKeepsThePlayersPictureAndLeavesEveryFileWhole) {
    constexpr int kKills = 24;
    const std::string playersPath = FileOf(PathOf(SpriteTitle));
    const Bytes players = ReadBytes(art_ / FileOf(PathOf(SpriteLose)));
    const fs::file_time_type playersTime = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    auto olderArt = [](const Bytes& drawn) {
        Bytes older = drawn;
        older.push_back('!');
        return older;
    };
    auto makeOlderFolder = [&](const fs::path& root) {
        art::ArtFolder older(root.string(), 1);
        std::string error;
        for (const std::string& file : GameFiles())
            ASSERT_EQ(PlaceBytes(older, file, olderArt(ReadBytes(art_ / file)), error), art::Placed::Written) << error;
        ASSERT_TRUE(older.saveManifest(error)) << error;
        WriteBytes(root / playersPath, players);
        fs::last_write_time(root / playersPath, playersTime);
    };

    // How long a run takes here, to spread the kills over it.
    const fs::path timed = NewFolder();
    makeOlderFolder(timed);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(MakeArt(timed), "make_art: kept " + playersPath + ", changed since it was drawn (delete it to draw it again)\n");
    const auto runTime = std::chrono::steady_clock::now() - started;
    fs::remove_all(timed);

    again_ = NewFolder();
    makeOlderFolder(again_);
    const fs::path next = NewFolder();
    for (int kill = 0; kill < kKills; ++kill) {
        const auto delay = runTime * (kill + 0.5) / kKills;
        SCOPED_TRACE("killed after " + std::to_string(std::chrono::duration<double>(delay).count()) + " s");
        const pid_t pid = StartMakeArt(again_);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(delay);
        ::kill(pid, SIGKILL);
        ASSERT_EQ(waitpid(pid, nullptr, 0), pid);

        EXPECT_TRUE(ReadBytes(again_ / playersPath) == players) << "the player's picture changed";
        EXPECT_TRUE(fs::last_write_time(again_ / playersPath) == playersTime) << "the player's picture was touched";
        const std::set<std::string> gameFiles = GameFiles();
        for (const std::string& file : FilesIn(again_)) {
            SCOPED_TRACE(file);
            if (file == playersPath) continue;
            if (gameFiles.count(file) == 0) {
                EXPECT_EQ(file.substr(file.size() - std::strlen(art::ArtFolder::kPartSuffix)),
                          art::ArtFolder::kPartSuffix)
                    << "neither art nor a file being written";
                continue;
            }
            const Bytes present = ReadBytes(again_ / file);
            EXPECT_TRUE(present == ReadBytes(art_ / file) || present == olderArt(ReadBytes(art_ / file)))
                << "neither the old file nor the new one";
        }
        // A later generator, in a copy of the folder, writes over every file but the player's.
        fs::remove_all(next);
        fs::copy(again_, next, fs::copy_options::recursive);
        art::ArtFolder later(next.string(), 2);
        for (const std::string& file : gameFiles) {
            std::string error;
            EXPECT_EQ(PlaceBytes(later, file, {'2'}, error),
                      file == playersPath ? art::Placed::Kept : art::Placed::Written)
                << file << " " << error;
        }
    }
    fs::remove_all(next);

    EXPECT_EQ(MakeArt(again_), "make_art: kept " + playersPath + ", changed since it was drawn (delete it to draw it again)\n");
    EXPECT_EQ(FilesIn(again_), GameFiles());
    for (const std::string& file : GameFiles()) {
        if (file != playersPath) {
            EXPECT_TRUE(ReadBytes(again_ / file) == ReadBytes(art_ / file)) << file;
        }
    }
    EXPECT_TRUE(ReadBytes(again_ / playersPath) == players);
    EXPECT_TRUE(fs::last_write_time(again_ / playersPath) == playersTime);
}

// The folder's rule over the runs of generators whose art differs: its own
// files are written anew, anything else is kept.
TEST(ArtFolderTest, WritesOverItsOwnFilesAndKeepsEveryOther) {
    const fs::path root = NewFolder();
    ASSERT_FALSE(root.empty());
    const fs::path file = root / "image" / "t.png";
    std::string error;
    auto run = [&](const Bytes& bytes) {
        art::ArtFolder folder(root.string(), art::hashOf(bytes));
        const art::Placed placed = PlaceBytes(folder, "image/t.png", bytes, error);
        EXPECT_TRUE(folder.saveManifest(error)) << error;
        return placed;
    };

    EXPECT_EQ(run({1, 2}), art::Placed::Written) << "a missing file";
    EXPECT_EQ(run({3}), art::Placed::Written) << "a file as the last run wrote it";
    EXPECT_TRUE(ReadBytes(file) == Bytes({3}));
    WriteBytes(file, {9, 9});
    EXPECT_EQ(run({4}), art::Placed::Kept) << "a file the player changed";
    EXPECT_EQ(run({4}), art::Placed::Kept) << "the same, a run later";
    EXPECT_EQ(run({5}), art::Placed::Kept) << "the same, a generator later";
    EXPECT_TRUE(ReadBytes(file) == Bytes({9, 9}));
    WriteBytes(file, {4});
    EXPECT_EQ(run({4}), art::Placed::Written) << "a file that holds the new art";

    // With no manifest, a file is known as the generator's only by holding its art.
    fs::remove(root / art::ArtFolder::kManifestName);
    EXPECT_EQ(run({4}), art::Placed::Written);
    fs::remove(root / art::ArtFolder::kManifestName);
    EXPECT_EQ(run({7}), art::Placed::Kept);
    EXPECT_TRUE(ReadBytes(file) == Bytes({4}));
    EXPECT_EQ(error, "");
    fs::remove_all(root);
}

// The generator that settled the folder last draws and writes nothing there,
// but what is missing; another generator draws everything.
TEST(ArtFolderTest, DrawsOnlyWhatIsMissingWhereTheSameGeneratorSettledTheFolder) {
    const fs::path root = NewFolder();
    ASSERT_FALSE(root.empty());
    const fs::path manifest = root / art::ArtFolder::kManifestName;
    const fs::file_time_type settledTime = fs::file_time_type::clock::now() - std::chrono::hours(24);
    std::string error;
    auto run = [&](uint64_t generator) {
        art::ArtFolder folder(root.string(), generator);
        std::set<std::string> drawn;
        for (const char* path : {"image/a.png", "sounds/b.wav"}) {
            const art::Placed placed = folder.place(
                path,
                [&](Bytes& bytes, std::string&) {
                    drawn.insert(path);
                    bytes.assign(path, path + std::strlen(path));
                    return true;
                },
                error);
            EXPECT_EQ(placed, art::Placed::Written) << path;
        }
        EXPECT_TRUE(folder.saveManifest(error)) << error;
        return drawn;
    };

    EXPECT_EQ(run(1).size(), 2u);
    fs::last_write_time(manifest, settledTime);
    EXPECT_EQ(run(1).size(), 0u);
    EXPECT_TRUE(fs::last_write_time(manifest) == settledTime) << "the manifest was written again";
    fs::remove(root / "sounds/b.wav");
    EXPECT_EQ(run(1), std::set<std::string>{"sounds/b.wav"});
    EXPECT_TRUE(ReadBytes(root / "sounds/b.wav") == Bytes({'s', 'o', 'u', 'n', 'd', 's', '/', 'b', '.', 'w', 'a', 'v'}));
    EXPECT_EQ(run(2).size(), 2u);
    EXPECT_EQ(error, "");
    fs::remove_all(root);
}

// A run killed while it writes a large file over one of its own leaves the
// old file whole; the next run knows it as its own and writes the new one.
TEST(ArtFolderTest, ARunKilledWhileWritingLeavesTheOldFileWhole) {
    const fs::path root = NewFolder();
    ASSERT_FALSE(root.empty());
    const std::string path = "image/big.png";
    const Bytes old(1000, 'o');
    Bytes big(64 << 20);  // long enough a write to be caught halfway
    for (size_t i = 0; i < big.size(); ++i) big[i] = uint8_t(i * 7 + i / 4096);
    std::string error;
    {
        art::ArtFolder folder(root.string(), 1);
        ASSERT_EQ(PlaceBytes(folder, path, old, error), art::Placed::Written) << error;
        ASSERT_TRUE(folder.saveManifest(error)) << error;
    }

    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        art::ArtFolder folder(root.string(), 2);
        PlaceBytes(folder, path, big, error);
        _exit(0);
    }
    // Until a file in the folder holds more than the old file and less than the new.
    bool caught = false;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!caught && std::chrono::steady_clock::now() < giveUp && waitpid(pid, nullptr, WNOHANG) == 0) {
        std::error_code missing;
        for (const fs::directory_entry& entry : fs::directory_iterator(root / "image", missing)) {
            std::error_code gone;
            const uintmax_t size = fs::file_size(entry.path(), gone);
            caught = caught || (!gone && size > old.size() && size < big.size());
        }
    }
    ::kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    ASSERT_TRUE(caught) << "the write ended before it could be caught halfway";

    const fs::path target = root / path;
    if (fs::exists(target)) {
        EXPECT_TRUE(ReadBytes(target) == old) << "a part of the new file, " << fs::file_size(target) << " bytes";
    }
    art::ArtFolder folder(root.string(), 2);
    EXPECT_EQ(PlaceBytes(folder, path, big, error), art::Placed::Written) << "the old file taken for the player's";
    EXPECT_TRUE(folder.saveManifest(error)) << error;
    EXPECT_TRUE(ReadBytes(target) == big);
    EXPECT_EQ(FilesIn(root), std::set<std::string>{path}) << "the killed run's part is left";
    EXPECT_EQ(error, "");
    fs::remove_all(root);
}

}  // namespace

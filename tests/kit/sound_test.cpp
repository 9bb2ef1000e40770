// The SDL kit's sounds: copies on channels of their own, looping, stopping,
// and a silent run where there is no audio device.
#include <SDL_mixer.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "kit/kit.h"
#include "tests/kit/kit_fixture.h"

namespace kittest {
namespace {

// Long enough to still be sounding when the test looks.
constexpr double kLongSeconds = 30;

// Both sounds are loaded with 3 copies each, and the channel count from Mix_Playing(-1) after each
// call shows how the copies map onto mixer channels.
TEST_F(KitTest, ThreeCopiesOverlapAFourthPlayRestartsOneAndStopHaltsAll) {
    WriteWav("sounds/select.wav", kLongSeconds);
    WriteWav("sounds/cur_move.wav", kLongSeconds);
    // The files were written with forward slashes but are loaded with backslashes, so these loads
    // succeed only if LoadSound turns the separators round.
    int confirm = kit::LoadSound("sounds\\select.wav", 3, -1);
    int cursor = kit::LoadSound("sounds\\cur_move.wav", 3, -1);
    ASSERT_GT(confirm, 0);
    ASSERT_GT(cursor, 0);
    EXPECT_NE(confirm, cursor);

    // Each of the first three plays starts another copy, so the count of playing channels climbs
    // 1, 2, 3.
    for (int play = 1; play <= 3; ++play) {
        EXPECT_EQ(kit::PlaySound(confirm, kit::kPlayOnce, 1), 0);
        EXPECT_EQ(Mix_Playing(-1), play);
    }
    EXPECT_EQ(kit::PlaySound(confirm, kit::kPlayOnce, 1), 0);
    EXPECT_EQ(Mix_Playing(-1), 3) << "a fourth play takes one of the three copies";

    // A second sound adds a channel of its own, so the count is 4, which shows that copies are
    // counted per sound.
    EXPECT_EQ(kit::PlaySound(cursor, kit::kPlayLooping, 1), 0);
    EXPECT_EQ(Mix_Playing(-1), 4);
    // One stop halts all three copies of confirm together.
    EXPECT_EQ(kit::StopSound(confirm), 0);
    EXPECT_EQ(Mix_Playing(-1), 1) << "only the looping cursor sound is left";
    EXPECT_EQ(kit::StopSound(cursor), 0);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// The call uses a backslash, but the log is searched for the path with a forward slash, so this
// also checks that the converted path is what gets logged.
TEST_F(KitTest, MissingOrBrokenSoundIsRefusedAndLogged) {
    // The file exists but holds text rather than wave data, so it fails while being decoded, not
    // while being opened.
    std::ofstream("sounds_broken.wav") << "no wave here";
    EXPECT_EQ(kit::LoadSound("sounds\\absent.wav", 3, -1), -1);
    EXPECT_EQ(kit::LoadSound("sounds_broken.wav", 3, -1), -1);
    std::string log = ReadLog(folder_);
    EXPECT_NE(log.find("sounds/absent.wav\" not loaded"), std::string::npos) << log;
    EXPECT_NE(log.find("sounds_broken.wav\" not loaded"), std::string::npos) << log;
}

// Points SDL_AUDIODRIVER at a driver name the test expects not to exist, so opening audio fails
// while video still starts; the old value is put back afterwards.
class WithoutAudioDevice : public InFreshFolder {
protected:
    void SetUp() override {
        InFreshFolder::SetUp();
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        // An unset variable is saved as an empty string, so TearDown sets it to empty rather than
        // unsetting it.
        saved_ = driver != nullptr ? driver : "";
        setenv("SDL_AUDIODRIVER", "no_such_audio_driver", 1);
    }
    void TearDown() override {
        // Shutdown runs before the variable is restored, so the kit closes down under the same
        // settings it started with.
        kit::Shutdown();
        setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
        InFreshFolder::TearDown();
    }
    std::string saved_;
};

// Without audio, Start still returns 0 and sound handles are still issued, so the game can run the
// same calls unchanged.
TEST_F(WithoutAudioDevice, SoundsLoadAndPlaySilently) {
    ASSERT_EQ(kit::Start(), 0);
    WriteWav("sounds/select.wav", 0.1);
    int sound = kit::LoadSound("sounds\\select.wav", 3, -1);
    ASSERT_GT(sound, 0);
    EXPECT_NE(sound, 100);
    EXPECT_EQ(kit::PlaySound(sound, kit::kPlayOnce, 1), 0);
    EXPECT_EQ(kit::PlaySound(sound, kit::kPlayLooping, 1), 0);
    EXPECT_EQ(kit::StopSound(sound), 0);
    // Handle 0 was never issued, so the play is refused even though nothing would sound.
    EXPECT_EQ(kit::PlaySound(0, kit::kPlayOnce, 1), -1);
    EXPECT_EQ(kit::LoadSound("sounds\\absent.wav", 3, -1), -1) << "a missing file still fails";
    // When audio cannot be opened, the kit writes a line containing "without sound" to the log.
    EXPECT_NE(ReadLog(folder_).find("without sound"), std::string::npos);
}

}  // namespace
}  // namespace kittest

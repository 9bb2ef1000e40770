// What the SDL kit's tests share: a fresh folder to start the kit in, the PNG
// and WAV files they make there, and events pushed as if from the window.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kittest {

// Colours as 0xRRGGBBAA, the form FramePixel reads them in.
constexpr std::uint32_t kBlack = 0x000000ff;
constexpr std::uint32_t kWhite = 0xffffffff;
constexpr std::uint32_t kRed = 0xff0000ff;
constexpr std::uint32_t kGreen = 0x00ff00ff;
constexpr std::uint32_t kBlue = 0x0000ffff;

// A folder of its own for each test, entered before and left after it, and
// SDL's dummy drivers unless the environment names others.
class InFreshFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string folder_;

private:
    std::string home_;
};

// The kit started in a fresh folder, keeping every rendered frame's pixels.
class KitTest : public InFreshFolder {
protected:
    void SetUp() override;
    void TearDown() override;
};

// A width x height picture, row by row, filled with one colour.
std::vector<std::uint32_t> Filled(int width, int height, std::uint32_t colour);

// Writes a PNG with libpng, RGBA when withAlpha, else RGB (no alpha at all).
void WritePng(const std::string& path, int width, int height,
              const std::vector<std::uint32_t>& pixels, bool withAlpha);

// Writes a 16-bit mono WAV of a tone lasting the given seconds.
void WriteWav(const std::string& path, double seconds);

// The whole of Log.txt in the given folder ("" when there is none).
std::string ReadLog(const std::string& folder);

void PushKey(SDL_Scancode key, bool down);
void PushWindowEvent(SDL_WindowEventID event);
void PushQuit();

// A pad SDL makes up, plugged in while the kit runs: a game controller (which
// SDL maps its buttons for) or a plain joystick. Pulled out at the latest when
// destroyed, which must come before the kit's Shutdown.
class VirtualPad {
public:
    explicit VirtualPad(SDL_JoystickType type);
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // Seen by the kit's next pump.
    void Press(int button, bool down);
    void PullOut();

private:
    SDL_Joystick* stick_ = nullptr;
};

// Clears, draws nothing more and presents one frame.
void PresentEmptyFrame();

}  // namespace kittest

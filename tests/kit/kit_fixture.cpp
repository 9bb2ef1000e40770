// The SDL kit tests' shared folder, files and pushed events.
#include "tests/kit/kit_fixture.h"

#include <png.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "kit/kit.h"
#include "kit/sdl/probe.h"

namespace kittest {

// Sets the environment before KitTest::SetUp starts the kit, since SDL reads these when it starts;
// a setenv overwrite flag of 0 keeps any value the runner already set.
void InFreshFolder::SetUp() {
    // SDL's drivers without a screen or a sound card, unless the runner chose others.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Saved before moving so that TearDown can return here.
    home_ = std::filesystem::current_path().string();
    char pattern[] = "/tmp/kit_test_XXXXXX";
    // mkdtemp replaces the XXXXXX in pattern in place, so pattern then holds the new folder's
    // path.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    std::filesystem::current_path(folder_);
}

// Leaves the folder before deleting it; the error_code form of remove_all reports a failure there
// instead of throwing.
void InFreshFolder::TearDown() {
    std::filesystem::current_path(home_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

// The kit starts only once the current folder is the fresh one and the dummy drivers are chosen.
void KitTest::SetUp() {
    InFreshFolder::SetUp();
    ASSERT_EQ(kit::Start(), 0);
    kit::sdl::KeepFramePixels(true);
}

// The reverse of SetUp: the kit shuts down while still in the folder, before it is deleted.
void KitTest::TearDown() {
    kit::Shutdown();
    InFreshFolder::TearDown();
}

// The size_t cast makes the product a size_t, not an int; 8 by 4 gives 32 pixels.
std::vector<std::uint32_t> Filled(int width, int height, std::uint32_t colour) {
    return std::vector<std::uint32_t>(static_cast<size_t>(width) * height, colour);
}

void WritePng(const std::string& path, int width, int height,
              const std::vector<std::uint32_t>& pixels, bool withAlpha) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent);
    int channels = withAlpha ? 4 : 3;
    std::vector<png_byte> bytes;
    for (std::uint32_t p : pixels) {
        // Takes bytes high first from 0xRRGGBBAA; for RGB, c stops at 2 and the alpha byte is
        // dropped, so kRed 0xff0000ff becomes ff 00 00.
        for (int c = 0; c < channels; ++c) bytes.push_back(static_cast<png_byte>(p >> (24 - 8 * c)));
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // A row stride of 0 tells libpng that rows are packed tightly, width times channels bytes
    // each.
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr))
        << image.message;
}

void WriteWav(const std::string& path, double seconds) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent);
    const std::uint32_t rate = 22050;
    const std::uint32_t samples = static_cast<std::uint32_t>(rate * seconds);
    std::ofstream out(path, std::ios::binary);
    auto put32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts everything after this field: the 36 bytes of header that follow plus
    // the samples; 0.1 s gives 2205 samples, 4410 data bytes and a size of 4446.
    put32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(rate);
    // Bytes per second and bytes per sample frame for 16-bit mono.
    put32(rate * 2);
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))));
    }
}

std::string ReadLog(const std::string& folder) {
    std::ifstream in(folder + "/Log.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The event waits in SDL's queue until the kit's next pump; SDL_PushEvent returns 1 once it is
// queued.
void PushKey(SDL_Scancode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = key;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

void PushWindowEvent(SDL_WindowEventID windowEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = windowEvent;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

void PushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

VirtualPad::VirtualPad(SDL_JoystickType type) {
    // SDL passes a pad's input only to a program whose window has the keyboard's
    // focus, and the dummy driver's window never has it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    constexpr int kAxes = 6;
    constexpr int kButtons = 15;
    // Returns a device index, which SDL_JoystickOpen needs.
    const int device = SDL_JoystickAttachVirtual(type, kAxes, kButtons, 0);
    EXPECT_GE(device, 0) << SDL_GetError();
    stick_ = SDL_JoystickOpen(device);
    EXPECT_NE(stick_, nullptr) << SDL_GetError();
}

VirtualPad::~VirtualPad() {
    // Detaches before closing; after an earlier PullOut the search finds nothing more.
    PullOut();
    if (stick_ != nullptr) SDL_JoystickClose(stick_);
}

void VirtualPad::Press(int button, bool down) {
    ASSERT_EQ(SDL_JoystickSetVirtualButton(stick_, button, down ? SDL_PRESSED : SDL_RELEASED), 0)
        << SDL_GetError();
}

void VirtualPad::PullOut() {
    if (stick_ == nullptr) return;
    // Device indices shift as pads come and go, so the pad is found again by its instance id.
    const SDL_JoystickID id = SDL_JoystickInstanceID(stick_);
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        if (SDL_JoystickGetDeviceInstanceID(device) == id) SDL_JoystickDetachVirtual(device);
    }
}

void PresentEmptyFrame() {
    kit::Clear();
    kit::Present();
}

}  // namespace kittest

// The message pump and input: window events, the held keys, the first pad,
// and waits that keep serving the window.
#include "kit/sdl/input.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "kit/kit.h"
#include "kit/sdl/frame.h"
#include "kit/sdl/log.h"
#include "kit/sdl/session.h"

namespace kit::sdl {
namespace {

// How long one sleep of a blocked pump or a wait lasts at most.
constexpr int kSliceMs = 10;
constexpr int kInactiveSliceMs = 100;

// The game's keyboard scan codes and the SDL keys that press them.
struct KeyName {
    int scanCode;
    SDL_Scancode key;
};
constexpr std::array<KeyName, 7> kKeys{{
    {kKeyEscape, SDL_SCANCODE_ESCAPE},
    {kKeyEnter, SDL_SCANCODE_RETURN},  // the main Enter key; the keypad's is another key
    {kKeyZ, SDL_SCANCODE_Z},
    {kKeyUp, SDL_SCANCODE_UP},
    {kKeyLeft, SDL_SCANCODE_LEFT},
    {kKeyRight, SDL_SCANCODE_RIGHT},
    {kKeyDown, SDL_SCANCODE_DOWN},
}};

// Held keys as the pumped events left them (synthetic events included).
std::array<bool, SDL_NUM_SCANCODES> held{};
bool quitting = false;
// The window counts as active until SDL says otherwise: a display without a
// window manager may never send a focus event at all.
bool focusLost = false;
bool minimised = false;
bool hidden = false;

SDL_GameController* pad = nullptr;
SDL_Joystick* stick = nullptr;  // a joystick SDL knows no controller mapping for

void ReleaseKeys() { held.fill(false); }

bool Active() { return !focusLost && !minimised && !hidden; }

void OpenPad(int deviceIndex) {
    if (pad != nullptr || stick != nullptr) return;
    if (SDL_IsGameController(deviceIndex)) {
        pad = SDL_GameControllerOpen(deviceIndex);
    } else {
        stick = SDL_JoystickOpen(deviceIndex);
    }
    if (pad != nullptr || stick != nullptr) {
        Log("pad: %s", pad != nullptr ? SDL_GameControllerName(pad) : SDL_JoystickName(stick));
    }
}

void ClosePad(SDL_JoystickID removed) {
    if (pad != nullptr && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == removed) {
        SDL_GameControllerClose(pad);
        pad = nullptr;
    }
    if (stick != nullptr && SDL_JoystickInstanceID(stick) == removed) {
        SDL_JoystickClose(stick);
        stick = nullptr;
    }
}

void HandleWindowEvent(Uint8 event) {
    switch (event) {
        case SDL_WINDOWEVENT_CLOSE:
            quitting = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focusLost = true;
            ReleaseKeys();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focusLost = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised = true;
            ReleaseKeys();
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            hidden = true;
            ReleaseKeys();
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised = false;
            hidden = false;
            ScreenChanged();
            break;
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            ScreenChanged();
            break;
        default:
            break;
    }
}

void HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quitting = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window.event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.keysym.scancode >= 0 && event.key.keysym.scancode < SDL_NUM_SCANCODES) {
                held[event.key.keysym.scancode] = event.type == SDL_KEYDOWN;
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
            OpenPad(event.cdevice.which);
            break;
        case SDL_JOYDEVICEADDED:
            // A game controller comes again as a controller; take it then.
            if (!SDL_IsGameController(event.jdevice.which)) OpenPad(event.jdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            ClosePad(event.cdevice.which);
            break;
        case SDL_JOYDEVICEREMOVED:
            ClosePad(event.jdevice.which);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            ScreenChanged();
            break;
        default:
            break;
    }
}

void PumpPending() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

// Sleeps until an event arrives or timeoutMs pass, then handles what came.
void SleepForEvents(int timeoutMs) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeoutMs)) {
        HandleEvent(event);
        PumpPending();
    }
}

// Sleeps, serving the window, until it is active again or the run ends: an
// inactive window holds the game still.
void StandStillWhileInactive() {
    while (!quitting && !Active()) SleepForEvents(kInactiveSliceMs);
}

bool PadButtonHeld() {
    if (pad != nullptr) return SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_A) != 0;
    if (stick != nullptr) return SDL_JoystickGetButton(stick, 0) != 0;
    return false;
}

}  // namespace

void StartInput() {
    ReleaseKeys();
    quitting = false;
    focusLost = false;
    minimised = false;
    hidden = false;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log("no pads: %s", SDL_GetError());
    }
}

void StopInput() {
    if (pad != nullptr) SDL_GameControllerClose(pad);
    if (stick != nullptr) SDL_JoystickClose(stick);
    pad = nullptr;
    stick = nullptr;
    ReleaseKeys();
}

}  // namespace kit::sdl

namespace kit {

int ProcessMessage() {
    using namespace sdl;
    if (TheWindow() == nullptr) return -1;
    PumpPending();
    StandStillWhileInactive();
    return quitting ? -1 : 0;
}

int Wait(int ms) {
    using namespace sdl;
    if (TheWindow() == nullptr) {
        SDL_Delay(static_cast<Uint32>(std::max(ms, 0)));
        return 0;
    }
    Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(std::max(ms, 0));
    PumpPending();
    for (;;) {
        if (!Active()) {
            // The time away does not count toward the wait.
            const Uint64 away = SDL_GetTicks64();
            StandStillWhileInactive();
            end += SDL_GetTicks64() - away;
        }
        const Uint64 now = SDL_GetTicks64();
        if (quitting || now >= end) break;
        SleepForEvents(static_cast<int>(std::min<Uint64>(end - now, kSliceMs)));
    }
    return quitting ? -1 : 0;
}

int KeyDown(int scanCode) {
    for (const sdl::KeyName& name : sdl::kKeys) {
        if (name.scanCode == scanCode) return sdl::held[name.key] ? 1 : 0;
    }
    return 0;
}

int InputState(int inputType) {
    if (inputType != kInputPad1AndKeyboard) return 0;
    return sdl::held[SDL_SCANCODE_Z] || sdl::PadButtonHeld() ? kInputButton1 : 0;
}

}  // namespace kit

// Sounds: WAV files played through SDL2_mixer, each on mixer channels of its
// own (one per copy), or kept silent when there is no audio device.
#include "kit/sdl/sounds.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <string>

#include "kit/kit.h"
#include "kit/sdl/common.h"
#include "kit/sdl/log.h"
#include "kit/sdl/session.h"

namespace kit::sdl {
namespace {

constexpr int kMaxSounds = 16;
constexpr int kMaxCopies = 8;

struct Sound {
    Mix_Chunk* chunk;  // null when the kit runs silent
    int firstChannel;  // copies own channels firstChannel .. firstChannel + copies - 1
    int copies;
    int nextCopy;  // the copy the next play takes
};

std::array<Sound, kMaxSounds> sounds;
int soundCount = 0;
bool audioOpen = false;
int channelsUsed = 0;

Sound* Find(int handle) {
    int slot = kSoundHandles.SlotOfHandle(handle, soundCount);
    return slot < 0 ? nullptr : &sounds[slot];
}

// Without a device the file is still read, so a missing or broken sound is
// reported as it would be with one.
bool CheckWave(const std::string& file) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.c_str(), &format, &samples, &length) == nullptr) {
        Log("sound \"%s\" not loaded: %s", file.c_str(), SDL_GetError());
        return false;
    }
    SDL_FreeWAV(samples);
    return true;
}

Mix_Chunk* LoadChunk(const std::string& file, int copies) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr) {
        Log("sound \"%s\" not loaded: %s", file.c_str(), Mix_GetError());
        return nullptr;
    }
    int needed = channelsUsed + copies;
    if (Mix_AllocateChannels(-1) < needed && Mix_AllocateChannels(needed) < needed) {
        Log("sound \"%s\" not loaded: no %d mixer channels", file.c_str(), needed);
        Mix_FreeChunk(chunk);
        return nullptr;
    }
    return chunk;
}

}  // namespace

void OpenAudio() {
    audioOpen = false;
    // A file cut short is broken, not a shorter sound: refuse it as the images are.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log("no audio device (%s): the game runs without sound", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log("no audio output (%s): the game runs without sound", Mix_GetError());
        // Left up for SDL_Quit to close at shut-down: quitting it now waits on
        // the audio driver's device thread and slows every silent start.
        return;
    }
    audioOpen = true;
    Log("audio: %s", SDL_GetCurrentAudioDriver());
}

void CloseAudio() {
    if (audioOpen) Mix_HaltChannel(-1);
    for (int i = 0; i < soundCount; ++i) {
        if (sounds[i].chunk != nullptr) Mix_FreeChunk(sounds[i].chunk);
    }
    soundCount = 0;
    channelsUsed = 0;
    if (audioOpen) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    audioOpen = false;
}

}  // namespace kit::sdl

namespace kit {

int LoadSound(const char* path, int copies, int) {
    using namespace sdl;
    if (TheWindow() == nullptr || path == nullptr) return -1;
    std::string file = NativePath(path);
    if (soundCount == kMaxSounds) {
        Log("sound \"%s\" not loaded: the kit holds at most %d sounds", file.c_str(), kMaxSounds);
        return -1;
    }
    copies = std::clamp(copies, 1, kMaxCopies);
    Mix_Chunk* chunk = nullptr;
    if (audioOpen) {
        chunk = LoadChunk(file, copies);
        if (chunk == nullptr) return -1;
    } else if (!CheckWave(file)) {
        return -1;
    }
    sounds[soundCount] = Sound{chunk, channelsUsed, copies, 0};
    channelsUsed += copies;
    return kSoundHandles.HandleOfSlot(soundCount++);
}

int PlaySound(int handle, int playType, int fromStart) {
    sdl::Sound* sound = sdl::Find(handle);
    if (sound == nullptr) return -1;
    if (sound->chunk == nullptr) return 0;  // silent
    int channel = sound->firstChannel + sound->nextCopy;
    sound->nextCopy = (sound->nextCopy + 1) % sound->copies;
    if (!fromStart && Mix_Playing(channel)) return 0;
    Mix_HaltChannel(channel);
    if (Mix_PlayChannel(channel, sound->chunk, playType == kPlayLooping ? -1 : 0) < 0) {
        sdl::Log("sound %d not played: %s", handle, Mix_GetError());
        return -1;
    }
    return 0;
}

int StopSound(int handle) {
    sdl::Sound* sound = sdl::Find(handle);
    if (sound == nullptr) return -1;
    if (sound->chunk == nullptr) return 0;
    for (int copy = 0; copy < sound->copies; ++copy) Mix_HaltChannel(sound->firstChannel + copy);
    return 0;
}

}  // namespace kit

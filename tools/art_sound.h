// Sounds: the two effects synthesised as 16-bit mono PCM and written as WAV.
#pragma once

#include <cstdint>
#include <vector>

namespace art {

constexpr int kSampleRate = 44100;

// The confirm sound: two quick rising bell tones, about a quarter second.
std::vector<int16_t> confirmDing();
// The cursor sound: a short soft tick, about 60 ms.
std::vector<int16_t> cursorTick();

// The bytes of a WAV file of 16-bit mono PCM at kSampleRate.
std::vector<uint8_t> encodeWav(const std::vector<int16_t>& samples);

}  // namespace art

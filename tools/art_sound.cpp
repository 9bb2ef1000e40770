// Sound synthesis: decaying sine partials, and the RIFF/WAVE container.
#include "tools/art_sound.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr double kPi = 3.14159265358979;

// A struck tone: a few partials under a short attack and an exponential decay.
struct Tone {
    double start, frequency, decay, level;
};

std::vector<int16_t> synthesise(double seconds, const std::vector<Tone>& tones) {
    const int count = int(seconds * kSampleRate);
    std::vector<int16_t> out(count);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        double v = 0;
        for (const Tone& tone : tones) {
            const double local = t - tone.start;
            if (local < 0) continue;
            const double envelope = std::min(1.0, local / 0.003) * std::exp(-local / tone.decay);
            v += tone.level * envelope *
                 (std::sin(2 * kPi * tone.frequency * local) + 0.3 * std::sin(4 * kPi * tone.frequency * local) +
                  0.1 * std::sin(6 * kPi * tone.frequency * local));
        }
        // Fade the last 10 ms so the sound ends on silence without a click.
        v *= std::min(1.0, (count - i) / (0.010 * kSampleRate));
        out[i] = int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
    }
    return out;
}

void putLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) out.push_back((value >> (8 * k)) & 0xFF);
}

void putTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::vector<int16_t> confirmDing() {
    return synthesise(0.25, {{0.0, 987.77, 0.05, 0.30}, {0.07, 1318.51, 0.07, 0.30}});
}

std::vector<int16_t> cursorTick() {
    return synthesise(0.06, {{0.0, 1760.0, 0.008, 0.22}, {0.0, 660.0, 0.012, 0.12}});
}

std::vector<uint8_t> encodeWav(const std::vector<int16_t>& samples) {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::vector<uint8_t> out;
    putTag(out, "RIFF");
    putLe(out, 36 + dataBytes, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLe(out, 16, 4);              // format chunk size
    putLe(out, 1, 2);               // PCM
    putLe(out, 1, 2);               // mono
    putLe(out, kSampleRate, 4);
    putLe(out, kSampleRate * 2, 4); // bytes per second
    putLe(out, 2, 2);               // bytes per frame
    putLe(out, 16, 2);              // bits per sample
    putTag(out, "data");
    putLe(out, dataBytes, 4);
    for (int16_t s : samples) putLe(out, uint16_t(s), 2);
    return out;
}

}  // namespace art

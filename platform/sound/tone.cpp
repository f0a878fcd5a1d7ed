/*
 * Builds sine tones as complete WAV images and plays them without waiting. Beep looks its image up
 * by pitch and length, synthesises it on a miss, and hands it to one shared player. Counter, cache
 * and player last across calls and are used without a lock, so Beep belongs on the application's
 * thread.
 */
#include "platform/sound/tone.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "platform/sound/sound.h"

namespace sound {

namespace {

constexpr int ToneRate = 22050;

void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void PutTag(std::vector<uint8_t>& b, const char* t) { b.insert(b.end(), t, t + 4); }

int64_t beeps = 0;

}  // namespace

std::vector<uint8_t> SineWave(int hz, int ms) {
    // Multiplied in 64 bits, as long tones would overflow an int. A length below 1 ms counts as 1
    // ms, which gives 22 frames.
    const int frames = std::max(1, int(int64_t(ToneRate) * std::max(ms, 1) / 1000));
    // 110 frames, or half of a shorter tone so that the ramps never overlap; a single frame gets
    // none.
    const int ramp = std::min(frames / 2, ToneRate / 200);
    std::vector<uint8_t> b;
    b.reserve(44 + size_t(frames) * 2);
    PutTag(b, "RIFF");
    Put32(b, uint32_t(36 + frames * 2));
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);  // PCM
    Put16(b, 1);
    Put32(b, ToneRate);
    Put32(b, ToneRate * 2);
    Put16(b, 2);
    Put16(b, 16);
    PutTag(b, "data");
    Put32(b, uint32_t(frames * 2));
    const double step = 2 * M_PI * hz / ToneRate;
    for (int i = 0; i < frames; ++i) {
        double gain = 1;
        if (ramp > 0) gain = std::min({1.0, double(i) / ramp, double(frames - 1 - i) / ramp});
        const auto v = int16_t(std::lround(12000 * gain * std::sin(step * i)));
        Put16(b, uint16_t(v));
    }
    return b;
}

void Beep(int hz, int ms) {
    // Counted first, so calls without an application count too.
    ++beeps;
    if (!QCoreApplication::instance()) return;
    // One player for the program, made on first use and kept: a new tone cuts the last one off,
    // as the system's beep does. The images are kept per tone, so a tick costs no synthesis.
    static tsoundplayer* player = nullptr;
    static std::map<std::pair<int, int>, std::vector<uint8_t>> tones;
    if (!player) {
        player = new tsoundplayer(QCoreApplication::instance());
        // The application deletes its child player; clearing the pointer lets a later Beep make a
        // new one.
        QObject::connect(player, &QObject::destroyed, [] { player = nullptr; });
    }
    auto key = std::make_pair(hz, ms);
    auto it = tones.find(key);
    if (it == tones.end()) it = tones.emplace(key, SineWave(hz, ms)).first;
    player->Play(it->second);
}

int64_t BeepCount() { return beeps; }

}  // namespace sound

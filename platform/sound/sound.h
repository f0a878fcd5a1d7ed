// Short sounds from WAV images held in memory: played once (a sound button), or on repeat until
// stopped (the metronome), through Qt Multimedia's audio output. Without a sound device, or for
// bytes that are no playable WAV image, nothing is played and nothing fails loudly: the calls
// return false and the player reports that it has finished.
#pragma once

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class QAudioSink;
class QTimer;

namespace sound {

enum class tsampleformat { UInt8, Int16, Int32, Float };

// The format and samples of a WAV image: PCM of 8, 16, 24 or 32 bits and IEEE floats of 32 or
// 64 bits (also in the extensible layout), one to eight channels. Samples of 24 bits and of 64-bit
// floats are converted to 32-bit integers and 32-bit floats, the widths the output takes.
struct twave {
    int channels = 0;
    int samplerate = 0;
    tsampleformat format = tsampleformat::Int16;
    std::vector<uint8_t> samples;  // whole frames, interleaved, little-endian

    int BytesPerFrame() const;
    int64_t Frames() const;
    int64_t DurationMs() const;
};

// Reads a WAV image. False for anything else: not RIFF/WAVE, a format this player does not take
// (compressed ones), a format chunk that is short or runs past the end, or no samples. A data
// chunk longer than the bytes left is taken as far as it goes (recordings cut off early).
bool ParseWave(const uint8_t* data, size_t n, twave& out);
inline bool ParseWave(const std::vector<uint8_t>& b, twave& out) { return ParseWave(b.data(), b.size(), out); }

// Chooses Qt Multimedia's backend before its first use (FFmpeg unless QT_MEDIA_BACKEND names one).
void ChooseMediaBackend();

// True when the system has an audio output device.
bool HaveOutputDevice();

// One sound at a time. finished() comes once after every Play, also when nothing could be
// played (then from the event loop, never inside Play), and after Stop.
class tsoundplayer : public QObject {
    Q_OBJECT
public:
    explicit tsoundplayer(QObject* parent = nullptr);
    ~tsoundplayer() override;

    // Starts the sound (the one playing stops first); repeat plays it again and again until
    // Stop. False when it cannot be played: no device, no playable WAV image.
    bool Play(const uint8_t* wav, size_t n, bool repeat = false);
    bool Play(const std::vector<uint8_t>& wav, bool repeat = false) { return Play(wav.data(), wav.size(), repeat); }
    void Stop();
    bool Playing() const { return playing_; }
    // Runs the event loop until the sound has finished; returns at once when none plays. A sound
    // on repeat is waited for until someone stops it. A sound played once is given up (stopped)
    // two seconds after its length, so a stuck device never hangs the program.
    void Wait();

signals:
    void finished();

private:
    class tsource;
    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<tsource> source_;
    QTimer* guard_ = nullptr;
    bool playing_ = false;
    int generation_ = 0;  // of the Play whose end is awaited

    void Finish();
    void FailLater();
};

// Plays a WAV image once and returns at once; false when it cannot be played.
bool PlayOnce(const std::vector<uint8_t>& wav);
// Plays a WAV image once and returns when it has finished (the event loop runs meanwhile); false
// when it could not be played.
bool PlayAndWait(const std::vector<uint8_t>& wav);

}  // namespace sound

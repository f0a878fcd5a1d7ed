/*
 * Turns a WAV file in memory into plain samples and plays them on the default audio output. Play
 * parses the bytes, wraps the samples in a device that the sink reads from, and returns at once;
 * the end comes through the event loop as the finished signal. A generation number, raised by each
 * Play, makes callbacks left over from an earlier sound harmless. Failed plays report finished
 * too, so waiting and self-deleting callers need no separate path.
 */
#include "platform/sound/sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QEventLoop>
#include <QIODevice>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace sound {

namespace {

// WAV numbers are little-endian; putting them together byte by byte works at odd addresses and on
// any machine.
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }

constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatFloat = 3;
constexpr uint16_t FormatExtensible = 0xFFFE;

int SampleBytes(tsampleformat f)
{
    switch (f) {
    case tsampleformat::UInt8: return 1;
    case tsampleformat::Int16: return 2;
    case tsampleformat::Int32: return 4;
    case tsampleformat::Float: return 4;
    }
    return 2;
}

QAudioFormat::SampleFormat QtFormat(tsampleformat f)
{
    switch (f) {
    case tsampleformat::UInt8: return QAudioFormat::UInt8;
    case tsampleformat::Int16: return QAudioFormat::Int16;
    case tsampleformat::Int32: return QAudioFormat::Int32;
    case tsampleformat::Float: return QAudioFormat::Float;
    }
    return QAudioFormat::Int16;
}
}  // namespace

int twave::BytesPerFrame() const { return channels * SampleBytes(format); }

int64_t twave::Frames() const
{
    int b = BytesPerFrame();
    return b > 0 ? int64_t(samples.size()) / b : 0;
}

int64_t twave::DurationMs() const
{
    // Multiplying before dividing keeps fractions of a second: 22050 frames at 44100 Hz give 500
    // ms.
    return samplerate > 0 ? Frames() * 1000 / samplerate : 0;
}

// Walks the chunks up to the sample data, checks the format and converts the samples to one of the
// four output formats. On false, out is left as it was.
bool ParseWave(const uint8_t* data, size_t n, twave& out)
{
    if (!data || n < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return false;
    size_t pos = 12;
    bool haveFormat = false;
    uint16_t tag = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0;
    const uint8_t* samples = nullptr;
    size_t sampleBytes = 0;
    // A chunk header takes 8 bytes, so this condition also keeps left from wrapping below zero.
    while (pos + 8 <= n) {
        const uint8_t* chunk = data + pos;
        uint32_t size = U32(chunk + 4);
        size_t left = n - pos - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || size > left)
                return false;
            tag = U16(chunk + 8);
            channels = U16(chunk + 10);
            rate = U32(chunk + 12);
            blockAlign = U16(chunk + 20);
            bits = U16(chunk + 22);
            if (tag == FormatExtensible) {
                // The sub-format's first two bytes are the plain format tag.
                if (size < 40)
                    return false;
                tag = U16(chunk + 8 + 24);
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            samples = chunk + 8;
            // A data chunk that claims more than the file holds is cut to what is there: size 1000
            // with 600 bytes left gives 600.
            sampleBytes = std::min<size_t>(size, left);
            // The walk ends here, so a format chunk has to come before the data.
            break;
        }
        if (size > left)
            return false;
        pos += 8 + size + (size & 1);  // chunks are padded to even sizes
    }
    if (!haveFormat || !samples || channels < 1 || channels > 8 || rate < 1000 || rate > 384000)
        return false;
    int inBytes = 0;
    tsampleformat f;
    if (tag == FormatPcm && bits == 8) {
        f = tsampleformat::UInt8;
        inBytes = 1;
    } else if (tag == FormatPcm && bits == 16) {
        f = tsampleformat::Int16;
        inBytes = 2;
    } else if (tag == FormatPcm && bits == 24) {
        f = tsampleformat::Int32;
        inBytes = 3;
    } else if (tag == FormatPcm && bits == 32) {
        f = tsampleformat::Int32;
        inBytes = 4;
    } else if (tag == FormatFloat && bits == 32) {
        f = tsampleformat::Float;
        inBytes = 4;
    } else if (tag == FormatFloat && bits == 64) {
        f = tsampleformat::Float;
        inBytes = 8;
    } else {
        return false;
    }
    // For 24-bit stereo this must be 2 * 3 = 6. The check also rules out a zero divisor below, as
    // both factors are at least 1.
    if (blockAlign != channels * inBytes)
        return false;
    // An incomplete last frame is dropped: 10 bytes in frames of 4 give 2 frames.
    size_t frames = sampleBytes / blockAlign;
    if (frames == 0)
        return false;
    twave w;
    w.channels = channels;
    w.samplerate = int(rate);
    w.format = f;
    size_t count = frames * channels;
    if (inBytes == 3) {
        // 24-bit samples move to the upper three bytes of 32, which keeps their loudness and sign:
        // 56 34 12 becomes 00 56 34 12, that is 0x12345600.
        w.samples.resize(count * 4);
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* s = samples + i * 3;
            uint8_t* d = w.samples.data() + i * 4;
            d[0] = 0;
            d[1] = s[0];
            d[2] = s[1];
            d[3] = s[2];
        }
    } else if (inBytes == 8) {
        // 64-bit samples are assembled from the highest byte down, narrowed to float and stored
        // again as four little-endian bytes.
        w.samples.resize(count * 4);
        for (size_t i = 0; i < count; ++i) {
            uint64_t bitsOf = 0;
            for (int b = 7; b >= 0; --b)
                bitsOf = (bitsOf << 8) | samples[i * 8 + size_t(b)];
            double v;
            std::memcpy(&v, &bitsOf, 8);
            float fv = float(v);
            uint32_t fb;
            std::memcpy(&fb, &fv, 4);
            for (int b = 0; b < 4; ++b)
                w.samples[i * 4 + size_t(b)] = uint8_t(fb >> (8 * b));
        }
    } else {
        w.samples.assign(samples, samples + frames * blockAlign);
    }
    out = std::move(w);
    return true;
}

void ChooseMediaBackend()
{
    // Qt Multimedia picks its backend once, at first use. The FFmpeg one decodes WAV and MP3
    // itself; the GStreamer one crashes in its player where its own plugins are incomplete.
    // A backend the user names in QT_MEDIA_BACKEND stays.
    static const bool chosen = [] {
        if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
        return true;
    }();
    (void)chosen;
}

bool HaveOutputDevice()
{
    // Asking for the device already uses Qt Multimedia, so the backend has to be chosen first.
    ChooseMediaBackend();
    return !QMediaDevices::defaultAudioOutput().isNull();
}

// ---------------------------------------------------------------- player
// The samples to the audio output, from the start again when the sound repeats.
class tsoundplayer::tsource : public QIODevice {
public:
    tsource(std::vector<uint8_t> samples, bool repeat) : samples_(std::move(samples)), repeat_(repeat) {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        // A repeating sound has no end, so it reports a large fixed amount whatever the position
        // is.
        return repeat_ ? qint64(1) << 30 : qint64(samples_.size() - pos_) + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* out, qint64 max) override
    {
        qint64 done = 0;
        // With 10 bytes, position 8 and 6 wanted, a repeating sound copies 2, goes back to the
        // start and copies 4. The test for empty samples keeps such a sound from looping forever
        // on nothing.
        while (done < max && !samples_.empty()) {
            if (pos_ == samples_.size()) {
                if (!repeat_)
                    break;
                pos_ = 0;
            }
            size_t n = std::min<size_t>(size_t(max - done), samples_.size() - pos_);
            std::memcpy(out + done, samples_.data() + pos_, n);
            pos_ += n;
            done += qint64(n);
        }
        return done;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::vector<uint8_t> samples_;
    size_t pos_ = 0;
    bool repeat_;
};

tsoundplayer::tsoundplayer(QObject* parent) : QObject(parent)
{
    ChooseMediaBackend();
    // Ends a sound that does not repeat if the sink never reports that it has run out.
    guard_ = new QTimer(this);
    guard_->setSingleShot(true);
    connect(guard_, &QTimer::timeout, this, [this] { Stop(); });
}

tsoundplayer::~tsoundplayer()
{
    if (sink_)
        sink_->stop();
}

// Reports the end from the event loop, after Play has returned false, so a caller can still
// connect to finished or call Wait. Marking the player as playing is what lets Finish emit.
void tsoundplayer::FailLater()
{
    playing_ = true;
    int gen = generation_;
    QTimer::singleShot(0, this, [this, gen] {
        if (gen == generation_)
            Finish();
    });
}

bool tsoundplayer::Play(const uint8_t* wav, size_t n, bool repeat)
{
    // The sound before this one ends first and emits its own finished, before the new generation
    // begins.
    Stop();
    ++generation_;
    twave w;
    if (!ParseWave(wav, n, w)) {
        FailLater();
        return false;
    }
    QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(w.samplerate);
    format.setChannelCount(w.channels);
    format.setSampleFormat(QtFormat(w.format));
    if (device.isNull() || !device.isFormatSupported(format)) {
        FailLater();
        return false;
    }
    // Taken before the samples are moved out below, since the length is worked out from them.
    int64_t duration = w.DurationMs();
    source_ = std::make_unique<tsource>(std::move(w.samples), repeat);
    source_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    int gen = generation_;
    connect(sink_.get(), &QAudioSink::stateChanged, this, [this, gen](QAudio::State s) {
        if (!sink_)
            return;
        // Idle: every sample has gone out; Stopped on its own: the device failed.
        if (s == QAudio::IdleState || (s == QAudio::StoppedState && sink_->error() != QAudio::NoError))
            QTimer::singleShot(0, this, [this, gen] {
                if (gen == generation_)
                    Stop();
            });
    });
    playing_ = true;
    sink_->start(source_.get());
    if (sink_->error() != QAudio::NoError) {
        sink_.reset();
        source_.reset();
        playing_ = false;
        FailLater();
        return false;
    }
    // The guard allows 2 seconds more than the sound lasts, at most an hour: 5000 ms gives 7000. A
    // repeating sound gets none.
    if (!repeat)
        guard_->start(int(std::min<int64_t>(duration + 2000, 3600 * 1000)));
    return true;
}

void tsoundplayer::Stop()
{
    if (!playing_)
        return;
    guard_->stop();
    if (sink_) {
        QAudioSink* s = sink_.get();
        // Disconnected first, so that the state change caused by stopping is not taken for an end
        // of its own.
        s->disconnect(this);
        s->stop();
    }
    // The sink goes before the source it reads from.
    sink_.reset();
    source_.reset();
    Finish();
}

void tsoundplayer::Finish()
{
    if (!playing_)
        return;
    // Cleared before the signal, so a slot may start the next sound at once and a second call
    // emits nothing.
    playing_ = false;
    emit finished();
}

// Runs a local event loop until finished. A repeating sound does not end by itself, so something
// run by that loop has to call Stop.
void tsoundplayer::Wait()
{
    if (!playing_)
        return;
    QEventLoop loop;
    connect(this, &tsoundplayer::finished, &loop, &QEventLoop::quit);
    loop.exec();
}

bool PlayOnce(const std::vector<uint8_t>& wav)
{
    auto* player = new tsoundplayer;
    // The player deletes itself when finished, after a failed Play as well. Both need the caller's
    // event loop to run.
    QObject::connect(player, &tsoundplayer::finished, player, &QObject::deleteLater);
    return player->Play(wav);
}

bool PlayAndWait(const std::vector<uint8_t>& wav)
{
    tsoundplayer player;
    bool ok = player.Play(wav);
    // Returns after a failure too, because Play then leaves a finished signal pending.
    player.Wait();
    return ok;
}

}  // namespace sound

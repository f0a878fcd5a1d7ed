/*
 * Builds WAV images byte by byte in memory and checks how they are parsed, played, repeated and
 * refused, then does the same for generated tones and for music files written to a temporary
 * folder. The player tests count finished() signals, because each Play owes exactly one end
 * whether or not it could start. They hold on machines with and without a sound device:
 * expectations follow what Play or Open returned, and a test is skipped where nothing can be
 * heard. Since ends may arrive through the event loop, Wait or processEvents has to run before the
 * count is checked.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstring>
#include <memory>

#include "platform/sound/sound.h"
#include "testsupport/coreapp.h"

namespace {

void Put16(std::vector<uint8_t>& b, uint16_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); }
void Put32(std::vector<uint8_t>& b, uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i))); }
// Copies exactly four characters, without the terminating zero.
void PutTag(std::vector<uint8_t>& b, const char* t) { b.insert(b.end(), t, t + 4); }

// A WAV image with a format chunk (extensible when asked) and the given sample bytes.
std::vector<uint8_t> Wave(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                          const std::vector<uint8_t>& samples, bool extensible = false,
                          bool extraChunk = false, int32_t dataSizeDelta = 0)
{
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    // A placeholder: the RIFF size is patched in at the end, when the length is known.
    Put32(b, 0);
    PutTag(b, "WAVE");
    if (extraChunk) {  // an odd-sized chunk before the format, padded to even
        PutTag(b, "LIST");
        // The size says 3 although four bytes follow, as the pad byte is not counted. A parser
        // that forgets to round up would look for the format chunk one byte too early.
        Put32(b, 3);
        b.insert(b.end(), {1, 2, 3, 0});
    }
    PutTag(b, "fmt ");
    // 40 is the basic 16 bytes, 2 for the extension's size and 22 for the extension itself.
    Put32(b, extensible ? 40 : 16);
    // 0xFFFE only says that the real tag stands in the extension, where it opens the 16-byte
    // sub-format; the other 14 bytes are left zero.
    Put16(b, extensible ? 0xFFFE : tag);
    Put16(b, channels);
    Put32(b, rate);
    // Bytes per frame: 2 channels of 16 bits give 4. The division rounds down, so the refused
    // 4-bit mono case gets 0.
    uint16_t align = uint16_t(channels * bits / 8);
    Put32(b, rate * align);
    Put16(b, align);
    Put16(b, bits);
    if (extensible) {
        Put16(b, 22);
        Put16(b, bits);
        Put32(b, 0);
        Put16(b, tag);
        b.insert(b.end(), 14, 0);
    }
    PutTag(b, "data");
    // The delta changes only the size that is claimed, never the bytes that follow. The sum is
    // made in signed 64 bits so that a negative delta works too.
    Put32(b, uint32_t(int64_t(samples.size()) + dataSizeDelta));
    b.insert(b.end(), samples.begin(), samples.end());
    // The RIFF size leaves out the tag and the size field itself, hence the 8.
    uint32_t riff = uint32_t(b.size() - 8);
    std::memcpy(b.data() + 4, &riff, 4);
    return b;
}

std::vector<uint8_t> Silence16(int frames, int channels = 1)
{
    return std::vector<uint8_t>(size_t(frames * channels * 2), 0);
}

}  // namespace

TEST(ParseWave, TakesThePcmAndFloatFormats)
{
    struct Case {
        const char* name;
        uint16_t tag, channels, bits;
        bool extensible;
        sound::tsampleformat format;
        int outBytesPerSample;
    } cases[] = {
        {"8-bit", 1, 1, 8, false, sound::tsampleformat::UInt8, 1},
        {"16-bit stereo", 1, 2, 16, false, sound::tsampleformat::Int16, 2},
        {"24-bit", 1, 1, 24, false, sound::tsampleformat::Int32, 4},
        {"32-bit", 1, 2, 32, false, sound::tsampleformat::Int32, 4},
        {"float", 3, 1, 32, false, sound::tsampleformat::Float, 4},
        {"double", 3, 1, 64, false, sound::tsampleformat::Float, 4},
        {"extensible 16-bit", 1, 2, 16, true, sound::tsampleformat::Int16, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 441 frames at 44100 a second are exactly 10 ms, so the duration check needs no rounding.
        const int frames = 441;
        std::vector<uint8_t> samples(size_t(frames * c.channels * c.bits / 8), 0x11);
        sound::twave w;
        ASSERT_TRUE(sound::ParseWave(Wave(c.tag, c.channels, 44100, c.bits, samples, c.extensible), w));
        EXPECT_EQ(w.channels, c.channels);
        EXPECT_EQ(w.samplerate, 44100);
        EXPECT_EQ(w.format, c.format);
        EXPECT_EQ(w.Frames(), frames);
        // Shows the widening and narrowing: 441 mono frames of 24 bits go in as 1323 bytes and
        // those of 64-bit floats as 3528, and both come out as 1764.
        EXPECT_EQ(w.samples.size(), size_t(frames * c.channels * c.outBytesPerSample));
        EXPECT_EQ(w.DurationMs(), 10);
    }
}

TEST(ParseWave, ConvertsWideSamplesToTheOutputWidths)
{
    // 24-bit 0x123456 becomes the 32-bit 0x12345600; the double 0.5 becomes the float 0.5.
    sound::twave w;
    ASSERT_TRUE(sound::ParseWave(Wave(1, 1, 8000, 24, {0x56, 0x34, 0x12}), w));
    EXPECT_EQ(w.samples, (std::vector<uint8_t>{0x00, 0x56, 0x34, 0x12}));
    double half = 0.5;
    std::vector<uint8_t> d(8);
    std::memcpy(d.data(), &half, 8);
    // The same w is filled a second time. If the old samples were kept, the size below would be 8
    // instead of 4.
    ASSERT_TRUE(sound::ParseWave(Wave(3, 1, 8000, 64, d), w));
    float f;
    ASSERT_EQ(w.samples.size(), 4u);
    std::memcpy(&f, w.samples.data(), 4);
    EXPECT_EQ(f, 0.5f);
}

TEST(ParseWave, SkipsOtherChunksAndTakesACutOffDataChunkAsFarAsItGoes)
{
    sound::twave w;
    ASSERT_TRUE(sound::ParseWave(Wave(1, 1, 8000, 16, Silence16(10), false, true), w));
    EXPECT_EQ(w.Frames(), 10);
    // The data chunk claims 100 bytes more than there are; a half frame at the end is dropped.
    std::vector<uint8_t> s = Silence16(10);
    s.push_back(0);
    // 21 bytes are present and 121 are claimed; 21 bytes hold ten whole frames of 2 bytes.
    ASSERT_TRUE(sound::ParseWave(Wave(1, 1, 8000, 16, s, false, false, 100), w));
    EXPECT_EQ(w.Frames(), 10);
}

TEST(ParseWave, RefusesWhatItCannotPlay)
{
    // The layout behind the cuts below: 12 bytes of RIFF header, 8 of chunk header and 16 of
    // format make 36, then 8 of data header and 20 of samples, 64 in all. A cut at 30 falls inside
    // the format body, one at 36 right after it.
    std::vector<uint8_t> good = Wave(1, 1, 8000, 16, Silence16(10));
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"not riff", std::vector<uint8_t>(good.size(), 'x')},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 12)},
        {"format cut off", std::vector<uint8_t>(good.begin(), good.begin() + 30)},
        {"no data chunk", std::vector<uint8_t>(good.begin(), good.begin() + 36)},
        {"no samples", Wave(1, 1, 8000, 16, {})},
        {"compressed", Wave(2, 1, 8000, 4, std::vector<uint8_t>(100))},
        {"12-bit", Wave(1, 1, 8000, 12, std::vector<uint8_t>(100))},
        {"no channels", Wave(1, 0, 8000, 16, std::vector<uint8_t>(100))},
        {"absurd rate", Wave(1, 1, 10, 16, std::vector<uint8_t>(100))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sound::twave w;
        EXPECT_FALSE(sound::ParseWave(c.bytes, w));
    }
    // A format chunk whose size runs past the end.
    std::vector<uint8_t> bad = good;
    // Bytes 16 to 19 hold the format chunk's size, low byte first, so it now claims 65535 bytes in
    // an image of 64.
    bad[16] = 0xFF;
    bad[17] = 0xFF;
    sound::twave w;
    EXPECT_FALSE(sound::ParseWave(bad, w));
}

TEST(SoundPlayer, ANonSoundFailsQuietlyAndStillReportsTheEnd)
{
    sound::tsoundplayer player;
    int finished = 0;
    QObject::connect(&player, &sound::tsoundplayer::finished, [&] { ++finished; });
    EXPECT_FALSE(player.Play(std::vector<uint8_t>{'n', 'o'}));
    EXPECT_EQ(finished, 0);  // never inside Play
    // The failed Play still owes its signal, so Wait has to run the event loop here although
    // nothing sounds.
    player.Wait();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(player.Playing());
    player.Wait();  // nothing playing: returns at once
    EXPECT_EQ(finished, 1);
}

TEST(SoundPlayer, PlaysOrFailsQuietlyAndWaitReturnsAtTheEnd)
{
    // 100 ms of silence: played on a machine with a device, refused quietly without one.
    std::vector<uint8_t> wav = Wave(1, 1, 8000, 16, Silence16(800));
    sound::tsoundplayer player;
    int finished = 0;
    QObject::connect(&player, &sound::tsoundplayer::finished, [&] { ++finished; });
    bool played = player.Play(wav);
    // Checked in one direction only: a device may be listed and still refuse to play.
    if (!sound::HaveOutputDevice()) {
        EXPECT_FALSE(played);
    }
    player.Wait();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(player.Playing());
    EXPECT_EQ(sound::PlayAndWait(wav), played);
}

TEST(SoundPlayer, ARepeatedSoundRunsUntilStopped)
{
    // 80 frames at 8000 a second last 10 ms, so the 300 ms below span about thirty rounds.
    std::vector<uint8_t> wav = Wave(1, 1, 8000, 16, Silence16(80));
    sound::tsoundplayer player;
    int finished = 0;
    QObject::connect(&player, &sound::tsoundplayer::finished, [&] { ++finished; });
    if (!player.Play(wav, true)) {
        player.Wait();
        EXPECT_EQ(finished, 1);
        GTEST_SKIP() << "no sound device";
    }
    QElapsedTimer t;
    t.start();
    // The events are processed rather than slept through, so that an end reported too early would
    // arrive and be noticed.
    while (t.elapsed() < 300)  // three times the sound's length
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(player.Playing());
    player.Stop();
    // No event loop runs between Stop and this check, so Stop itself must emit the signal.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(player.Playing());
}

TEST(SoundPlayer, ANewSoundEndsTheOneBefore)
{
    std::vector<uint8_t> wav = Wave(1, 1, 8000, 16, Silence16(800));
    sound::tsoundplayer player;
    int finished = 0;
    QObject::connect(&player, &sound::tsoundplayer::finished, [&] { ++finished; });
    player.Play(wav, true);
    player.Play(std::vector<uint8_t>{1, 2, 3});  // the first one's end, then this one's failure
    player.Wait();
    // Two ends in either case: with a device the second Play stops the first sound and then fails;
    // without one both calls fail, and each reports its own end.
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(player.Playing());
}

#include <QFile>
#include <QTemporaryDir>

#include "platform/sound/music.h"
#include "platform/sound/tone.h"

namespace {

TEST(Tone, IsASineOfTheAskedLengthAndPitch)
{
    sound::twave w;
    ASSERT_TRUE(sound::ParseWave(sound::SineWave(300, 200), w));
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.samplerate, 22050);
    EXPECT_EQ(w.Frames(), 4410);
    EXPECT_EQ(w.DurationMs(), 200);
    // 300 Hz: 60 whole periods, so 120 sign changes from minus to plus and back.
    int changes = 0;
    // Joins two little-endian bytes; the cast to int16_t brings back the sign.
    auto sample = [&](int64_t i) { return int16_t(w.samples[size_t(2 * i)] | (w.samples[size_t(2 * i + 1)] << 8)); };
    for (int64_t i = 1; i < w.Frames(); ++i)
        if ((sample(i - 1) < 0) != (sample(i) < 0)) ++changes;
    // Zero counts as not negative, so a crossing at either edge may be missed or added, hence the
    // tolerance of 1.
    EXPECT_NEAR(changes, 120, 1);
    EXPECT_EQ(sample(0), 0);  // the ramp: no click at the start
}

TEST(Tone, BeepReturnsAtOnceAndIsCounted)
{
    // The count runs for the whole process, so only the difference is compared.
    const int64_t before = sound::BeepCount();
    QElapsedTimer t;
    t.start();
    sound::Beep(300, 200);
    sound::Beep(300, 200);
    // Waiting for even one of the 200 ms tones would exceed this limit.
    EXPECT_LT(t.elapsed(), 150);
    EXPECT_EQ(sound::BeepCount(), before + 2);
}

TEST(MusicPlayer, RefusesWhatItCannotPlayAndKeepsWhatItHad)
{
    QTemporaryDir dir;
    auto write = [&](const char* name, const std::vector<uint8_t>& bytes) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        // EXPECT, because ASSERT returns without a value and this lambda must return the path. The
        // file is closed when f goes out of scope, before the player opens it.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        return f.fileName().toStdString();
    };
    const std::string wav = write("tone.wav", sound::SineWave(440, 1000));
    // A MIDI file: header and one empty track, which needs a synthesizer the backend lacks.
    const std::string mid = write("song.mid", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,
                                               'M', 'T', 'r', 'k', 0, 0, 0, 4, 0, 0xFF, 0x2F, 0});
    const std::string text = write("notes.mp3", {'n', 'o', ' ', 's', 'o', 'u', 'n', 'd'});
    sound::tmusicplayer player;
    EXPECT_FALSE(player.Open((dir.path() + "/missing.wav").toStdString()));
    EXPECT_FALSE(player.Open(mid));
    EXPECT_FALSE(player.Open(text));
    EXPECT_FALSE(player.Loaded());
    player.Play();  // nothing loaded: nothing happens
    EXPECT_FALSE(player.Playing());
    // The skip comes only now because the refusals above must hold without a backend too.
    if (!player.Open(wav)) GTEST_SKIP() << "no media backend";
    EXPECT_EQ(player.FileName(), wav);
    EXPECT_FALSE(player.Open(mid));
    EXPECT_TRUE(player.Loaded());
    EXPECT_EQ(player.FileName(), wav);
    player.Back();
    EXPECT_EQ(player.Position(), 0);
}

}  // namespace

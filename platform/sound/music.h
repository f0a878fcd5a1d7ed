// A music file played over Qt Multimedia's media player: Play, Pause, Stop and Back (to the
// start), as the media-player bar of a window offers them. Open reads the file in a new player
// and takes it only when the backend can play it, so a file it cannot play (a ".mid" without a
// synthesizer, a damaged file) leaves the player as it was.
#pragma once

#include <QObject>

#include <memory>
#include <string>

class QAudioOutput;
class QMediaPlayer;

namespace sound {

class tmusicplayer : public QObject {
    Q_OBJECT
public:
    explicit tmusicplayer(QObject* parent = nullptr);
    ~tmusicplayer() override;

    // path is UTF-8. Waits (the event loop running) until the backend has loaded the file or
    // refused it, at most timeoutms. False, nothing changed, when it cannot be played.
    bool Open(const std::string& path, int timeoutms = 5000);
    bool Loaded() const { return player_ != nullptr; }
    const std::string& FileName() const { return file_; }

    // Without a loaded file these do nothing.
    void Play();
    void Pause();
    void Stop();
    void Back();  // the start position 0
    bool Playing() const;
    int64_t Position() const;  // milliseconds

private:
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
    std::string file_;
};

}  // namespace sound

/*
 * Loads a music file into a fresh media player and, once the backend has accepted it, swaps that
 * player in for the current one. The playback controls then act on the player held, and do nothing
 * or give zero without one.
 */
#include "platform/sound/music.h"

#include "platform/sound/sound.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

namespace sound {

tmusicplayer::tmusicplayer(QObject* parent) : QObject(parent) { ChooseMediaBackend(); }

tmusicplayer::~tmusicplayer() {
    if (player_) player_->stop();
}

bool tmusicplayer::Open(const std::string& path, int timeoutms) {
    const QString name = QString::fromStdString(path);
    if (!QFileInfo(name).isFile()) return false;
    auto output = std::make_unique<QAudioOutput>();
    auto player = std::make_unique<QMediaPlayer>();
    player->setAudioOutput(output.get());
    bool ok = false, done = false;
    QEventLoop loop;
    auto status = [&](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia) {
            ok = true;
            done = true;
        } else if (s == QMediaPlayer::InvalidMedia) {
            done = true;
        }
        if (done) loop.quit();
    };
    connect(player.get(), &QMediaPlayer::mediaStatusChanged, &loop, status);
    connect(player.get(), &QMediaPlayer::errorOccurred, &loop, [&] {
        done = true;
        loop.quit();
    });
    // When the time runs out the loop ends with ok still false, so the file is refused.
    QTimer::singleShot(timeoutms, &loop, &QEventLoop::quit);
    player->setSource(QUrl::fromLocalFile(QFileInfo(name).absoluteFilePath()));
    // The status may already be settled here. A quit before exec has no effect on the loop, so
    // done decides whether to wait at all.
    status(player->mediaStatus());
    if (!done) loop.exec();
    // A file with no sound in it (a picture, a text) is no music either.
    if (!ok || player->error() != QMediaPlayer::NoError || !player->hasAudio()) return false;
    if (player_) player_->stop();
    // The player is replaced before the output, so the old player is gone before the output it
    // used.
    player_ = std::move(player);
    output_ = std::move(output);
    file_ = path;
    return true;
}

void tmusicplayer::Play() {
    if (player_) player_->play();
}
void tmusicplayer::Pause() {
    if (player_) player_->pause();
}
void tmusicplayer::Stop() {
    if (player_) player_->stop();
}
void tmusicplayer::Back() {
    if (player_) player_->setPosition(0);
}
bool tmusicplayer::Playing() const { return player_ && player_->playbackState() == QMediaPlayer::PlayingState; }
int64_t tmusicplayer::Position() const { return player_ ? player_->position() : 0; }

}  // namespace sound

#include "games/gamesound.h"

#include "storage/datafolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QMediaPlaylist>
#include <QSound>
#include <QUrl>

namespace {

constexpr int MusicVolume = 30;
const char *const MusicUrl = "qrc:/spacegame/images/gamemedia/spacegamebackground.mp3";
const char *const MediaFolder = ":/spacegame/images/gamemedia/";

// Qt's sample loader waits forever for the rest of a WAV file that ends too early or has no data chunk, and
// deleting a sound that is still loading then blocks. A copy left in the data folder is used as it is, so it
// is checked first: a sound from a file that is no complete PCM WAV stays silent.
bool isCompletePcmWave(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(1 << 24);
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return false;
    auto number = [&bytes](int at, int size) {
        quint32 value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = (value << 8) | quint8(bytes.at(at + i));
        return value;
    };
    bool pcm = false;
    for (int at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = number(at + 4, 4);
        const qint64 end = qint64(at) + 8 + size;
        if (end > bytes.size())
            return false;
        if (id == "fmt ") {
            if (size < 16)
                return false;
            const quint32 format = number(at + 8, 2);
            const quint32 bits = number(at + 22, 2);
            pcm = (format == 1 || format == 0xFFFE) && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
        } else if (id == "data") {
            return pcm && size > 0;
        }
        at = int(end + (size & 1));
    }
    return false;
}

} // namespace

GameSound::GameSound(QObject *parent)
    : QObject(parent)
{
}

GameSound::~GameSound()
{
    for (QSound *wave : qAsConst(waves)) {
        if (wave) {
            wave->stop();
            delete wave;
        }
    }
}

void GameSound::StartMusic()
{
    if (!music) {
        music = new QMediaPlayer(this);
        auto *playlist = new QMediaPlaylist(music);
        playlist->addMedia(QUrl(QLatin1String(MusicUrl)));
        playlist->setPlaybackMode(QMediaPlaylist::Loop);
        music->setPlaylist(playlist);
        music->setVolume(MusicVolume);
    }
    music->play();
}

void GameSound::StopMusic()
{
    if (music)
        music->stop();
}

QMediaPlayer *GameSound::MediaEffect(const char *resourceUrl, int volume)
{
    auto *player = new QMediaPlayer(this);
    player->setMedia(QUrl(QLatin1String(resourceUrl)));
    player->setVolume(volume);
    return player;
}

QSound *GameSound::WaveEffect(const QString &path)
{
    // No parent: a wave is stopped before it is released, by this object's destructor.
    auto *wave = new QSound(isCompletePcmWave(path) ? path : QString());
    waves.append(wave);
    return wave;
}

QStringList GameSound::CopyToDataFolder(const QStringList &fileNames)
{
    QString settingsPath;
    QString usersPath;
    const QString folder = GetDataFolder(settingsPath, usersPath);
    QStringList copies;
    for (const QString &name : fileNames) {
        const QString target = QFileInfo(folder + QLatin1Char('/') + name).absoluteFilePath();
        if (!QFile::exists(target)) {
            QFile::copy(QLatin1String(MediaFolder) + name, target);
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        }
        copies.append(QDir::toNativeSeparators(target));
    }
    return copies;
}

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QMediaPlayer;
class QSound;

// The sound of a game window: the background music, looping, and the effect players, all owned here. Without
// an audio device the players only report an error and the game goes on in silence.
class GameSound : public QObject
{
    Q_OBJECT

public:
    explicit GameSound(QObject *parent = nullptr);
    ~GameSound() override;

    // Starts the background music, which loops until StopMusic.
    void StartMusic();
    // An effect played from a sound of the resources by a media player.
    QMediaPlayer *MediaEffect(const char *resourceUrl, int volume);
    // An effect played from a WAV file on disk (a copy made by CopyToDataFolder); a file that is no complete PCM
    // WAV gives an effect that stays silent.
    QSound *WaveEffect(const QString &path);
    // Copies files of the games' media folder into the data folder, each once and read-only; an existing copy is
    // kept as it is, whatever it holds. The native paths of the copies, in the order of the names.
    static QStringList CopyToDataFolder(const QStringList &fileNames);

public slots:
    void StopMusic();

private:
    QMediaPlayer *music = nullptr;
    QList<QPointer<QSound>> waves;
};

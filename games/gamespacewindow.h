#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class GameSound;
class KeyBoardMap;
class QGraphicsItem;
class QCloseEvent;
class QGraphicsScene;
class QKeyEvent;
class QSound;
class QTimer;
class gamespaceitemletter;

namespace Ui {
class GamespaceWindow;
}

// The item index handed to the letter balls: one counter for the whole run, never reset, so the indices of
// every wave of every game window differ.
extern int WaveItemIndex;

// The keys-in-space game: letter balls drift through space; only the ball marked by the blinking target
// circle can be shot, by releasing the key whose caption it carries.
class GamespaceWindow : public QDialog
{
    Q_OBJECT

public:
    explicit GamespaceWindow(QStringList keys, QWidget *parent = nullptr);
    ~GamespaceWindow() override;

public slots:
    // One tick of the advance timer: every item moves, then the view is repainted once.
    void AdvanceTick();
    void AlertShotSlot();
    void deletespiritobject(int index);

signals:
    void StartExplosionSoundSignal();
    void stopmp3background();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void SpawnWave();
    QString NextKey();
    void ShowHitRate();
    QList<QGraphicsItem *> ItemsTopmostFirst() const;

    Ui::GamespaceWindow *ui;
    QGraphicsScene *scene = nullptr;
    QTimer *advanceTimer = nullptr;
    QTimer *alertTimer = nullptr;
    GameSound *gameSound = nullptr;
    QPointer<QSound> explosionSound;
    QPointer<QSound> targetSound;
    KeyBoardMap *keyboardMap = nullptr;

    QHash<int, QPointer<gamespaceitemletter>> letters;
    QList<QPointer<gamespaceitemletter>> decorations;
    QList<int> usedKeyNumbers;
    QStringList keyList;
    int nextKeyPosition = 0;
    int keyCount = 0;
    int waveSize = 0;

    int speed = 10;
    int alertCounter = 0;
    int period = 10;
    int score = 0;
    int hits = 0;
    int misses = 0;
    int level = 1;
    int remaining = 0;
};

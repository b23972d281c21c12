#pragma once

#include <QDialog>
#include <QLineF>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>

class KeyBoardMap;
class LetterInBox;
class QGraphicsScene;
class QMediaPlayer;
class QSequentialAnimationGroup;
class QTimer;

namespace Ui {
class game1;
}

// The falling-keys game: letter discs are thrown into seven columns and must be typed (or clicked) before they
// land after their third bounce. Points by the height of the hit; the throwing speed rises with the score.
class game1 : public QDialog
{
    Q_OBJECT

public:
    static constexpr int DiscTableSize = 15;

    explicit game1(QStringList keys, QWidget *parent = nullptr);
    ~game1() override;

signals:
    void stopmp3backgroundmedia();
    void ShoutSoundPlay();
    void ShoutSoundStop();

public slots:
    void startgame();
    void ThrowNewBall();
    void SplashEnded();
    void SplashRemoveBall(int id);
    void updatescore(int index, int y);
    void updatelost(int index, int n);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void ShowSplash(const QString &text);
    QPointer<LetterInBox> CreateLetterBox(
        int index, const QString &letter, int x, int y, int angle, int kind, int size, bool noDot);
    QString NextLetter();
    void SetLevel(int level);

    Ui::game1 *ui;
    std::array<QPointer<LetterInBox>, DiscTableSize> introDiscs;
    std::array<QPointer<LetterInBox>, DiscTableSize> slotDiscs;
    QPointer<QGraphicsScene> scene;
    QLineF leftLine;
    QLineF rightLine;
    QLineF bottomLine;
    QPointer<QTimer> throwTimer;
    QPointer<KeyBoardMap> keyboardMap;
    QList<int> scoredSlots;
    QList<int> lostSlots;
    int introRemoved = 0;
    QString introText;
    QStringList keys;
    QStringList letterBag;
    int GameLevel = 0;
    int ThrowInterval = 2000;
    int ThrowSlot = 0;

    QPointer<QSequentialAnimationGroup> introMoves;
    QPointer<QSequentialAnimationGroup> introFades;
};

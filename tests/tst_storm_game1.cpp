#include "games/game1.h"
#include "keyboard/scancode.h"
#include "support/storm.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QtTest>

// Random keys and clicks on the falling-keys game, its intro cut short half-way and discs thrown far faster
// than its own timer throws them: the game still runs afterwards.
class tst_StormGame1 : public StormBench
{
    Q_OBJECT

private slots:
    void fallingKeysGameSurvivesTheStorm();
};

void tst_StormGame1::fallingKeysGameSurvivesTheStorm()
{
    constexpr qint64 StormMs = 5000;
    constexpr int IntroEndsAtBreak = 100;
    auto *game = new game1(captionsOfScanCodes(ScanCode::Q, ScanCode::RightBracket), nullptr);
    game->show();
    QGraphicsScene *scene = game->findChild<QGraphicsView *>(QStringLiteral("graphicsView"))->scene();
    StormBench::Hooks hooks;
    hooks.onBreak = [game](int n) {
        if (n == IntroEndsAtBreak)
            game->SplashEnded();
        if (n > IntroEndsAtBreak && n % 4 == 0)
            game->ThrowNewBall();
    };
    storm(game, 800, StormMs, hooks);
    QVERIFY(sceneStillMoves(scene));
    delete game;
}

QTEST_MAIN(tst_StormGame1)
#include "tst_storm_game1.moc"

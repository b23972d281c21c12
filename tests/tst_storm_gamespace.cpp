#include "games/gamespacewindow.h"
#include "keyboard/scancode.h"
#include "support/storm.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QtTest>

// Random keys and clicks on the keys-in-space game, its scene advanced and its target placed far more often
// than its own timers do: the game still runs afterwards.
class tst_StormGamespace : public StormBench
{
    Q_OBJECT

private slots:
    void spaceGameSurvivesTheStorm();
};

void tst_StormGamespace::spaceGameSurvivesTheStorm()
{
    constexpr qint64 StormMs = 5000;
    auto *game = new GamespaceWindow(captionsOfScanCodes(ScanCode::A, ScanCode::Apostrophe), nullptr);
    game->show();
    QGraphicsScene *scene = game->findChild<QGraphicsView *>()->scene();
    StormBench::Hooks hooks;
    hooks.onBreak = [game, scene](int n) {
        scene->advance();
        if (n % 5 == 0)
            game->AlertShotSlot();
    };
    storm(game, 800, StormMs, hooks);
    QVERIFY(sceneStillMoves(scene));
    delete game;
}

QTEST_MAIN(tst_StormGamespace)
#include "tst_storm_gamespace.moc"

#include "games/gamespaceitemletter.h"
#include "games/gamespacewindow.h"
#include "keyboard/keyboardmap.h"
#include "keyboard/keynames.h"
#include "keyboard/scancode.h"
#include "storage/datafolder.h"
#include "support/eventcounter.h"
#include "support/keyevents.h"
#include "support/testinit.h"
#include "support/translationswitch.h"
#include "training/lessons.h"

#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QMap>
#include <QSet>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {

// Letter-key scan codes of the upper and home rows; their captions serve as the key lists of the games.
const QList<int> LetterCodes = { 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 32, 33, 34, 35, 36, 37, 38 };

// Finds the view by its object name, so renaming it in the form breaks these tests at run time and
// not when compiling.
QGraphicsScene *sceneOf(GamespaceWindow &game)
{
    return game.findChild<QGraphicsView *>(QStringLiteral("graphicsView"))->scene();
}

QString labelText(GamespaceWindow &game, const char *name)
{
    return game.findChild<QLabel *>(QLatin1String(name))->text();
}

// The game's own timers; tests drive the ticks themselves.
void stopTimers(GamespaceWindow &game)
{
    // Takes direct children only, so timers that belong to the view or other child objects keep
    // running.
    for (QTimer *timer : game.findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
        timer->stop();
}

// The scene's letter balls (and the explosions they became), by item index.
QList<gamespaceitemletter *> balls(GamespaceWindow &game)
{
    QList<gamespaceitemletter *> found;
    const QList<QGraphicsItem *> items = sceneOf(game)->items();
    for (QGraphicsItem *item : items) {
        if (item->data(0).toString() == QLatin1String("spirit"))
            found.append(qobject_cast<gamespaceitemletter *>(item->toGraphicsObject()));
    }
    std::sort(found.begin(), found.end(),
        [](gamespaceitemletter *a, gamespaceitemletter *b) { return a->Index() < b->Index(); });
    return found;
}

QList<gamespaceitemletter *> ballsFrom(GamespaceWindow &game, int firstIndex)
{
    QList<gamespaceitemletter *> wave = balls(game);
    wave.erase(
        std::remove_if(wave.begin(), wave.end(), [=](gamespaceitemletter *b) { return b->Index() < firstIndex; }),
        wave.end());
    return wave;
}

QStringList repeated(int count, const QString &text)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(text);
    return list;
}

QStringList lettersOf(const QList<gamespaceitemletter *> &list)
{
    QStringList letters;
    for (const gamespaceitemletter *ball : list)
        letters.append(ball->Letter());
    return letters;
}

// Counts the target choices by the letters of the balls whose mark starts.
class MarkRecorder : public QObject
{
public:
    void attach(GamespaceWindow &game)
    {
        for (gamespaceitemletter *ball : balls(game)) {
            if (attached.contains(ball))
                continue;
            attached.insert(ball);
            connect(ball, &gamespaceitemletter::SignalGreenCircleStart, this,
                [this, ball] { marked.append(ball->Letter()); });
        }
    }
    QStringList marked;

private:
    QSet<gamespaceitemletter *> attached;
};

// Alert ticks until the next target choice; -1 when none comes within 20 ticks.
int ticksToNextTarget(GamespaceWindow &game, MarkRecorder &recorder)
{
    // Attaches first, so that balls of a wave made since the last call are heard too.
    recorder.attach(game);
    const int before = recorder.marked.size();
    for (int tick = 1; tick <= 20; ++tick) {
        // The mark signal arrives during this call, so the list has already grown when it is
        // checked on the next line.
        game.AlertShotSlot();
        if (recorder.marked.size() > before)
            return tick;
    }
    return -1;
}

} // namespace

class tst_GamespaceWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void formShowsItsStartTexts();
    void oneKeyIsOnEveryBallAndEveryTarget();
    void waveStartsAlongTheEdgeComparisons_data();
    void waveStartsAlongTheEdgeComparisons();
    void nextKeyGoesOnAcrossWaves();
    void targetPeriodShortensPerLevelDownToTwoTicks();
    void everyKeyBecomesATargetOncePerCycle();
    void releaseWithEmptyCaptionChangesNothing();
    void keysNoReleaseYieldsAreMarkedButNeverHit_data();
    void keysNoReleaseYieldsAreMarkedButNeverHit();
    void releaseWithoutMarkedBallChangesOnlyTheHitRate();
    void oneReleaseHitsEveryMarkedBallWithItsLetter();
    void shiftedCaptionIsShotByShiftAndItsKeyOnly();
    void missCountsOnlyAtTheRemainingPosition_data();
    void missCountsOnlyAtTheRemainingPosition();
    void levelRisesOnTheHitThatEmptiesRemaining();
    void speedOfNewWavesRisesToFourteen();
    void ballsOfManyWavesInSeveralWindowsAreShotAndRemoved();
    void explosionIsRemovedAfterTenPaintsButNotInsideAPaint();
    void viewRepaintsAtTheTicksWhateverTheKeys_data();
    void viewRepaintsAtTheTicksWhateverTheKeys();
    void soundFilesAreCopiedOnceReadOnly();
    void closingStopsTheGameAndEndsAModalRunWithZero();

private:
    // The first captions in the order of LetterCodes; as that list has 19 codes, a larger count
    // still gives 19.
    QStringList keys(int count) const { return allCaptions.mid(0, count); }
    // An unknown caption looks up as scan code 0, a release the game ignores, so callers must pass
    // a caption from keys.
    void shoot(GamespaceWindow &game, const QString &caption) { releaseKey(&game, codes.value(caption)); }
    // Marks and shoots unhit balls until the level rises.
    void levelUp(GamespaceWindow &game);

    QStringList allCaptions;
    QMap<QString, int> codes;
    TranslationSwitch translations;
};

void tst_GamespaceWindow::initTestCase()
{
    initHarfixTest();
    QVERIFY(translations.load());
    KeyBoardMap map(false, nullptr);
    for (int code : LetterCodes) {
        const QString caption = map.CaptionFromScanCode(code);
        QVERIFY(!caption.isEmpty() && !codes.contains(caption));
        codes.insert(caption, code);
        allCaptions.append(caption);
    }
}

void tst_GamespaceWindow::levelUp(GamespaceWindow &game)
{
    const QString level = labelText(game, "label_level");
    // The limit of 100 shots turns a level that never rises into a failure instead of an endless
    // loop.
    for (int shot = 0; shot < 100 && labelText(game, "label_level") == level; ++shot) {
        const QList<gamespaceitemletter *> all = balls(game);
        // Takes the unhit ball with the lowest index, so balls left from older waves are used up
        // before those of the latest one.
        const auto ball = std::find_if(all.begin(), all.end(), [](gamespaceitemletter *b) { return b->Kind() == 1; });
        QVERIFY(ball != all.end());
        (*ball)->StartGreenCircle();
        // Goes the whole way through a key release, so score, rate and remaining count change as
        // they do in play.
        shoot(game, (*ball)->Letter());
    }
    QVERIFY(labelText(game, "label_level") != level);
}

void tst_GamespaceWindow::formShowsItsStartTexts()
{
    GamespaceWindow game(keys(2));
    stopTimers(game);
    QCOMPARE(game.size(), QSize(821, 687));
    QCOMPARE(labelText(game, "label_score"), QStringLiteral("0"));
    QCOMPARE(labelText(game, "label_level"), QStringLiteral("1"));
    QCOMPARE(labelText(game, "label_rate"), QStringLiteral("%"));
    QGraphicsScene *scene = sceneOf(game);
    QCOMPARE(scene->sceneRect(), QRectF(-400, -300, 800, 600));
    // Six balls, two objects of each decorative kind and the four edge lines.
    QCOMPARE(scene->items().size(), 6 + 4 + 4);
}

void tst_GamespaceWindow::oneKeyIsOnEveryBallAndEveryTarget()
{
    const QString key = keys(1).first();
    GamespaceWindow game({ key });
    stopTimers(game);
    QCOMPARE(lettersOf(balls(game)), repeated(6, key));

    MarkRecorder recorder;
    for (int choice = 0; choice < 3; ++choice)
        QVERIFY(ticksToNextTarget(game, recorder) > 0);
    QCOMPARE(recorder.marked, repeated(3, key));

    // Must be read before levelUp, which creates the new wave and moves the index on.
    const int next = WaveItemIndex;
    levelUp(game);
    QCOMPARE(lettersOf(ballsFrom(game, next)), repeated(6, key));
}

void tst_GamespaceWindow::waveStartsAlongTheEdgeComparisons_data()
{
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<QPointF>("lastStart");
    // Follows the same rule as the other balls: for k = 8, x is -400 + 100 * 8 = 400 and y is 30 *
    // 8 - 150 = 90.
    QTest::newRow("nine keys: the ninth on the right edge line") << 9 << QPointF(400, 90);
    QTest::newRow("ten keys: the tenth outside the edge lines") << 10 << QPointF(500, 120);
}

void tst_GamespaceWindow::waveStartsAlongTheEdgeComparisons()
{
    QFETCH(int, keyCount);
    QFETCH(QPointF, lastStart);
    // The window numbers its first wave from this value while it is constructed, so reading it
    // afterwards would be too late.
    const int first = WaveItemIndex;
    GamespaceWindow game(keys(keyCount));
    stopTimers(game);
    const QList<gamespaceitemletter *> wave = balls(game);
    QCOMPARE(wave.size(), keyCount);
    for (int k = 0; k < keyCount; ++k) {
        QCOMPARE(wave.at(k)->Index(), first + k);
        QCOMPARE(wave.at(k)->pos(), k + 1 == keyCount ? lastStart : QPointF(-400 + 100 * k, 30 * k - 150));
    }
    // The index moves one further than the wave needs: starting at 40, nine balls take 40 to 48
    // and the next wave starts at 50.
    QCOMPARE(WaveItemIndex, first + keyCount + 1);
}

void tst_GamespaceWindow::nextKeyGoesOnAcrossWaves()
{
    const QStringList four = keys(4);
    GamespaceWindow game(four);
    stopTimers(game);
    const QString a = four[0], b = four[1], c = four[2], d = four[3];
    // Six balls from four keys end at b, so the next wave has to begin with c. After two waves 12
    // letters are used, three full rounds, and the third begins with a again.
    QCOMPARE(lettersOf(balls(game)), QStringList({ a, b, c, d, a, b }));
    int next = WaveItemIndex;
    levelUp(game);
    QCOMPARE(lettersOf(ballsFrom(game, next)), QStringList({ c, d, a, b, c, d }));
    next = WaveItemIndex;
    levelUp(game);
    QCOMPARE(lettersOf(ballsFrom(game, next)), QStringList({ a, b, c, d, a, b }));
}

void tst_GamespaceWindow::targetPeriodShortensPerLevelDownToTwoTicks()
{
    GamespaceWindow game(keys(1));
    stopTimers(game);
    MarkRecorder recorder;
    // The first target comes at the fifth tick after the start, and every fifth after it.
    QCOMPARE(ticksToNextTarget(game, recorder), 5);
    QCOMPARE(ticksToNextTarget(game, recorder), 5);
    // Expected periods for levels 2 to 5, starting from 5 ticks at level 1; the last value repeats
    // because two ticks is the shortest.
    for (int expected : { 4, 3, 2, 2 }) {
        levelUp(game);
        ticksToNextTarget(game, recorder); // the counter ran on through the level change
        // Only this second choice is measured, since it counts a full period from the choice
        // before it.
        QCOMPARE(ticksToNextTarget(game, recorder), expected);
    }
}

void tst_GamespaceWindow::everyKeyBecomesATargetOncePerCycle()
{
    const QStringList three = keys(3);
    GamespaceWindow game(three);
    stopTimers(game);
    MarkRecorder recorder;
    for (int choice = 0; choice < 9; ++choice)
        QCOMPARE(ticksToNextTarget(game, recorder), 5);
    for (int cycle = 0; cycle < 3; ++cycle) {
        // Takes the choices of one cycle, three per key list. Both lists are sorted because the
        // order within a cycle is free; only a missing or repeated key is an error.
        QStringList chosen = recorder.marked.mid(cycle * 3, 3);
        chosen.sort();
        QStringList expected = three;
        expected.sort();
        QCOMPARE(chosen, expected);
    }
}

void tst_GamespaceWindow::releaseWithEmptyCaptionChangesNothing()
{
    GamespaceWindow game(keys(1));
    stopTimers(game);
    balls(game).first()->StartGreenCircle();
    releaseKey(&game, ScanCode::RightCtrl); // right Ctrl has no caption
    releaseKey(&game, 0);
    QCOMPARE(labelText(game, "label_rate"), QStringLiteral("%"));
    QCOMPARE(labelText(game, "label_score"), QStringLiteral("0"));
    QVERIFY(balls(game).first()->IsGreenCircleActive());
}

void tst_GamespaceWindow::keysNoReleaseYieldsAreMarkedButNeverHit_data()
{
    QTest::addColumn<QString>("key");
    // A lesson window without keys of interest hands over one empty caption; a lesson that lists the Shift
    // key hands over the Shift button's own text, while the Shift keys give "Shift".
    QTest::newRow("empty caption") << QString();
    QTest::newRow("Shift button text") << QStringLiteral("SHIFT");
}

void tst_GamespaceWindow::keysNoReleaseYieldsAreMarkedButNeverHit()
{
    QFETCH(QString, key);
    GamespaceWindow game({ key });
    stopTimers(game);
    QCOMPARE(lettersOf(balls(game)), repeated(6, key));
    MarkRecorder recorder;
    QCOMPARE(ticksToNextTarget(game, recorder), 5);
    QCOMPARE(recorder.marked, QStringList({ key }));

    for (int code : { ScanCode::LeftShift, ScanCode::RightShift, ScanCode::RightCtrl, ScanCode::A })
        releaseKey(&game, code);
    QCOMPARE(labelText(game, "label_score"), QStringLiteral("0"));
    for (const gamespaceitemletter *ball : balls(game))
        QCOMPARE(ball->Kind(), 1);
}

void tst_GamespaceWindow::releaseWithoutMarkedBallChangesOnlyTheHitRate()
{
    const QStringList two = keys(2);
    GamespaceWindow game(two);
    stopTimers(game);
    shoot(game, two[0]);
    shoot(game, two[1]);
    // The text changes from the bare percent sign to "0 %", which shows that the releases were
    // taken in although no ball was marked.
    QCOMPARE(labelText(game, "label_rate"), QStringLiteral("0 %"));
    QCOMPARE(labelText(game, "label_score"), QStringLiteral("0"));
    QCOMPARE(labelText(game, "label_level"), QStringLiteral("1"));
    for (const gamespaceitemletter *ball : balls(game))
        QCOMPARE(ball->Kind(), 1);
}

void tst_GamespaceWindow::oneReleaseHitsEveryMarkedBallWithItsLetter()
{
    const QStringList two = keys(2);
    GamespaceWindow game(two);
    stopTimers(game);
    const QList<gamespaceitemletter *> wave = balls(game); // a b a b a b
    // Marks two balls with the first letter and one with the second, so the release must pick by
    // letter as well as by mark.
    wave[0]->StartGreenCircle();
    wave[2]->StartGreenCircle();
    wave[3]->StartGreenCircle();
    QSignalSpy explosions(&game, &GamespaceWindow::StartExplosionSoundSignal);

    shoot(game, two[0]);
    QCOMPARE(labelText(game, "label_score"), QStringLiteral("2"));
    // The sound signal comes once per ball hit, not once per key release.
    QCOMPARE(explosions.count(), 2);
    QCOMPARE(wave[0]->Kind(), 4);
    QCOMPARE(wave[2]->Kind(), 4);
    QCOMPARE(wave[3]->Kind(), 1);
    QVERIFY(wave[3]->IsGreenCircleActive());
    QCOMPARE(labelText(game, "label_rate"), QStringLiteral("100 %"));

    // The explosions are no targets any more: the same key again scores nothing.
    shoot(game, two[0]);
    // Hit ended their marks, and a release only reaches marked items.
    QCOMPARE(labelText(game, "label_score"), QStringLiteral("2"));
}

void tst_GamespaceWindow::shiftedCaptionIsShotByShiftAndItsKeyOnly()
{
    // "أ", the H key with Shift, as the key picker offers it.
    TranslationSwitch translations;
    QVERIFY(translations.load());
    translations.use(QStringLiteral("ar_ar_ar"));
    const QString key = QCoreApplication::translate("KeyBoardMap", "Shift_R3_6");
    GamespaceWindow game({ key });
    translations.use(QString());
    stopTimers(game);
    gamespaceitemletter *target = balls(game).first();
    QCOMPARE(target->Letter(), key);
    target->StartGreenCircle();

    releaseKey(&game, 35);
    QCOMPARE(target->Kind(), 1);
    QCOMPARE(labelText(game, "label_score"), QStringLiteral("0"));
    releaseKey(&game, 35, QString(), 0, Qt::ShiftModifier);
    QCOMPARE(target->Kind(), 4);
    QCOMPARE(labelText(game, "label_score"), QStringLiteral("1"));
}

void tst_GamespaceWindow::missCountsOnlyAtTheRemainingPosition_data()
{
    QTest::addColumn<int>("markedBall");
    QTest::addColumn<QString>("rateAfterHit");
    // The scene lists the newest item first, so the first ball of the wave is the sixth "spirit" item met,
    // the position that equals remaining (6): a wrong key there counts as a miss.
    QTest::newRow("first ball, at the remaining position") << 0 << QStringLiteral("50 %");
    QTest::newRow("last ball, met first") << 5 << QStringLiteral("100 %");
}

// For the first ball, the wrong key counts as a miss, and one hit out of two gives 50 %. For the
// last ball, the wrong key is not counted, so the later hit is one out of one, 100 %.
void tst_GamespaceWindow::missCountsOnlyAtTheRemainingPosition()
{
    QFETCH(int, markedBall);
    QFETCH(QString, rateAfterHit);
    const QStringList two = keys(2);
    GamespaceWindow game(two);
    stopTimers(game);
    gamespaceitemletter *ball = balls(game).at(markedBall);
    ball->StartGreenCircle();
    // With two keys the letters alternate, so the wrong key is simply the other one of the pair.
    const QString wrong = ball->Letter() == two[0] ? two[1] : two[0];

    shoot(game, wrong);
    QCOMPARE(labelText(game, "label_score"), QStringLiteral("0"));
    // Both rows show "0 %" here; only the rate after the hit tells whether the wrong key was
    // counted.
    QCOMPARE(labelText(game, "label_rate"), QStringLiteral("0 %"));
    shoot(game, ball->Letter());
    QCOMPARE(labelText(game, "label_score"), QStringLiteral("1"));
    QCOMPARE(labelText(game, "label_rate"), rateAfterHit);
}

void tst_GamespaceWindow::levelRisesOnTheHitThatEmptiesRemaining()
{
    const QString key = keys(1).first();
    GamespaceWindow game({ key });
    stopTimers(game);
    const QList<gamespaceitemletter *> wave = balls(game);
    const int next = WaveItemIndex;

    // The first ball is hit twice: once as a ball, once as the explosion it became and that was marked again.
    wave[0]->StartGreenCircle();
    shoot(game, key);
    // The explosion is still in the scene because nothing has been painted, so it can be marked
    // again, and its second hit lowers remaining like the first.
    wave[0]->StartGreenCircle();
    shoot(game, key);
    for (int k = 1; k <= 3; ++k) {
        wave[k]->StartGreenCircle();
        shoot(game, key);
    }
    // Two hits on the first ball and one each on the next three make five, which leaves one of the
    // six remaining.
    QCOMPARE(labelText(game, "label_score"), QStringLiteral("5"));
    QCOMPARE(labelText(game, "label_level"), QStringLiteral("1"));
    QVERIFY(ballsFrom(game, next).isEmpty());

    wave[4]->StartGreenCircle();
    shoot(game, key);
    QCOMPARE(labelText(game, "label_level"), QStringLiteral("2"));
    QCOMPARE(ballsFrom(game, next).size(), 6);
    QCOMPARE(wave[5]->Kind(), 1); // the old wave's last ball flies on

    // Remaining is the new wave size again: five more hits keep the level, the sixth raises it.
    for (int shot = 0; shot < 5; ++shot) {
        // Positions in the new wave stay stable during the loop, because hit balls remain in the
        // scene as explosions and keep their indexes.
        ballsFrom(game, next).at(shot)->StartGreenCircle();
        shoot(game, key);
    }
    QCOMPARE(labelText(game, "label_level"), QStringLiteral("2"));
    // A ball from the old wave counts towards the new level as well: it is the sixth hit since
    // level 2 began, and the twelfth in all.
    wave[5]->StartGreenCircle();
    shoot(game, key);
    QCOMPARE(labelText(game, "label_level"), QStringLiteral("3"));
    QCOMPARE(labelText(game, "label_score"), QStringLiteral("12"));
}

void tst_GamespaceWindow::speedOfNewWavesRisesToFourteen()
{
    GamespaceWindow game(keys(3));
    stopTimers(game);
    for (const gamespaceitemletter *ball : balls(game))
        QCOMPARE(ball->Speed(), 10.0);
    // Speed rises by 1 with each level from 10 and stops at 14, which is why the last value
    // appears twice.
    for (double expected : { 11.0, 12.0, 13.0, 14.0, 14.0 }) {
        const int next = WaveItemIndex;
        levelUp(game);
        const QList<gamespaceitemletter *> wave = ballsFrom(game, next);
        QCOMPARE(wave.size(), 6);
        for (const gamespaceitemletter *ball : wave)
            QCOMPARE(ball->Speed(), expected);
    }
    // Balls keep the speed they were made with.
    QCOMPARE(balls(game).first()->Speed(), 10.0);
}

void tst_GamespaceWindow::ballsOfManyWavesInSeveralWindowsAreShotAndRemoved()
{
    for (int window = 0; window < 3; ++window) {
        const int first = WaveItemIndex;
        GamespaceWindow game(keys(2 + window * 5));
        stopTimers(game);
        QCOMPARE(balls(game).first()->Index(), first);
        for (int wave = 0; wave < 25; ++wave)
            levelUp(game);

        // A ball of the latest wave is marked by a target choice, shot, explodes and goes.
        const int next = WaveItemIndex - (qMax(6, 2 + window * 5) + 1);
        MarkRecorder recorder;
        QVERIFY(ticksToNextTarget(game, recorder) > 0);
        QList<gamespaceitemletter *> latest = ballsFrom(game, next);
        const auto marked = std::find_if(
            latest.begin(), latest.end(), [](gamespaceitemletter *b) { return b->IsGreenCircleActive(); });
        QVERIFY(marked != latest.end());
        QPointer<gamespaceitemletter> ball = *marked;
        shoot(game, ball->Letter());
        QCOMPARE(ball->Kind(), 4);
        // What the explosion's last paint asks for, twice: the second request is harmless.
        game.deletespiritobject(ball->Index());
        game.deletespiritobject(ball->Index());
        QVERIFY(ball);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(ball.isNull());
        QCOMPARE(ballsFrom(game, next).size(), latest.size() - 1);
    }
}

void tst_GamespaceWindow::explosionIsRemovedAfterTenPaintsButNotInsideAPaint()
{
    const QString key = keys(1).first();
    GamespaceWindow game({ key });
    stopTimers(game);
    // Unlike the other tests, this one needs a visible window, so that paints go through the real
    // view and its viewport.
    game.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game));
    QWidget *viewport = game.findChild<QGraphicsView *>(QStringLiteral("graphicsView"))->viewport();
    QPointer<gamespaceitemletter> ball = balls(game).first();
    // Moves the ball near the middle of the scene, so it is in view and clear of the edge lines.
    ball->setPos(-40, -40);
    ball->StartGreenCircle();
    shoot(game, key);
    QCOMPARE(ball->Kind(), 4);

    for (int paint = 0; paint < 10; ++paint) {
        QVERIFY(ball);
        QCOMPARE(ball->Frame(), paint);
        // Marks the item as needing a paint, and repaint then draws straight away instead of
        // waiting for the event loop, which gives one paint per round.
        ball->update();
        viewport->repaint();
    }
    // The tenth paint asked for the removal; the ball goes only from the event loop.
    QVERIFY(ball);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(ball.isNull());
    QCOMPARE(balls(game).size(), 5);

    // The removed ball is never a target: the choices find the other balls with its letter.
    MarkRecorder recorder;
    QVERIFY(ticksToNextTarget(game, recorder) > 0);
    // The first hit scored 1, so a score of 2 shows that the new mark went to a ball that is still
    // there.
    shoot(game, key);
    QCOMPARE(labelText(game, "label_score"), QStringLiteral("2"));
}

void tst_GamespaceWindow::viewRepaintsAtTheTicksWhateverTheKeys_data()
{
    QTest::addColumn<QString>("file");
    // 0 for the 48 letter keys, as the key picker chooses them; else the lesson up to which a lesson window went.
    QTest::addColumn<int>("lesson");
    QTest::newRow("all 48 keys") << "ar_en_us" << 0;
    for (const char *file : { "ar_en_us", "ar_ar_ar", "ar_ar_eg" })
        QTest::addRow("lessons 1 to 18, %s", file) << QString::fromLatin1(file) << 18;
}

void tst_GamespaceWindow::viewRepaintsAtTheTicksWhateverTheKeys()
{
    // Many balls start on or beyond the edge lines and on one another, and every paint of an overlapping item turns
    // it; the view must still repaint only at the game's ticks, not again for each turn made in a paint.
    QFETCH(QString, file);
    QFETCH(int, lesson);
    translations.use(file);
    QStringList gameKeys;
    if (lesson == 0) {
        for (const QString &name : LetterKeyNames())
            gameKeys.append(QCoreApplication::translate("KeyBoardMap", QByteArray("key_" + name.toLatin1())));
    } else {
        Lessons lessons;
        while (lessons.lessonNumber() < lesson)
            lessons.on_next_Btn_clicked();
        gameKeys = lessons.interestCaptions().split(QLatin1Char(' '));
        QVERIFY2(gameKeys.size() > 48, qPrintable(QString::number(gameKeys.size())));
    }

    GamespaceWindow game(gameKeys);
    game.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game));
    EventCounter counter(QEvent::Paint);
    game.findChild<QGraphicsView *>(QStringLiteral("graphicsView"))->viewport()->installEventFilter(&counter);
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(2500);
    const qint64 ticks = clock.elapsed() / 100;
    // One repaint a tick, and room for the window system's own; a repaint loop makes thousands.
    QVERIFY2(counter.count <= 2 * ticks + 5,
        qPrintable(QStringLiteral("%1 repaints in %2 ms").arg(counter.count).arg(clock.elapsed())));
    QVERIFY2(counter.count >= 5, qPrintable(QStringLiteral("only %1 repaints").arg(counter.count)));
}

void tst_GamespaceWindow::soundFilesAreCopiedOnceReadOnly()
{
    QString settingsPath;
    QString usersPath;
    const QString folder = GetDataFolder(settingsPath, usersPath);
    const QStringList names = { "spacegamebackground.mid", "greencircle.wav", "explosion2.wav" };
    for (const QString &name : names)
        QFile::remove(folder + QLatin1Char('/') + name);

    std::unique_ptr<GamespaceWindow> first(new GamespaceWindow(keys(1)));
    stopTimers(*first);
    for (const QString &name : names) {
        QFile copy(folder + QLatin1Char('/') + name);
        QFile resource(QStringLiteral(":/spacegame/images/gamemedia/") + name);
        QVERIFY2(copy.open(QIODevice::ReadOnly) && resource.open(QIODevice::ReadOnly), qPrintable(name));
        QCOMPARE(copy.readAll(), resource.readAll());
        // The mode bits only: the "user" bits tell what the running user may do (root may write anyway).
        constexpr int ModeBits = 0x7077;
        QCOMPARE(int(copy.permissions()) & ModeBits,
            int(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    first.reset();

    // A copy left from an earlier run is used as it is, whatever it holds; a broken one plays nothing, and the
    // game still starts and goes without waiting for it.
    QFile resource(QStringLiteral(":/spacegame/images/gamemedia/explosion2.wav"));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    const QByteArray truncated = resource.readAll().left(2000);
    for (const QByteArray &content : { QByteArray("not a sound"), truncated }) {
        for (const char *name : { "/greencircle.wav", "/explosion2.wav" }) {
            const QString target = folder + QLatin1String(name);
            QFile::remove(target);
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(content);
            old.close();
            QFile::setPermissions(target, QFileDevice::ReadOwner);
        }
        std::unique_ptr<GamespaceWindow> game(new GamespaceWindow(keys(1)));
        stopTimers(*game);
        game.reset();
        QFile old(folder + QStringLiteral("/greencircle.wav"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), content);
    }
}

void tst_GamespaceWindow::closingStopsTheGameAndEndsAModalRunWithZero()
{
    GamespaceWindow game(keys(2));
    const QList<QTimer *> timers = game.findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(timers.size(), 2);
    for (const QTimer *timer : timers)
        QVERIFY(timer->isActive());
    QSignalSpy music(&game, &GamespaceWindow::stopmp3background);
    QSignalSpy finished(&game, &QDialog::finished);

    // Escape is no way out: key presses are the game's.
    QTimer::singleShot(0, &game, [&game] {
        pressKey(&game, ScanCode::Esc, QString(), Qt::Key_Escape);
        QVERIFY(game.isVisible());
        game.close();
    });
    QCOMPARE(game.exec(), 0);
    QVERIFY(!game.isVisible());
    QCOMPARE(music.count(), 1);
    QCOMPARE(finished.count(), 0);
    for (const QTimer *timer : timers)
        QVERIFY(!timer->isActive());
}

// Supplies main with an application object, which the windows need, and the moc file below belongs
// to the Q_OBJECT class declared in this source file.
QTEST_MAIN(tst_GamespaceWindow)
#include "tst_gamespacewindow.moc"

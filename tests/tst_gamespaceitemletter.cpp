/*
 * Tests the flying item of the letter game through its public calls, its signals and the pictures
 * it paints. The constructor places and turns an item at random, so a test either reseeds the
 * random sequence and predicts the draws or overwrites position and rotation afterwards. Painting
 * is more than output here: a paint can turn the ball, step its blink count or its explosion frame
 * and emit signals, so the number and order of paintScene calls are part of what is tested. Steps
 * that depend on elapsed time are reached by waiting a little longer than their period.
 */
#include "games/gamespaceitemletter.h"
#include "support/testinit.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QTransform>
#include <QtTest>
#include <algorithm>

namespace {

// The items draw from Qt's shared qrand() sequence; seeding it makes their choices known to the test.
void seedGameRandom(uint seed)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    qsrand(seed);
#pragma GCC diagnostic pop
}

// Each call uses up one value, so a call whose result is dropped still matters: it keeps the test
// in step with the items.
int nextGameRandom()
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return qrand();
#pragma GCC diagnostic pop
}

// Paints every item of the scene once, in the scene's drawing order, with each item's scene transform.
QImage paintScene(QGraphicsScene &scene)
{
    const QRect area = scene.sceneRect().toAlignedRect();
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. The black ground also gives the mark test a known
    // colour where nothing is drawn.
    image.fill(Qt::black);
    QPainter painter(&image);
    const QList<QGraphicsItem *> items = scene.items(Qt::AscendingOrder);
    for (QGraphicsItem *item : items) {
        painter.save();
        // The item's own transform applies first, then the shift that brings the scene's top left
        // corner to pixel (0, 0). With a scene starting at (-400, -300), scene point (0, 0) lands
        // on pixel (400, 300). The transform is read before paint() runs, so a turn made inside
        // that paint shows only in the next picture.
        painter.setTransform(item->sceneTransform() * QTransform::fromTranslate(-area.x(), -area.y()));
        QStyleOptionGraphicsItem option;
        option.exposedRect = item->boundingRect();
        item->paint(&painter, &option, nullptr);
        painter.restore();
    }
    return image;
}

// Pixels of two pictures of one size that differ by more than a shade in some colour.
int clearlyDifferentPixels(const QImage &a, const QImage &b)
{
    // The limit itself still passes: channel values 100 and 132 count as equal, 100 and 133 do
    // not.
    constexpr int Shade = 32;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            // One channel over the limit is enough, and a pixel counts once however many channels
            // differ.
            if (qAbs(p.red() - q.red()) > Shade || qAbs(p.green() - q.green()) > Shade
                || qAbs(p.blue() - q.blue()) > Shade)
                ++count;
        }
    }
    return count;
}

} // namespace

// Slots ending in _data fill the rows for the test of the same name, which runs once per row. The
// two private setters write the item's counters directly, so a test can start just before a wrap
// or an end instead of waiting through all the steps.
class tst_GamespaceItemLetter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initHarfixTest(); }

    void boundingRectFollowsTheKind_data();
    void boundingRectFollowsTheKind();
    void constructorTurnsAndPlacesByTheRandomSequence();
    void advanceStepsForwardInPhaseOneOnly_data();
    void advanceStepsForwardInPhaseOneOnly();
    void decorativeFramesStepAfterTheirPeriodAndWrap_data();
    void decorativeFramesStepAfterTheirPeriodAndWrap();
    void collisionsAreThoseOfTheItemShapes();
    void edgeLineTurnsTheItemAndJumpsOnlyInsideTheScene_data();
    void edgeLineTurnsTheItemAndJumpsOnlyInsideTheScene();
    void markBlinksOncePerPaintAndEndsAtTheEleventhStep();
    void markIsDrawnUnderTheBall();
    void aViewRepaintingOnlyWhatMovedKeepsNoTraceOfTheMark();
    void hitTurnsTheBallIntoAnExplosionAndEndsItsMark();
    void explosionShowsTenFramesThenAsksForRemovalOnEveryPaint();
    void aDoubledAmpersandIsDrawnOnce();

private:
    static void setFrame(gamespaceitemletter &item, int frame) { item.m_frame = frame; }
    static void setBlinkCount(gamespaceitemletter &item, int count) { item.m_blinkCount = count; }
};

void tst_GamespaceItemLetter::boundingRectFollowsTheKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRectF>("rect");
    QTest::newRow("letter ball") << 1 << QRectF(0, 0, 64, 64);
    QTest::newRow("small object") << 2 << QRectF(0, 0, 16, 16);
    QTest::newRow("second object") << 3 << QRectF(0, 0, 16, 16);
    QTest::newRow("explosion") << 4 << QRectF(0, 0, 100, 100);
    // A kind outside 1 to 4 gets the same size as a letter ball.
    QTest::newRow("unknown kind") << 7 << QRectF(0, 0, 64, 64);
}

void tst_GamespaceItemLetter::boundingRectFollowsTheKind()
{
    QFETCH(int, kind);
    QFETCH(QRectF, rect);
    gamespaceitemletter item(1, kind, QStringLiteral("a"), 3);
    QCOMPARE(item.boundingRect(), rect);
}

void tst_GamespaceItemLetter::constructorTurnsAndPlacesByTheRandomSequence()
{
    seedGameRandom(2018);
    const int rotation = nextGameRandom() % 360;
    // The ball takes four draws: its turn, one that this test does not look at, then x and y. The
    // explosion takes the fifth. Without this dropped call, x, y and the explosion's turn would
    // each be read one draw too early.
    nextGameRandom();
    const int x = nextGameRandom() % 100;
    const int y = nextGameRandom() % 100;
    const int explosionRotation = nextGameRandom() % 360;

    // The same seed replays the sequence from its start. The ball must be built before the
    // explosion, as the predicted draws are in that order.
    seedGameRandom(2018);
    gamespaceitemletter ball(10, 1, QStringLiteral("a"), 0);
    gamespaceitemletter explosion(10, 4, QString(), 1);
    QCOMPARE(ball.rotation(), qreal(rotation));
    // The random offset counts along the ball's own turned axes, not the scene's. With a rotation
    // of 90, an offset of (10, 0) would end at (0, 10).
    const QPointF expected = QTransform().rotate(rotation).map(QPointF(x, y));
    QVERIFY(qAbs(ball.pos().x() - expected.x()) < 1e-9 && qAbs(ball.pos().y() - expected.y()) < 1e-9);
    // An explosion only turns; it keeps its place.
    QCOMPARE(explosion.rotation(), qreal(explosionRotation));
    QCOMPARE(explosion.pos(), QPointF(0, 0));
}

void tst_GamespaceItemLetter::advanceStepsForwardInPhaseOneOnly_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<qreal>("rotation");
    QTest::addColumn<QPointF>("step");
    // Rotation 0 points up, which is negative y in a scene, and angles grow clockwise. At speed 12
    // a step is (0, -12) in the item's own axes, which a rotation of 90 turns into (12, 0).
    QTest::newRow("ball heading up") << 1 << qreal(0) << QPointF(0, -12);
    QTest::newRow("ball heading right") << 1 << qreal(90) << QPointF(12, 0);
    QTest::newRow("object heading down") << 2 << qreal(180) << QPointF(0, 12);
    QTest::newRow("explosion heading left") << 4 << qreal(270) << QPointF(-12, 0);
}

void tst_GamespaceItemLetter::advanceStepsForwardInPhaseOneOnly()
{
    QFETCH(int, kind);
    QFETCH(qreal, rotation);
    QFETCH(QPointF, step);
    gamespaceitemletter item(12, kind, QStringLiteral("a"), 0);
    // Replaces the random turn and place given by the constructor.
    item.setRotation(rotation);
    item.setPos(50, 60);

    // QGraphicsScene::advance() calls items twice, with phase 0 as the announcement and phase 1
    // for the move. An item that also moved in phase 0 would go twice as far per tick.
    item.advance(0);
    QCOMPARE(item.pos(), QPointF(50, 60));
    item.advance(1);
    const QPointF moved = item.pos() - QPointF(50, 60);
    // An absolute tolerance, because a coordinate expected to be 0 can come out as a tiny
    // remainder of the sine or cosine.
    QVERIFY2(qAbs(moved.x() - step.x()) < 1e-9 && qAbs(moved.y() - step.y()) < 1e-9,
        qPrintable(QStringLiteral("moved by %1, %2").arg(moved.x()).arg(moved.y())));
}

void tst_GamespaceItemLetter::decorativeFramesStepAfterTheirPeriodAndWrap_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("small object steps") << 2 << 0 << 1;
    QTest::newRow("small object wraps after 35") << 2 << 35 << 0;
    // Kinds 2 and 3 wrap at different frames: 35 is the last for kind 2, while kind 3 goes on to
    // 39.
    QTest::newRow("second object shows 36") << 3 << 35 << 36;
    QTest::newRow("second object wraps after 39") << 3 << 39 << 0;
}

void tst_GamespaceItemLetter::decorativeFramesStepAfterTheirPeriodAndWrap()
{
    QFETCH(int, kind);
    QFETCH(int, from);
    QFETCH(int, to);
    gamespaceitemletter item(1, kind, QString(), 0);
    QCOMPARE(item.Frame(), 0);
    setFrame(item, from);

    // Longer than the frame period, so the next tick is due to step. It steps by one frame only,
    // however much time has passed.
    QTest::qWait(120);
    item.advance(1);
    QCOMPARE(item.Frame(), to);
    // The frame clock restarted: the next tick within the period keeps the frame.
    item.advance(1);
    QCOMPARE(item.Frame(), to);
}

void tst_GamespaceItemLetter::collisionsAreThoseOfTheItemShapes()
{
    // The items answer collisions with their own quick test; it must agree with intersecting the shapes
    // (the bounding rectangles, and a line's stroked outline) as painter paths, for every kind and turn.
    QGraphicsScene scene(-400, -300, 800, 600);
    QList<QGraphicsItem *> items;
    items << scene.addLine(-400, -300, 400, -300, QPen(Qt::red)) << scene.addLine(400, -300, 400, 300, QPen(Qt::red));
    seedGameRandom(7);
    for (int i = 0; i < 60; ++i) {
        // Kinds cycle through 1, 2, 3, 4, which gives 15 items of each. The scene owns them after
        // addItem().
        auto *item = new gamespaceitemletter(1, 1 + i % 4, QStringLiteral("a"), i);
        scene.addItem(item);
        // Places run from -450 to 449 and from -350 to 349, a little beyond the scene, so that
        // some items can lie across or outside the edge lines.
        item->setPos(nextGameRandom() % 900 - 450, nextGameRandom() % 700 - 350);
        item->setRotation(nextGameRandom() % 3600 / 10.0);
        items << item;
    }
    int collisions = 0;
    for (QGraphicsItem *item : items) {
        auto *letter = qgraphicsitem_cast<gamespaceitemletter *>(item);
        // The two lines fail the cast. They take part only as the other side of a collision.
        if (!letter)
            continue;
        const QPainterPath mine = letter->mapToScene(letter->shape());
        for (QGraphicsItem *other : items) {
            if (other == item)
                continue;
            const bool expected = mine.intersects(other->mapToScene(other->shape()));
            QCOMPARE(letter->collidesWithItem(other, Qt::IntersectsItemShape), expected);
            // Adds 1 for true. Two items that touch are counted from both sides, an item and a
            // line once.
            collisions += expected;
        }
        // The scene's own search must agree as well: it may report a collision only if some other
        // shape really intersects.
        QCOMPARE(
            !scene.collidingItems(letter).isEmpty(), std::any_of(items.begin(), items.end(), [&](QGraphicsItem *other) {
                return other != item && mine.intersects(other->mapToScene(other->shape()));
            }));
    }
    // Without enough real overlaps the comparisons above would mostly match false with false and
    // prove little.
    QVERIFY2(collisions > 20, "the layout tests too few collisions");
}

void tst_GamespaceItemLetter::edgeLineTurnsTheItemAndJumpsOnlyInsideTheScene_data()
{
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<qreal>("rotation");
    QTest::addColumn<bool>("jumps");
    // Across the top edge line, heading up: turning round sends the jump target down into the scene.
    QTest::newRow("jump target inside") << QPointF(0, -320) << qreal(0) << true;
    // Across the top edge line, heading down: turning round sends the jump target out above the scene.
    QTest::newRow("jump target outside") << QPointF(0, -260) << qreal(180) << false;
}

void tst_GamespaceItemLetter::edgeLineTurnsTheItemAndJumpsOnlyInsideTheScene()
{
    QFETCH(QPointF, start);
    QFETCH(qreal, rotation);
    QFETCH(bool, jumps);
    QGraphicsScene scene(-400, -300, 800, 600);
    scene.addLine(-400, -300, 400, -300, QPen(Qt::red));
    auto *ball = new gamespaceitemletter(10, 1, QStringLiteral("a"), 0);
    scene.addItem(ball);
    ball->setRotation(rotation);
    ball->setPos(start);

    // No advance() is needed: the paint itself finds the collision and turns the ball.
    paintScene(scene);

    // The turn is at least a half turn with a varying extra below 40 degrees. The rotation is not
    // wrapped at 360, so the plain difference gives the turn.
    const qreal turn = ball->rotation() - rotation;
    QVERIFY2(turn >= 180 && turn < 220, qPrintable(QString::number(turn)));
    // The jump is measured from the old place but along the new heading, so the item has to turn
    // before it jumps.
    const QPointF target = QTransform().translate(start.x(), start.y()).rotate(ball->rotation()).map(QPointF(-64, -66));
    // Checks the row itself first: whatever extra turn was drawn, the target must lie on the side
    // of the scene border that the row promises.
    QCOMPARE(scene.sceneRect().contains(target), jumps);
    QCOMPARE(ball->pos(), jumps ? target : start);

    // Away from every other item nothing turns.
    ball->setPos(0, 0);
    const qreal settled = ball->rotation();
    paintScene(scene);
    QCOMPARE(ball->rotation(), settled);
}

void tst_GamespaceItemLetter::markBlinksOncePerPaintAndEndsAtTheEleventhStep()
{
    QGraphicsScene scene(-400, -300, 800, 600);
    auto *ball = new gamespaceitemletter(0, 1, QStringLiteral("a"), 5);
    scene.addItem(ball);
    QSignalSpy started(ball, &gamespaceitemletter::SignalGreenCircleStart);
    QSignalSpy stopped(ball, &gamespaceitemletter::SignalGreenCircleStop);

    ball->StartGreenCircle();
    QCOMPARE(started.count(), 1);
    QVERIFY(ball->IsGreenCircleActive());
    paintScene(scene);
    // The blink period has not passed yet, so this paint shows the mark without counting.
    QCOMPARE(ball->BlinkCount(), 0);

    QTest::qWait(520);
    paintScene(scene);
    // The first paint after the wait counts the blink and restarts the clock, so this second one
    // adds nothing.
    paintScene(scene);
    QCOMPARE(ball->BlinkCount(), 1);

    // Marking a marked ball again restarts the clock but keeps counting.
    setBlinkCount(*ball, 10);
    ball->StartGreenCircle();
    QCOMPARE(started.count(), 2);
    QTest::qWait(520);
    paintScene(scene);
    QVERIFY(!ball->IsGreenCircleActive());
    QCOMPARE(ball->BlinkCount(), 0);
    QCOMPARE(stopped.count(), 1);
}

void tst_GamespaceItemLetter::markIsDrawnUnderTheBall()
{
    QGraphicsScene scene(0, 0, 100, 100);
    auto *ball = new gamespaceitemletter(0, 1, QStringLiteral("a"), 0);
    scene.addItem(ball);
    ball->setRotation(0);
    ball->setPos(20, 20);
    // Taken before the mark starts, as the reference for both pixels compared below.
    const QImage plain = paintScene(scene);
    ball->StartGreenCircle();
    const QImage marked = paintScene(scene);

    // The aim reaches 12 pixels above and left of the ball; the ball's middle stays the ball's.
    const QPoint ringTop(20 - 12 + 32, 20 - 12 + 4);
    const QColor ring = marked.pixelColor(ringTop);
    QVERIFY2(ring.green() > 2 * ring.red() && ring.green() > 60, qPrintable(ring.name()));
    QCOMPARE(plain.pixelColor(ringTop), QColor(Qt::black));
    QCOMPARE(marked.pixelColor(40, 40), plain.pixelColor(40, 40));
}

void tst_GamespaceItemLetter::aDoubledAmpersandIsDrawnOnce()
{
    // The translation files keep the ampersand of the Shift layer as "&&", for the on-screen buttons.
    const auto ballImage = [](const QString &letter) {
        QGraphicsScene scene(0, 0, 100, 100);
        auto *ball = new gamespaceitemletter(0, 1, letter, 0);
        scene.addItem(ball);
        // Fixed turn and place, since the constructor's random ones would make even two equal
        // letters give different pictures.
        ball->setRotation(0);
        ball->setPos(20, 20);
        return paintScene(scene);
    };
    const QImage one = ballImage(QStringLiteral("&"));
    // Shows that the letter does change the picture. Otherwise the next comparison would pass for
    // any text.
    QVERIFY(one != ballImage(QStringLiteral("a")));
    QCOMPARE(ballImage(QStringLiteral("&&")), one);
}

void tst_GamespaceItemLetter::aViewRepaintingOnlyWhatMovedKeepsNoTraceOfTheMark()
{
    // One ball alone, so no turn inside a paint moves it between what is shown and a whole repaint.
    QGraphicsScene scene(0, 0, 400, 300);
    auto *ball = new gamespaceitemletter(10, 1, QStringLiteral("a"), 0);
    scene.addItem(ball);
    ball->setRotation(90);
    ball->setPos(100, 150);
    QGraphicsView view(&scene);
    // The view now repaints only the regions reported as changed, so a part of the mark that moved
    // or ended without being reported would stay on the screen.
    view.setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    view.setBackgroundBrush(Qt::black);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The 400 by 300 scene plus one pixel of frame on each side. With the scroll bars off, nothing
    // else takes room from the viewport.
    view.setFixedSize(402, 302);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // What the view shows, without painting it anew.
    auto shown = [&] {
        const QPoint at = view.viewport()->mapTo(&view, QPoint());
        // Reads the pixels from the screen. QWidget::grab() would render the view afresh and so
        // hide the leftovers this test looks for.
        return QGuiApplication::primaryScreen()
            ->grabWindow(view.winId(), at.x(), at.y(), view.viewport()->width(), view.viewport()->height())
            .toImage();
    };

    // What a whole repaint of the view shows; the screen must already show that, but for the soft edge of the mark's
    // picture, which comes out a shade apart where a repaint clips it.
    auto repainted = [&] {
        view.viewport()->repaint();
        return shown();
    };

    ball->StartGreenCircle();
    for (int tick = 0; tick < 8; ++tick) {
        scene.advance();
        // Four steps of 10 to the right have brought the ball from x 100 to 140. The turn then
        // checks that a change of heading leaves nothing behind either.
        if (tick == 3)
            ball->TurnAway();
        // Lets the view paint after each step. Without it the updates of several ticks would merge
        // into one repaint.
        QCoreApplication::processEvents();
    }
    // Must be taken before repainted() runs, which overwrites whatever was left on the screen.
    const QImage moved = shown();
    QCOMPARE(clearlyDifferentPixels(moved, repainted()), 0);
    // The mark ends with the hit; the explosion is left out, as it steps on at every paint.
    ball->Hit();
    scene.removeItem(ball);
    QCoreApplication::processEvents();
    const QImage gone = shown();
    QCOMPARE(clearlyDifferentPixels(gone, repainted()), 0);
    // removeItem() hands ownership back to the caller, so the scene no longer deletes the ball.
    delete ball;
}

void tst_GamespaceItemLetter::hitTurnsTheBallIntoAnExplosionAndEndsItsMark()
{
    gamespaceitemletter ball(11, 1, QStringLiteral("b"), 9);
    QSignalSpy stopped(&ball, &gamespaceitemletter::SignalGreenCircleStop);
    ball.StartGreenCircle();
    // A count other than 0, so that the check below sees the hit reset it.
    setBlinkCount(ball, 4);

    ball.Hit();
    QCOMPARE(ball.Kind(), 4);
    QVERIFY(!ball.IsGreenCircleActive());
    QCOMPARE(ball.BlinkCount(), 0);
    QCOMPARE(ball.Frame(), 0);
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(ball.boundingRect(), QRectF(0, 0, 100, 100));
    // Letter, index and speed outlive the change of kind. The index is what the later removal
    // request carries.
    QCOMPARE(ball.Letter(), QStringLiteral("b"));
    QCOMPARE(ball.Index(), 9);
    QCOMPARE(ball.Speed(), 11.0);
}

void tst_GamespaceItemLetter::explosionShowsTenFramesThenAsksForRemovalOnEveryPaint()
{
    QGraphicsScene scene(-400, -300, 800, 600);
    auto *ball = new gamespaceitemletter(0, 1, QStringLiteral("a"), 42);
    scene.addItem(ball);
    QSignalSpy removal(ball, &gamespaceitemletter::DeleteMeFromScene);
    ball->Hit();

    QImage previous = paintScene(scene);
    for (int paint = 2; paint <= 9; ++paint) {
        // Read before this round's paint: the paint numbered 2 starts at frame 1, the ninth at
        // frame 8. Each of the first nine paints steps the frame by one.
        QCOMPARE(ball->Frame(), paint - 1);
        const QImage current = paintScene(scene);
        QVERIFY2(current != previous, qPrintable(QString::number(paint)));
        previous = current;
    }
    QCOMPARE(removal.count(), 0);
    QCOMPARE(ball->Frame(), 9);
    // The tenth paint shows frame 9, the last one, so it asks for removal instead of stepping on.
    paintScene(scene);
    QCOMPARE(removal.count(), 1);
    QCOMPARE(removal.first().first().toInt(), 42);
    // Nothing here answers the request, so the item stays in the scene and asks again. A receiver
    // must therefore cope with the same index arriving more than once.
    paintScene(scene);
    QCOMPARE(removal.count(), 2);
    QCOMPARE(ball->Frame(), 9);
}

QTEST_MAIN(tst_GamespaceItemLetter)
#include "tst_gamespaceitemletter.moc"

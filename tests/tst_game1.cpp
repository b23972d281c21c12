/*
 * Drives a game1 dialog from outside: the tests call its throw and score methods, send it key
 * releases and read the results from its counters, signals and scene. Most start with
 * startedGame(), which skips the intro and stops the throw timer, so that discs appear only when a
 * test calls ThrowNewBall(). thrownDiscs() then finds the discs in the scene by the data stored on
 * them: a marker under key 0, the slot under 1 and the caption under 2. Each test builds its own
 * game; the keyboard map made in initTestCase() is shared and serves to look up captions. One test
 * works on rendered pixels instead and compares the game's view with a plainly built copy.
 */
#include "games/game1.h"
#include "games/letterinbox.h"
#include "keyboard/keyboardmap.h"
#include "keyboard/scancode.h"
#include "support/keyevents.h"
#include "support/modalresponder.h"
#include "support/testinit.h"
#include "support/translationswitch.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QImage>
#include <QLCDNumber>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <algorithm>
#include <memory>

class tst_game1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void introSpellsTheTitleAndThenThrowsIntoSlotZero();
    void gameStartsAlsoWhenAnIntroLetterWasClicked();
    void throwWaitsWhileTheSlotDueIsOccupied();
    void everyCaptionIsThrownOncePerBag();
    void keyListOfOneCaptionThrowsItEveryTime();
    void levelStepsFollowTheScore_data();
    void levelStepsFollowTheScore();
    void hitScoresByHeightZone_data();
    void hitScoresByHeightZone();
    void eachSlotScoresAndIsLostOncePerCycle();
    void releaseHitsTheLowestUnhitDisc();
    void shiftChoosesTheCaptionLayerOfTheReleasedKey_data();
    void shiftChoosesTheCaptionLayerOfTheReleasedKey();
    void typedDiscScoresWhenDrawnAndIsFreedAfterwards();
    void releaseMatchingAnIntroLetterDoesNothing();
    void escapeDoesNothingAndClosingGivesOne();
    void fieldLooksAsItsLinesAndDiscsDrawnAsPlainItems();

private:
    // A game whose intro has been ended at once: slot 0 is thrown, the throw timer is stopped.
    static std::unique_ptr<game1> startedGame(const QStringList &keys);
    // Intro letters carry the same marker as thrown discs, so before the intro has ended this
    // returns the letters of the title. The list is a snapshot: its pointers do not follow later
    // deletions, and a test that lets the event loop run holds a disc in a QPointer instead.
    static QList<LetterInBox *> thrownDiscs(game1 *game);
    static QGraphicsScene *sceneOf(game1 *game);
    static int lcd(game1 *game, const char *name);
    // Taking the caption from the keyboard map keeps a disc and the key release meant for it in
    // agreement, whatever text the map gives that scan code.
    QString caption(int scanCode) const { return m_keyboard->CaptionFromScanCode(scanCode); }

    std::unique_ptr<KeyBoardMap> m_keyboard;
};

void tst_game1::initTestCase()
{
    // The common test setup comes before the keyboard map, the first program object that these
    // tests create.
    initHarfixTest();
    m_keyboard = std::make_unique<KeyBoardMap>(false, nullptr);
}

std::unique_ptr<game1> tst_game1::startedGame(const QStringList &keys)
{
    auto game = std::make_unique<game1>(keys, nullptr);
    // Ends the intro by a direct call instead of waiting for its fades. The call throws the disc
    // of slot 0 at once, which is why tests that want a full row throw only six more.
    game->SplashEnded();
    // With the timer left running, extra discs could be thrown whenever a test processes events,
    // and the expected counts would depend on timing.
    if (auto *timer = game->findChild<QTimer *>(QStringLiteral("throwTimer")))
        timer->stop();
    return game;
}

QGraphicsScene *tst_game1::sceneOf(game1 *game)
{
    return game->findChild<QGraphicsView *>(QStringLiteral("graphicsView"))->scene();
}

QList<LetterInBox *> tst_game1::thrownDiscs(game1 *game)
{
    QList<LetterInBox *> discs;
    // Ascending stacking order gives items of equal depth in the order they were added, so the
    // intro letters can be read off as a word.
    const QList<QGraphicsItem *> items = sceneOf(game)->items(Qt::AscendingOrder);
    for (QGraphicsItem *item : items) {
        if (item->data(0).toString() == QLatin1String("spirit"))
            discs << qobject_cast<LetterInBox *>(item->toGraphicsObject());
    }
    return discs;
}

int tst_game1::lcd(game1 *game, const char *name)
{
    // The display holds a double; the counters shown on it are whole numbers, so the cast loses
    // nothing.
    return int(game->findChild<QLCDNumber *>(QLatin1String(name))->value());
}

void tst_game1::introSpellsTheTitleAndThenThrowsIntoSlotZero()
{
    game1 game({ QStringLiteral("ش") }, nullptr);
    QCOMPARE(game.size(), QSize(817, 569));
    QCOMPARE(sceneOf(&game)->sceneRect(), QRectF(0, 0, 700, 427));
    QString spelled;
    for (LetterInBox *disc : thrownDiscs(&game))
        spelled += disc->data(2).toString();
    QCOMPARE(spelled, QStringLiteral("typing-game"));
    QCOMPARE(lcd(&game, "LCD_Level"), 0);

    // The intro ends after 11 fades of 400 ms; then the intro letters are gone and slot 0 is thrown at once.
    QTRY_COMPARE_WITH_TIMEOUT(lcd(&game, "LCD_Level"), 1, 30000);
    const QList<LetterInBox *> discs = thrownDiscs(&game);
    QCOMPARE(discs.size(), 1);
    QCOMPARE(discs.first()->data(1).toInt(), 0);
    QCOMPARE(discs.first()->data(2).toString(), QStringLiteral("ش"));
    QCOMPARE(discs.first()->x(), 40.0);
}

void tst_game1::gameStartsAlsoWhenAnIntroLetterWasClicked()
{
    game1 game({ QStringLiteral("ش") }, nullptr);
    // A QPointer turns null when its object is destroyed, which lets the test wait for the disc to
    // be freed without touching a dangling pointer.
    QPointer<LetterInBox> clicked = thrownDiscs(&game).at(3);
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    press.setScenePos(clicked->mapToScene(clicked->boundingRect().center()));
    // The press goes straight to the scene with a scene position, so the game need not be shown
    // and no view has to translate coordinates.
    QCoreApplication::sendEvent(sceneOf(&game), &press);
    QVERIFY(clicked->IsHit());
    // Its kill ticks take it out of the field and free it before the intro is over.
    QTRY_VERIFY(clicked.isNull());

    // The clicked letter is already gone here, so ending the intro has to cope with one letter
    // fewer than it put up.
    game.SplashEnded();
    QCOMPARE(lcd(&game, "LCD_Level"), 1);
    const QList<LetterInBox *> discs = thrownDiscs(&game);
    QCOMPARE(discs.size(), 1);
    QCOMPARE(discs.first()->data(2).toString(), QStringLiteral("ش"));

    // The intro's end arriving once more changes nothing.
    game.SplashEnded();
    QCOMPARE(thrownDiscs(&game).size(), 1);
}

void tst_game1::throwWaitsWhileTheSlotDueIsOccupied()
{
    auto game = startedGame({ QStringLiteral("a"), QStringLiteral("b") });
    // Lists the occupied columns from left to right. Slot n stands at x = 40 + 90n, so slot 0 is
    // at 40 and slot 6 at 580. Sorting is needed because a refilled slot's disc comes last in
    // stacking order.
    const auto columns = [&game] {
        QList<qreal> xs;
        for (LetterInBox *disc : thrownDiscs(game.get()))
            xs << disc->x();
        std::sort(xs.begin(), xs.end());
        return xs;
    };
    // Empties one slot as if its disc had gone. The disc leaves the scene before it is deleted,
    // and the loop walks a separate list, so removing items does not disturb it. Comparing x
    // exactly works because the columns are whole numbers.
    const auto take = [&game](qreal x) {
        for (LetterInBox *disc : thrownDiscs(game.get())) {
            if (disc->x() == x) {
                sceneOf(game.get())->removeItem(disc);
                delete disc;
            }
        }
    };
    for (int i = 1; i < 7; ++i)
        game->ThrowNewBall();
    QCOMPARE(columns(), QList<qreal>({ 40, 130, 220, 310, 400, 490, 580 }));

    // The cycle is complete; slot 0 still holds its disc, so nothing is thrown, also when other slots are free.
    take(130);
    game->ThrowNewBall();
    game->ThrowNewBall();
    QCOMPARE(columns(), QList<qreal>({ 40, 220, 310, 400, 490, 580 }));

    // Once slot 0 is free, the next throw fills it and only the throw after that reaches slot 1:
    // one call throws at most one disc, and the slots are served in order.
    take(40);
    game->ThrowNewBall();
    QCOMPARE(columns(), QList<qreal>({ 40, 220, 310, 400, 490, 580 }));
    game->ThrowNewBall();
    QCOMPARE(columns(), QList<qreal>({ 40, 130, 220, 310, 400, 490, 580 }));
}

void tst_game1::everyCaptionIsThrownOncePerBag()
{
    // Seven captions for seven slots, so one full cycle uses up the bag exactly. They are written
    // in sorted order because the thrown captions are sorted before the comparison; the order of
    // throwing is left open.
    const QStringList keys { "a", "b", "c", "d", "e", "f", "g" };
    auto game = startedGame(keys);
    for (int i = 1; i < 7; ++i)
        game->ThrowNewBall();
    QStringList thrown;
    for (LetterInBox *disc : thrownDiscs(game.get()))
        thrown << disc->data(2).toString();
    thrown.sort();
    QCOMPARE(thrown, keys);
}

void tst_game1::keyListOfOneCaptionThrowsItEveryTime()
{
    // With a single caption the bag is used up by each throw, so the seven throws need it filled
    // again and again.
    auto game = startedGame({ QStringLiteral("ن") });
    for (int i = 1; i < 7; ++i)
        game->ThrowNewBall();
    const QList<LetterInBox *> discs = thrownDiscs(game.get());
    QCOMPARE(discs.size(), 7);
    for (LetterInBox *disc : discs)
        QCOMPARE(disc->data(2).toString(), QStringLiteral("ن"));
}

void tst_game1::levelStepsFollowTheScore_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("interval");
    // Each step has a row on both sides of its limit: a score of 10 still gives level 1 and 2000
    // ms between throws, while 11 gives level 2 and 1000 ms.
    QTest::newRow("10") << 10 << 1 << 2000;
    QTest::newRow("11") << 11 << 2 << 1000;
    QTest::newRow("200") << 200 << 2 << 1000;
    QTest::newRow("201") << 201 << 3 << 500;
    QTest::newRow("400") << 400 << 3 << 500;
    QTest::newRow("401") << 401 << 4 << 300;
    QTest::newRow("500") << 500 << 4 << 300;
    QTest::newRow("501") << 501 << 5 << 200;
}

void tst_game1::levelStepsFollowTheScore()
{
    QFETCH(int, score);
    QFETCH(int, level);
    QFETCH(int, interval);
    auto game = startedGame({ QStringLiteral("a") });
    // Writing to the score display is enough to set the score, since the throw that follows takes
    // the level from the value shown there. No hits have to be played through.
    game->findChild<QLCDNumber *>(QStringLiteral("LCD_Score"))->display(score);
    game->ThrowNewBall();
    QCOMPARE(lcd(game.get(), "LCD_Level"), level);
    QCOMPARE(game->findChild<QTimer *>(QStringLiteral("throwTimer"))->interval(), interval);
}

void tst_game1::hitScoresByHeightZone_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("points");
    // The field is 427 high and has four zones, worth 4 points at the top down to 1 at the floor.
    // Rows sit on both sides of each border: 105 gives 4 and 106 gives 3. Height 0 and anything
    // below 427 give nothing.
    QTest::newRow("top edge") << 0 << 0;
    QTest::newRow("1") << 1 << 4;
    QTest::newRow("105") << 105 << 4;
    QTest::newRow("106") << 106 << 3;
    QTest::newRow("212") << 212 << 3;
    QTest::newRow("213") << 213 << 2;
    QTest::newRow("319") << 319 << 2;
    QTest::newRow("320") << 320 << 1;
    QTest::newRow("floor") << 427 << 1;
    QTest::newRow("below the floor") << 428 << 0;
}

void tst_game1::hitScoresByHeightZone()
{
    QFETCH(int, y);
    QFETCH(int, points);
    auto game = startedGame({ QStringLiteral("a") });
    game->updatescore(0, y);
    QCOMPARE(lcd(game.get(), "LCD_Score"), points);
}

void tst_game1::eachSlotScoresAndIsLostOncePerCycle()
{
    auto game = startedGame({ QStringLiteral("a") });
    // The arguments are slot and height. Slot 0 at 50 gives 4 points and its repeat none, slot 1
    // at 250 gives 2, so the score is 6. The second loss of slot 2 is likewise ignored, leaving 1.
    game->updatescore(0, 50);
    game->updatescore(0, 50);
    game->updatescore(1, 250);
    game->updatelost(2, 1);
    game->updatelost(2, 1);
    QCOMPARE(lcd(game.get(), "LCD_Score"), 6);
    QCOMPARE(lcd(game.get(), "LCD_Lost"), 1);

    // A new cycle begins with the throw after slot 6: the slots count again.
    for (int i = 1; i < 7; ++i)
        game->ThrowNewBall();
    const QList<LetterInBox *> firstCycle = thrownDiscs(game.get());
    // The row is cleared first because a throw waits while slot 0 is occupied, and then no new
    // cycle would begin. After it, slot 0 adds 4 to the 6 points, making 10, and slot 2 is lost a
    // second time.
    for (LetterInBox *disc : firstCycle)
        sceneOf(game.get())->removeItem(disc);
    qDeleteAll(firstCycle);
    game->ThrowNewBall();
    game->updatescore(0, 50);
    game->updatelost(2, 1);
    QCOMPARE(lcd(game.get(), "LCD_Score"), 10);
    QCOMPARE(lcd(game.get(), "LCD_Lost"), 2);
}

void tst_game1::releaseHitsTheLowestUnhitDisc()
{
    const QString key = caption(ScanCode::A);
    auto game = startedGame({ key });
    game->ThrowNewBall();
    game->ThrowNewBall();
    const QList<LetterInBox *> discs = thrownDiscs(game.get());
    QCOMPARE(discs.size(), 3);
    // Heights are set by hand, out of slot order, so that the choice can only come from y. The
    // largest y is the lowest disc: the one at 250 is hit first, then the one at 180.
    discs[0]->setY(100);
    discs[1]->setY(250);
    discs[2]->setY(180);
    QSignalSpy laser(game.get(), &game1::ShoutSoundPlay);

    releaseKey(game.get(), ScanCode::A + 1); // S, a key on no disc
    QCOMPARE(laser.count(), 0);

    releaseKey(game.get(), ScanCode::A);
    // The signal comes once for each unhit disc with the caption, though only one disc is hit:
    // three times now, and twice more on the next release, making 5.
    QCOMPARE(laser.count(), 3);
    QVERIFY(!discs[0]->IsHit() && discs[1]->IsHit() && !discs[2]->IsHit());

    releaseKey(game.get(), ScanCode::A);
    QCOMPARE(laser.count(), 5);
    QVERIFY(!discs[0]->IsHit() && discs[2]->IsHit());
}

void tst_game1::shiftChoosesTheCaptionLayerOfTheReleasedKey_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("shiftHits");
    // The H key: "ا" plain, "أ" with Shift, both offered by the key picker.
    QTest::newRow("shifted caption") << "Shift_R3_6" << true;
    QTest::newRow("plain caption") << "key_R3_6" << false;
}

void tst_game1::shiftChoosesTheCaptionLayerOfTheReleasedKey()
{
    QFETCH(QString, source);
    QFETCH(bool, shiftHits);
    TranslationSwitch translations;
    QVERIFY(translations.load());
    translations.use(QStringLiteral("ar_ar_ar"));
    const QString key = QCoreApplication::translate("KeyBoardMap", source.toLatin1().constData());
    auto game = startedGame({ key });
    translations.use(QString());
    LetterInBox *disc = thrownDiscs(game.get()).first();
    QCOMPARE(disc->data(2).toString(), key);

    // The wrong layer is tried first, while the disc is still unhit; after a hit the second check
    // would prove nothing. For the shifted caption that means a release without Shift, then one
    // with it.
    releaseKey(game.get(), 35, QString(), 0, shiftHits ? Qt::NoModifier : Qt::ShiftModifier);
    QVERIFY(!disc->IsHit());
    releaseKey(game.get(), 35, QString(), 0, shiftHits ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY(disc->IsHit());
}

void tst_game1::typedDiscScoresWhenDrawnAndIsFreedAfterwards()
{
    auto game = startedGame({ caption(ScanCode::A) });
    QPointer<LetterInBox> disc = thrownDiscs(game.get()).first();
    disc->setY(50);
    releaseKey(game.get(), ScanCode::A);

    QImage image(800, 527, QImage::Format_ARGB32);
    QPainter painter(&image);
    // Rendering into an image paints the disc without showing a window. The second pass checks
    // that painting a hit disc again adds nothing: at y = 50 it is worth 4 points, and the score
    // stays 4.
    sceneOf(game.get())->render(&painter);
    sceneOf(game.get())->render(&painter);
    painter.end();
    QCOMPARE(lcd(game.get(), "LCD_Score"), 4);

    // Three kill ticks later it has left the field and is freed, so a long game does not pile up discs.
    QTRY_VERIFY(disc.isNull());
    QVERIFY(thrownDiscs(game.get()).isEmpty());
}

void tst_game1::releaseMatchingAnIntroLetterDoesNothing()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/tr/lang/ar_en_us.qm")));
    // The translator has to be in place when the key is released, because it makes the minus key's
    // caption "-", the same as a letter of the title. It is removed before the checks, so that a
    // failing one does not leave it installed for later tests.
    QCoreApplication::installTranslator(&translator);
    game1 game({ QStringLiteral("-") }, nullptr);
    QSignalSpy laser(&game, &game1::ShoutSoundPlay);
    releaseKey(&game, 12); // the minus key, whose caption is the intro's "-"
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(laser.count(), 0);
    for (LetterInBox *disc : thrownDiscs(&game))
        QVERIFY(!disc->IsHit());
}

void tst_game1::escapeDoesNothingAndClosingGivesOne()
{
    ModalResponder responder;
    auto *game = new game1({ QStringLiteral("a") }, nullptr);
    QSignalSpy stopped(game, &game1::stopmp3backgroundmedia);
    bool shownAfterEscape = false;
    // exec() blocks until the dialog closes, so the handler is registered beforehand and runs
    // inside it. It only records what it sees, because a failing QVERIFY in the lambda would leave
    // just the lambda and not the test.
    responder.handleNext([&](QDialog *dialog) {
        tapKey(dialog, ScanCode::Esc, QStringLiteral("\x1b"), Qt::Key_Escape);
        shownAfterEscape = dialog->isVisible();
        dialog->close();
    });
    QCOMPARE(game->exec(), 1);
    QVERIFY(shownAfterEscape);
    QCOMPARE(stopped.count(), 1);
    delete game;
}

void tst_game1::fieldLooksAsItsLinesAndDiscsDrawnAsPlainItems()
{
    // The game's view draws its lines as a kept background; a plain view of plain line items and the same discs,
    // whole and at fractions of a pixel, turned and not, must show the same pixels.
    auto game = startedGame({ QStringLiteral("a") });
    // The disc thrown by startedGame() has no counterpart in the plain scene, so it goes before
    // the same four discs are placed in both.
    for (LetterInBox *disc : thrownDiscs(game.get())) {
        sceneOf(game.get())->removeItem(disc);
        delete disc;
    }
    QGraphicsScene plain;
    // Without a fixed rectangle the scene would grow around its items, including the marks that
    // reach out to x = -20, and the view would centre it differently from the game's.
    plain.setSceneRect(sceneOf(game.get())->sceneRect());
    const QPen border(QColor(Qt::red), 1);
    plain.addLine(0, 0, 0, 427, border);
    plain.addLine(700, 0, 700, 427, border);
    plain.addLine(0, 427, 700, 427, border);
    for (int y : { 0, 106, 213, 320, 427 })
        plain.addLine(0, y, -20, y);
    struct Place
    {
        QPointF pos;
        int angle;
    };
    const Place places[] = { { { 40, 30 }, 0 }, { { 130, 200.3 }, 27 }, { { 590, 367 }, -45 }, { { 310, 96.75 }, 12 } };
    // An item belongs to one scene at a time, so each scene gets discs of its own, with equal
    // caption, angle and position. The scene owns them after addItem() and deletes them with
    // itself.
    for (QGraphicsScene *scene : { sceneOf(game.get()), &plain }) {
        for (const Place &place : places) {
            auto *disc = new LetterInBox(1, 0);
            disc->SetLetter(QStringLiteral("ش"));
            disc->SetAngle(place.angle);
            disc->setPos(place.pos);
            scene->addItem(disc);
        }
    }
    auto *view = game->findChild<QGraphicsView *>(QStringLiteral("graphicsView"));
    QGraphicsView plainView(&plain);
    plainView.setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    game->show();
    // Both views centre their scene in the viewport, so pixels can only be compared one to one
    // when the viewports have the same size.
    plainView.resize(view->size());
    plainView.show();
    QVERIFY(QTest::qWaitForWindowExposed(game.get()));
    QVERIFY(QTest::qWaitForWindowExposed(&plainView));
    QCOMPARE(plainView.viewport()->size(), view->viewport()->size());
    // A disc takes up its turn at its first paint.
    view->viewport()->grab();
    plainView.viewport()->grab();
    const QImage shown = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = plainView.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.pixel(49, 49), qRgb(255, 0, 0)); // the frame's top left corner, not only the empty colour
    QCOMPARE(shown, expected);
}

QTEST_MAIN(tst_game1)
#include "tst_game1.moc"

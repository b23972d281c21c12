/*
 * Draws the hand picture for chosen sides, fingers and view widths, and checks where the coloured
 * dot lands, which items remain after repeated drawing, and how the window shows, closes and is
 * deleted. The position test calls the static DrawHand with its own scene and view, while the
 * others work through a HandView window. Each test function builds its own objects, so no drawing
 * carries over.
 */
#include "keyboard/fingers.h"
#include "support/keyevents.h"
#include "support/testinit.h"
#include "training/handview.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QtTest>

namespace {
const QString HandPicture = QStringLiteral(":/images/hand3d1s.jpg");

// The cast gives null for items that are not ellipses, so pictures drop out. The scene still owns
// the returned items, and their order is that of items(), topmost first.
QList<QGraphicsEllipseItem *> dots(QGraphicsScene &scene)
{
    QList<QGraphicsEllipseItem *> result;
    for (QGraphicsItem *item : scene.items())
        if (auto *dot = qgraphicsitem_cast<QGraphicsEllipseItem *>(item))
            result.append(dot);
    return result;
}
} // namespace

class tst_HandView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initHarfixTest(); }
    void dotSitsOnTheFingertip_data();
    void dotSitsOnTheFingertip();
    void fingerZeroDrawsNothingAndOthersOutsideTheHandOnlyThePicture();
    void manyMistakesKeepOnlyWhatCanStillBeSeen();
    void showReportsEveryChangeAndCloseOnlyHides();
    void keysAreLeftToThePractiseWindow();
};

void tst_HandView::dotSitsOnTheFingertip_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("finger");
    QTest::addColumn<int>("viewWidth");
    QTest::addColumn<QPoint>("topLeft");

    // At width 199 the left hand mirrors the right: a left x is 181 minus the right x, so 32
    // becomes 149 and 160 becomes 21, while y stays the same.
    QTest::newRow("right index") << 1 << 1 << 199 << QPoint(32, 23);
    QTest::newRow("right middle") << 1 << 2 << 199 << QPoint(82, 24);
    QTest::newRow("right ring") << 1 << 3 << 199 << QPoint(122, 36);
    QTest::newRow("right little") << 1 << 4 << 199 << QPoint(160, 49);
    QTest::newRow("left index") << -1 << 1 << 199 << QPoint(149, 23);
    QTest::newRow("left middle") << -1 << 2 << 199 << QPoint(99, 24);
    QTest::newRow("left ring") << -1 << 3 << 199 << QPoint(59, 36);
    QTest::newRow("left little") << -1 << 4 << 199 << QPoint(21, 49);
    // Every extra pixel of view width moves the right hand's dots three to the left, not the left hand's.
    QTest::newRow("right index, wider view") << 1 << 1 << 201 << QPoint(26, 23);
    QTest::newRow("left index, wider view") << -1 << 1 << 201 << QPoint(149, 23);
    QTest::newRow("side 0 is the right hand") << 0 << 2 << 199 << QPoint(82, 24);
    QTest::newRow("side 2 is the right hand") << 2 << 2 << 199 << QPoint(82, 24);
}

void tst_HandView::dotSitsOnTheFingertip()
{
    QFETCH(int, side);
    QFETCH(int, finger);
    QFETCH(int, viewWidth);
    QFETCH(QPoint, topLeft);

    QGraphicsScene scene;
    QGraphicsView view;
    // The width must be set before drawing, because the right hand's x depends on it: 201 instead
    // of 199 gives 32 - 2 * 3 = 26.
    view.resize(viewWidth, 173);
    HandView::DrawHand(HandPicture, side, finger, &view, &scene);

    const QList<QGraphicsEllipseItem *> found = dots(scene);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first()->rect(), QRectF(topLeft, QSizeF(20, 20)));
    QCOMPARE(found.first()->brush().color(), QColor(FingerColours.at(finger)));
    // DrawHand itself attaches the scene to the view; the test never does so.
    QCOMPARE(view.scene(), &scene);
}

void tst_HandView::fingerZeroDrawsNothingAndOthersOutsideTheHandOnlyThePicture()
{
    HandView window(nullptr, 0, 0, 220, 240);
    window.SLOT_showhandinpop(1, 0);
    QCOMPARE(window.Scene->items().size(), 0);

    window.SLOT_showhandinpop(1, 5);
    QCOMPARE(window.Scene->items().size(), 1);
    QVERIFY(qgraphicsitem_cast<QGraphicsPixmapItem *>(window.Scene->items().first()));

    // The new picture lies on top of the earlier one, which it hides wholly and so replaces.
    window.SLOT_showhandinpop(-1, 3);
    // Had the first picture stayed, the count would be three: two pictures and a dot.
    QCOMPARE(window.Scene->items().size(), 2);
    QCOMPARE(dots(*window.Scene).size(), 1);
}

void tst_HandView::manyMistakesKeepOnlyWhatCanStillBeSeen()
{
    // A wide view puts the right hand's index dot left of the picture, where later pictures do not cover it.
    HandView window(nullptr, 0, 0, 300, 240);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int round = 0; round < 200; ++round) {
        window.SLOT_showhandinpop(1, 1);
        // Round 199 ends on finger 1 + 199 % 4 = 4, so the last dot is the left little finger's.
        // With nothing removed, the 400 calls would leave 800 items.
        window.SLOT_showhandinpop(-1, 1 + round % 4);
    }
    // What is left: the last picture, its dot, and one dot of the right index finger outside the picture.
    QCOMPARE(window.Scene->items().size(), 3);
    const QList<QGraphicsEllipseItem *> left = dots(*window.Scene);
    QCOMPARE(left.size(), 2);
    QVERIFY(left.at(0)->sceneBoundingRect().left() < 0 || left.at(1)->sceneBoundingRect().left() < 0);
}

void tst_HandView::showReportsEveryChangeAndCloseOnlyHides()
{
    // Allocated on the heap because CloseHand() deletes it; guard turns null at that moment, which
    // is how the deletion is seen.
    auto *window = new HandView(nullptr, 10, 20, 220, 240);
    QPointer<HandView> guard(window);
    QCOMPARE(window->geometry(), QRect(10, 20, 220, 240));
    QVERIFY(!window->isVisible());
    // Showing without activation and refusing focus keep keyboard input with the window the user
    // is typing in.
    QVERIFY(window->testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(window->focusPolicy(), Qt::NoFocus);
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));

    QSignalSpy visibility(window, &HandView::handwindowvisiblestate);
    QSignalSpy closed(window, &HandView::IGetDestroyed);
    window->Show(true);
    // A repeated Show(true) leaves the window as it was but still emits, hence three signals from
    // three calls.
    window->Show(true);
    QVERIFY(window->isVisible());
    window->Show(false);
    QVERIFY(!window->isVisible());
    QCOMPARE(visibility.size(), 3);
    QCOMPARE(visibility.at(1).at(0).toBool(), true);
    QCOMPARE(visibility.at(2).at(0).toBool(), false);

    // Closed by the user, the window only hides, and reports itself hidden.
    window->Show(true);
    window->close();
    QCOMPARE(closed.size(), 1);
    QVERIFY(!window->isVisible());
    QVERIFY(guard);
    QCOMPARE(visibility.size(), 5);
    QCOMPARE(visibility.last().at(0).toBool(), false);

    window->moveit(30, 40);
    QCOMPARE(window->pos(), QPoint(30, 40));
    // Deleted, the window reports itself hidden, also after the user had closed it while shown.
    window->CloseHand();
    // The deletion is immediate, without a return to the event loop, so window must not be used
    // from here on. The spies hold their own records and stay readable.
    QVERIFY(!guard);
    QCOMPARE(visibility.size(), 6);
    QCOMPARE(visibility.last().at(0).toBool(), false);
}

void tst_HandView::keysAreLeftToThePractiseWindow()
{
    QWidget parent;
    auto *window = new HandView(&parent, 0, 0, 220, 240);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_J, Qt::NoModifier, 36, 0, 0, QStringLiteral("j"));
    QApplication::sendEvent(window, &press);
    // An event starts out accepted, so false here means the window turned the key down.
    QVERIFY(!press.isAccepted());
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_J, Qt::NoModifier, 36, 0, 0, QStringLiteral("j"));
    QApplication::sendEvent(window, &release);
    QVERIFY(!release.isAccepted());
}

QTEST_MAIN(tst_HandView)
#include "tst_handview.moc"

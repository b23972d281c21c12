#include "app/harfixmain.h"
#include "games/game1.h"
#include "games/gameselectionwindow.h"
#include "games/gamespacewindow.h"
#include "keyboard/keyboardmap.h"
#include "support/modalresponder.h"
#include "support/testinit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

class tst_GameSelectionWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void isAFramelessBubbleWithTwoGameButtons();
    void maskLetsOnlyTheBubbleAndItsStemReceiveClicks();
    void dragsOnlyWithTheLeftButton_data();
    void dragsOnlyWithTheLeftButton();
    void closedPickerBringsThePopupBackAndShowsTheStartMenu();
    void startedGameRunsModallyAndIsDeletedAfter_data();
    void startedGameRunsModallyAndIsDeletedAfter();
    void popupClosedWhileItsGameRunsGoesAfterTheGame();
    void closeGivesOneAndEscapeGivesZero_data();
    void closeGivesOneAndEscapeGivesZero();
    void gamesButtonOpensThePopupBelowIt_data();
    void gamesButtonOpensThePopupBelowIt();

private:
    static QPushButton *button(GameSelectionWindow *popup, const QString &toolTip);
    static KeyBoardMap *shownPicker();
    static void sendMouse(
        QWidget *w, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons);
};

void tst_GameSelectionWindow::initTestCase()
{
    initHarfixTest();
}

void tst_GameSelectionWindow::cleanup()
{
    // Pickers and popups are top-level windows without owner; each test starts without any. A popup takes its
    // picker along.
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<KeyBoardMap *>(w) || qobject_cast<GameSelectionWindow *>(w) || qobject_cast<HarfixMain *>(w))
            windows << w;
    }
    for (const QPointer<QWidget> &w : qAsConst(windows))
        delete w.data();
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

QPushButton *tst_GameSelectionWindow::button(GameSelectionWindow *popup, const QString &toolTip)
{
    const QList<QPushButton *> buttons = popup->findChildren<QPushButton *>();
    for (QPushButton *b : buttons) {
        if (b->toolTip() == toolTip)
            return b;
    }
    return nullptr;
}

KeyBoardMap *tst_GameSelectionWindow::shownPicker()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (auto *picker = qobject_cast<KeyBoardMap *>(w); picker && picker->isVisible())
            return picker;
    }
    return nullptr;
}

void tst_GameSelectionWindow::sendMouse(
    QWidget *w, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, w->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void tst_GameSelectionWindow::isAFramelessBubbleWithTwoGameButtons()
{
    GameSelectionWindow popup(300, 120, nullptr);
    QCOMPARE(popup.size(), QSize(508, 204));
    QCOMPARE(popup.pos(), QPoint(300, 120));
    QCOMPARE(popup.windowFlags() & ~Qt::Dialog, Qt::FramelessWindowHint);

    auto *close = popup.findChild<QPushButton *>(QStringLiteral("CloseBtn"));
    QVERIFY(close);
    QCOMPARE(close->geometry(), QRect(20, 50, 32, 32));
    QCOMPARE(close->text(), QStringLiteral("X"));
    QVERIFY(popup.findChild<QLabel *>());
    QCOMPARE(popup.findChild<QLabel *>()->text(), QStringLiteral("Select a typing game"));
    QCOMPARE(button(&popup, QStringLiteral("Falling keys game"))->geometry(), QRect(180, 60, 124, 124));
    QPushButton *space = button(&popup, QStringLiteral("Keys in space game"));
    QCOMPARE(space->geometry(), QRect(320, 60, 124, 124));
    QVERIFY(!popup.isVisible());

    // The buttons show their game pictures over the gradient: the space picture is dark where the gradient is pink.
    const QImage drawn = space->grab().toImage();
    QVERIFY2(qGray(drawn.pixel(62, 110)) < 90, "the space game's picture is not drawn");
}

void tst_GameSelectionWindow::maskLetsOnlyTheBubbleAndItsStemReceiveClicks()
{
    GameSelectionWindow popup(0, 0, nullptr);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    popup.repaint();
    const QRegion mask = popup.mask();
    QVERIFY(mask.contains(QPoint(254, 100))); // the body of the bubble
    QVERIFY(mask.contains(QPoint(254, 20))); // the stem
    QVERIFY(!mask.contains(QPoint(240, 20))); // beside the stem
    QVERIFY(!mask.contains(QPoint(3, 32))); // the rounded top-left corner
    QVERIFY(!mask.contains(QPoint(504, 192))); // the rounded bottom-right corner
    QVERIFY(!mask.contains(QPoint(254, 200))); // below the bubble
}

void tst_GameSelectionWindow::dragsOnlyWithTheLeftButton_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("moved");
    QTest::newRow("left") << int(Qt::LeftButton) << QPoint(40, -25);
    QTest::newRow("right") << int(Qt::RightButton) << QPoint(0, 0);
    QTest::newRow("no button held") << int(Qt::NoButton) << QPoint(0, 0);
}

void tst_GameSelectionWindow::dragsOnlyWithTheLeftButton()
{
    QFETCH(int, button);
    QFETCH(QPoint, moved);
    const auto b = Qt::MouseButton(button);
    GameSelectionWindow popup(200, 200, nullptr);
    const QPoint start(450, 300);
    if (b != Qt::NoButton)
        sendMouse(&popup, QEvent::MouseButtonPress, start, b, b);
    sendMouse(&popup, QEvent::MouseMove, start + QPoint(10, -5), Qt::NoButton, b);
    sendMouse(&popup, QEvent::MouseMove, start + QPoint(40, -25), Qt::NoButton, b);
    if (b != Qt::NoButton)
        sendMouse(&popup, QEvent::MouseButtonRelease, start + QPoint(40, -25), b, Qt::NoButton);
    QCOMPARE(popup.pos(), QPoint(200, 200) + moved);

    // After the release a move with no button held leaves it where it is.
    sendMouse(&popup, QEvent::MouseMove, start + QPoint(90, 90), Qt::NoButton, Qt::NoButton);
    QCOMPARE(popup.pos(), QPoint(200, 200) + moved);
}

void tst_GameSelectionWindow::closedPickerBringsThePopupBackAndShowsTheStartMenu()
{
    auto *popup = new GameSelectionWindow(100, 100, nullptr);
    QSignalSpy startMenu(popup, &GameSelectionWindow::showHarfixmain);
    popup->show();
    popup->move(130, 90);

    button(popup, QStringLiteral("Falling keys game"))->click();
    QVERIFY(!popup->isVisible());
    QPointer<KeyBoardMap> picker = shownPicker();
    QVERIFY(picker);
    QCOMPARE(picker->GameType(), 1);

    picker->close();
    QCOMPARE(startMenu.count(), 1);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->pos(), QPoint(130, 90));

    // The same picker comes back for the next choice, now for the other game.
    button(popup, QStringLiteral("Keys in space game"))->click();
    QCOMPARE(shownPicker(), picker.data());
    QCOMPARE(picker->GameType(), 2);
    QCOMPARE(popup->result(), 0);
}

void tst_GameSelectionWindow::startedGameRunsModallyAndIsDeletedAfter_data()
{
    QTest::addColumn<int>("gameType");
    QTest::newRow("falling keys") << 1;
    QTest::newRow("keys in space") << 2;
}

void tst_GameSelectionWindow::startedGameRunsModallyAndIsDeletedAfter()
{
    QFETCH(int, gameType);
    ModalResponder responder;
    QPointer<GameSelectionWindow> popup = new GameSelectionWindow(100, 100, nullptr);
    QSignalSpy finished(popup.data(), &QDialog::finished);
    QSignalSpy startMenu(popup.data(), &GameSelectionWindow::showHarfixmain);
    popup->show();
    button(popup, gameType == 1 ? QStringLiteral("Falling keys game") : QStringLiteral("Keys in space game"))->click();
    QPointer<KeyBoardMap> picker = shownPicker();
    QVERIFY(picker);

    QPointer<QDialog> game;
    bool pickerGoneWhileGameRan = false;
    QString gameClass;
    responder.handleNext([&](QDialog *dialog) {
        game = dialog;
        gameClass = QString::fromLatin1(dialog->metaObject()->className());
        pickerGoneWhileGameRan = picker.isNull();
        dialog->close();
    });
    // Start on the picker itself: the hand-over runs inside the picker's own button handler.
    picker->SelectedKeyList = QStringList({ "ش", "س" });
    QTest::mouseClick(picker->findChild<QPushButton *>(QStringLiteral("StartButton")), Qt::LeftButton);
    QVERIFY(!picker.isNull() && !picker->isVisible());

    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(gameClass, QString::fromLatin1(gameType == 1 ? "game1" : "GamespaceWindow"));
    QVERIFY(pickerGoneWhileGameRan);
    // Deleted after its run: game1's close gives 1, the space game's 0, and the popup expects exactly that.
    QVERIFY(game.isNull());
    QCOMPARE(finished.at(0).at(0).toInt(), 1);
    QCOMPARE(startMenu.count(), 0);
    // Closed after its game, the popup is deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(popup.isNull());
}

void tst_GameSelectionWindow::popupClosedWhileItsGameRunsGoesAfterTheGame()
{
    ModalResponder responder;
    QPointer<GameSelectionWindow> popup = new GameSelectionWindow(100, 100, nullptr);
    popup->show();
    popup->onclick_button2();
    QPointer<KeyBoardMap> picker = shownPicker();
    QVERIFY(picker);
    bool keptWhileTheGameRan = false;
    responder.handleNext([&](QDialog *game) {
        // Closed, and the deletions due in the game's loop made there: the game's run is still inside the popup.
        popup->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        keptWhileTheGameRan = !popup.isNull();
        game->close();
    });
    picker->SelectedKeyList = QStringList({ "ش" });
    QTest::mouseClick(picker->findChild<QPushButton *>(QStringLiteral("StartButton")), Qt::LeftButton);
    QTRY_VERIFY(responder.pending() == 0 && responder.count() == 1);
    QVERIFY(keptWhileTheGameRan);
    QTRY_VERIFY(popup.isNull());
}

void tst_GameSelectionWindow::closeGivesOneAndEscapeGivesZero_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("close button") << false;
    QTest::newRow("Escape") << true;
}

void tst_GameSelectionWindow::closeGivesOneAndEscapeGivesZero()
{
    QFETCH(bool, escape);
    QPointer<GameSelectionWindow> popup = new GameSelectionWindow(0, 0, nullptr);
    QSignalSpy finished(popup.data(), &QDialog::finished);
    QSignalSpy startMenu(popup.data(), &GameSelectionWindow::showHarfixmain);
    popup->show();
    // A picker that was opened and closed again, with keys chosen on it.
    popup->onclick_button1();
    QPointer<KeyBoardMap> picker = shownPicker();
    QVERIFY(picker);
    picker->close();
    QVERIFY(popup->isVisible());

    if (escape)
        QTest::keyClick(popup, Qt::Key_Escape);
    else
        popup->findChild<QPushButton *>(QStringLiteral("CloseBtn"))->click();
    QVERIFY(!popup->isVisible());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), escape ? 0 : 1);
    QCOMPARE(startMenu.count(), 1);
    // Closed either way, the popup is deleted together with its picker.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(popup.isNull());
    QVERIFY(picker.isNull());
}

void tst_GameSelectionWindow::gamesButtonOpensThePopupBelowIt_data()
{
    QTest::addColumn<bool>("rightToLeft");
    // The menu's left edge: in the corner (where the program opens it), a little in, and at the screen's right edge.
    QTest::addColumn<int>("menuX");
    const int rightEdge = QGuiApplication::primaryScreen()->availableGeometry().right() + 1 - 656;
    QTest::newRow("left to right, in the corner") << false << 0;
    QTest::newRow("left to right, moved") << false << 40;
    QTest::newRow("left to right, at the right edge") << false << rightEdge;
    QTest::newRow("right to left, in the corner") << true << 0;
    QTest::newRow("right to left, moved") << true << 40;
    QTest::newRow("right to left, at the right edge") << true << rightEdge;
}

void tst_GameSelectionWindow::gamesButtonOpensThePopupBelowIt()
{
    QFETCH(bool, rightToLeft);
    QFETCH(int, menuX);
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    auto *menu = new HarfixMain(nullptr);
    menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    menu->move(menuX, 30);
    QTRY_COMPARE(menu->pos(), QPoint(menuX, 30));
    auto *games = menu->findChild<QPushButton *>(QStringLiteral("games"));
    auto *lessons = menu->findChild<QPushButton *>(QStringLiteral("lessons"));
    QCOMPARE(games->x() < lessons->x(), rightToLeft);

    games->click();
    GameSelectionWindow *popup = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *p = qobject_cast<GameSelectionWindow *>(w))
            popup = p;
    }
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    QVERIFY(menu->isVisible());

    // The popup lies wholly on the screen, just below the menu; where the formula puts it there, it is there.
    const QRect screen = menu->screen()->availableGeometry();
    QVERIFY(screen.contains(popup->frameGeometry()));
    QCOMPARE(popup->y(), 30 + menu->height() - 22);
    const QPoint formula(menuX + games->x() - 163, 30 + menu->height() - 22);
    if (screen.contains(QRect(formula, popup->size())))
        QCOMPARE(popup->pos(), formula);

    // Its stem, as the window's shape has it, rises from the bubble and ends under the Games button.
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    popup->repaint();
    const QRect tip = (popup->mask() & QRect(0, 15, popup->width(), 1)).boundingRect().translated(popup->pos());
    QCOMPARE(tip.width(), 10);
    QVERIFY(!(popup->mask() & QRect(0, 14, popup->width(), 1)).boundingRect().isValid());
    const int gamesLeft = games->mapToGlobal(QPoint(0, 0)).x();
    QVERIFY2(tip.left() >= gamesLeft && tip.right() < gamesLeft + games->width(),
        qPrintable(QStringLiteral("stem at %1 to %2, Games button at %3 to %4")
                       .arg(tip.left())
                       .arg(tip.right())
                       .arg(gamesLeft)
                       .arg(gamesLeft + games->width() - 1)));
    QVERIFY(popup->mask().contains(QPoint(popup->StemCentre(), 29)));
    QVERIFY(popup->mask().contains(QPoint(popup->StemCentre(), 31)));

    // The popup tells the menu to show itself when the key picker is closed without a start.
    menu->hide();
    popup->ReturnFrKbMap(false, QStringList(), 1);
    QVERIFY(menu->isVisible());
}

QTEST_MAIN(tst_GameSelectionWindow)
#include "tst_gameselectionwindow.moc"

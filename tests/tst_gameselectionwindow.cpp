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
    void popupPointsAtTheGamesButtonAtEveryScreenEdge_data();
    void popupPointsAtTheGamesButtonAtEveryScreenEdge();
    void popupWithoutRoomEitherWayStaysOnTheScreen();

private:
    static QPushButton *button(GameSelectionWindow *popup, const QString &toolTip);
    static KeyBoardMap *shownPicker();
    static GameSelectionWindow *openedPopup();
    // A start menu shown at that position, in a left-to-right or right-to-left interface; null if it is not there.
    static HarfixMain *menuAt(bool rightToLeft, const QPoint &position);
    // Checks the popup's shape against the Games button: its stem ends in a tip 10 pixels wide at the far end from
    // the bubble, on the visible part of the button and joined to the bubble; returns the tip's row on the screen.
    static int checkStem(GameSelectionWindow *popup, const QRect &visibleButton);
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

// The buttons are told apart by their English tool tips. Without a match the result is null.
QPushButton *tst_GameSelectionWindow::button(GameSelectionWindow *popup, const QString &toolTip)
{
    const QList<QPushButton *> buttons = popup->findChildren<QPushButton *>();
    for (QPushButton *b : buttons) {
        if (b->toolTip() == toolTip)
            return b;
    }
    return nullptr;
}

// Looks at visible pickers only, because a closed one is hidden and kept for the next choice. Null
// means that none is on screen.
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
    // The local position is worked out anew for each event, since the popup moves during a drag
    // and the same global point then lies elsewhere inside it.
    QMouseEvent event(type, w->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void tst_GameSelectionWindow::isAFramelessBubbleWithTwoGameButtons()
{
    GameSelectionWindow popup(300, 120, nullptr);
    QCOMPARE(popup.size(), QSize(508, 204));
    QCOMPARE(popup.pos(), QPoint(300, 120));
    // The Qt::Dialog bits come from QDialog and are masked out, so the comparison fails on any
    // further window flag, such as a title bar or stay-on-top hint.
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
    // repaint() paints at once and not at some later event, so the mask is read after a complete
    // paint. The popup is 508 wide, which puts the stem's x of 254 in the middle.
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
    // Moves without a press and without a held button, as when the mouse merely passes over the
    // popup.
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
    // Both moves are measured from the press at 450,300, so the popup ends at 200 + 40 and 200 -
    // 25, that is 240,175. Adding up the two offsets would wrongly give 250,170.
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
    // Moved away from the place given to the constructor, so that the check below tells the last
    // position from the first one.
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
    // The popup has been hidden and shown but not finished: its result is still 0 and it can go on
    // to another choice.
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
    HarfixMain *menu = menuAt(rightToLeft, QPoint(menuX, 30));
    QVERIFY(menu);
    auto *games = menu->findChild<QPushButton *>(QStringLiteral("games"));
    auto *lessons = menu->findChild<QPushButton *>(QStringLiteral("lessons"));
    QCOMPARE(games->x() < lessons->x(), rightToLeft);

    games->click();
    GameSelectionWindow *popup = openedPopup();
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

GameSelectionWindow *tst_GameSelectionWindow::openedPopup()
{
    GameSelectionWindow *popup = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *p = qobject_cast<GameSelectionWindow *>(w))
            popup = p;
    }
    return popup;
}

HarfixMain *tst_GameSelectionWindow::menuAt(bool rightToLeft, const QPoint &position)
{
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    auto *menu = new HarfixMain(nullptr);
    menu->show();
    if (!QTest::qWaitForWindowExposed(menu))
        return nullptr;
    menu->move(position);
    return QTest::qWaitFor([&] { return menu->pos() == position; }) ? menu : nullptr;
}

int tst_GameSelectionWindow::checkStem(GameSelectionWindow *popup, const QRect &visibleButton)
{
    popup->repaint();
    const QRegion mask = popup->mask();
    const bool down = popup->StemPointsDown();
    const int tipRow = down ? popup->height() - 16 : 15;
    const int beyond = down ? tipRow + 1 : tipRow - 1;
    const QRect tip = (mask & QRect(0, tipRow, popup->width(), 1)).boundingRect();
    [&] {
        QCOMPARE(tip.width(), 10);
        QVERIFY(!(mask & QRect(0, beyond, popup->width(), 1)).boundingRect().isValid());
        const QRect onScreen = tip.translated(popup->pos());
        QVERIFY2(onScreen.left() >= visibleButton.left() && onScreen.right() <= visibleButton.right(),
            qPrintable(QStringLiteral("stem at %1 to %2, visible Games button at %3 to %4")
                           .arg(onScreen.left())
                           .arg(onScreen.right())
                           .arg(visibleButton.left())
                           .arg(visibleButton.right())));
        // From the tip to the bubble's middle the stem and the bubble are one.
        for (int y = tipRow; y != popup->height() / 2; y += down ? -1 : 1)
            QVERIFY2(mask.contains(QPoint(tip.center().x(), y)), qPrintable(QString::number(y)));
    }();
    return popup->y() + tipRow;
}

void tst_GameSelectionWindow::popupPointsAtTheGamesButtonAtEveryScreenEdge_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QPoint>("menuPosition");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int left = screen.left();
    const int right = screen.right() + 1 - 656;
    const int middleX = (left + right) / 2;
    const int top = screen.top();
    const int bottom = screen.bottom() + 1 - 114;
    const int middleY = (top + bottom) / 2;
    const struct
    {
        const char *name;
        QPoint at;
    } places[] = {
        { "top-left corner", { left, top } },
        { "top edge", { middleX, top } },
        { "top-right corner", { right, top } },
        { "left edge", { left, middleY } },
        { "right edge", { right, middleY } },
        { "bottom-left corner", { left, bottom } },
        { "bottom edge", { middleX, bottom } },
        { "bottom-right corner", { right, bottom } },
        // Partly off the screen: the Games button of one direction or the other is cut.
        { "bottom, over the right edge", { right + 56, bottom } },
        { "bottom, over the left edge", { left - 60, bottom } },
        { "top, over the right edge", { right + 56, top } },
        { "top, over the left edge", { left - 60, top } },
    };
    for (bool rightToLeft : { false, true }) {
        for (const auto &place : places) {
            QTest::addRow("%s, %s", rightToLeft ? "right to left" : "left to right", place.name)
                << rightToLeft << place.at;
        }
    }
}

void tst_GameSelectionWindow::popupPointsAtTheGamesButtonAtEveryScreenEdge()
{
    QFETCH(bool, rightToLeft);
    QFETCH(QPoint, menuPosition);
    HarfixMain *menu = menuAt(rightToLeft, menuPosition);
    QVERIFY(menu);
    auto *games = menu->findChild<QPushButton *>(QStringLiteral("games"));
    games->click();
    GameSelectionWindow *popup = openedPopup();
    QVERIFY(popup);
    QVERIFY(QTest::qWaitForWindowExposed(popup));

    const QRect screen = menu->screen()->availableGeometry();
    QVERIFY(screen.contains(popup->frameGeometry()));
    const QRect menuArea = menu->frameGeometry();
    const QPoint formula = menu->GamesPopupPosition();
    const bool roomBelow = formula.y() + popup->height() <= screen.bottom() + 1;
    QCOMPARE(popup->StemPointsDown(), !roomBelow);
    if (roomBelow)
        QCOMPARE(popup->y(), formula.y());
    else
        QVERIFY(popup->y() + popup->height() <= menuArea.top() + 22);

    const QRect button = QRect(games->mapToGlobal(QPoint(0, 0)), games->size()) & screen;
    const int tipRow = checkStem(popup, button);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(tipRow >= menuArea.top() && tipRow <= menuArea.bottom(), qPrintable(QString::number(tipRow)));
    // Of the menu the popup covers only what its stem covers.
    const QRect covered = (popup->mask().translated(popup->pos()) & menuArea).boundingRect();
    QVERIFY2(covered.width() <= 10 && covered.height() <= 22,
        qPrintable(
            QStringLiteral("the popup covers %1 x %2 pixels of the menu").arg(covered.width()).arg(covered.height())));

    // Mirrored, the contents stay inside the bubble.
    for (QWidget *child : popup->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(popup->mask().contains(child->geometry().center()), qPrintable(child->toolTip()));
}

void tst_GameSelectionWindow::popupWithoutRoomEitherWayStaysOnTheScreen()
{
    // An area too short for the popup both below and above the menu: the popup takes the side with more room.
    const QRect area(0, 0, 800, 300);
    const QRect menu(100, 110, 656, 114);
    const QRect gamesButton(menu.right() + 1 - 138, menu.top(), 138, 92);
    GameSelectionWindow popup(gamesButton.left() - 163, menu.bottom() + 1 - 22, nullptr);
    popup.KeepOnScreen(area, menu, gamesButton);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QVERIFY(area.contains(popup.frameGeometry()));
    QVERIFY(popup.StemPointsDown());
    checkStem(&popup, gamesButton);
}

QTEST_MAIN(tst_GameSelectionWindow)
#include "tst_gameselectionwindow.moc"

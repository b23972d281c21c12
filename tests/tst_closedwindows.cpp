/*
 * Opens and closes the program's windows through the start menu and checks which of them survive.
 * Each test gets a new menu and modal responder from init(), and cleanup() destroys whatever is
 * left. The gesture functions find windows by type among the top-level widgets, and settle()
 * carries out queued deletions before anything is counted. One test repeats a gesture chosen by
 * its data row and compares widget totals; the others cover a second click on Games and a game
 * that outlives its lesson window.
 */
#include "app/harfixmain.h"
#include "app/translate.h"
#include "games/gameselectionwindow.h"
#include "games/gamespacewindow.h"
#include "keyboard/keyboardmap.h"
#include "keyboard/scancode.h"
#include "storage/globals.h"
#include "support/databases.h"
#include "support/keyevents.h"
#include "support/modalresponder.h"
#include "support/storm.h"
#include "support/testinit.h"
#include "training/handview.h"
#include "training/lessons.h"
#include "training/practising.h"

#include <QApplication>
#include <QDialog>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

// A program that runs all day opens and closes the same windows again and again: each gesture, repeated, leaves
// as many live widgets and top-level windows after every cycle as after its first one.
class tst_ClosedWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void repeatedGesturesLeaveNothingBehind_data();
    void repeatedGesturesLeaveNothingBehind();
    void gamesWhileAPopupIsOpenBringsItToTheFront_data();
    void gamesWhileAPopupIsOpenBringsItToTheFront();
    void aLessonsGameRunsOnAfterItsLessonWindowHasClosed();

private:
    // The values travel through the test data table as int, which needs no metatype registration,
    // and makeGesture() turns them back into calls.
    enum Gesture { Training, GamesPopupClosed, PickerClosedThenPopup, LessonGame, FallingGame, SpaceGame };
    void makeGesture(int gesture);
    void training();
    void gamesPopupClosed();
    void pickerClosedThenPopupClosed();
    void lessonGame();
    void gameFromThePopup(const char *gameButtonSlot);

    QTemporaryDir folder;
    // The menu deletes itself on close, and a QPointer then turns null, so cleanup() can delete it
    // without knowing whether that has happened.
    QPointer<HarfixMain> menu;
    // Stays set across the cycles of lessonGame() and turns null when the lesson window is
    // destroyed.
    QPointer<Lessons> lessons;
    std::unique_ptr<ModalResponder> responder;
};

namespace {
// How long a game is left running before it is closed, in milliseconds.
constexpr int GameRunMs = 100;

// Collects the parentless windows of one type, hidden ones included. That is why its size shows a
// second popup even when only one can be seen. The list is a snapshot, so a caller may delete the
// windows while looping over it.
template <class Window> QList<Window *> windowsOf()
{
    QList<Window *> found;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(top); window && !top->parentWidget())
            found << window;
    }
    return found;
}

// Gives the first visible window of the type, or null if there is none. It does not tell whether
// there are several; tests that care compare the size of windowsOf().
template <class Window> Window *shown()
{
    for (Window *window : windowsOf<Window>()) {
        if (window->isVisible())
            return window;
    }
    return nullptr;
}

// Looks the button up by object name, so the names used here must match those the windows give
// their buttons. The result is null when no child has the name.
QPushButton *button(QWidget *window, const char *name)
{
    return window->findChild<QPushButton *>(QLatin1String(name));
}

// The deletions that closing queued, as the event loop makes them.
void settle()
{
    // Pending events go first, as their handlers may queue more deletions. processEvents() does
    // not deliver deferred deletes when called outside an event loop, so these are sent
    // explicitly, for all objects.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

void tst_ClosedWindows::initTestCase()
{
    initHarfixTest();
    quietPlatformWarnings();
    translate::LoadTranslations(QStringLiteral(":/tr/lang/"));
    translate::setLanguage(QStringLiteral("AR_en_US"));
    // The user database is placed in the temporary folder before any window is built, so the
    // windows work on that copy and its user. A failure here makes Qt Test skip the tests.
    UsersDbPath = folder.filePath(QStringLiteral("Users.dB"));
    QVERIFY(createUsersDatabase(UsersDbPath));
    CurrentUserName = QStringLiteral("user1");
}

void tst_ClosedWindows::init()
{
    responder = std::make_unique<ModalResponder>();
    menu = new HarfixMain(nullptr);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The global is pointed at this test's own menu before the menu is shown, since the previous
    // test's menu has been deleted.
    StartMenuWindow = menu.data();
    menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
}

void tst_ClosedWindows::cleanup()
{
    // Either pointer may already be null, and deleting null does nothing.
    delete lessons.data();
    delete menu.data();
    // A popup that a test left open takes its picker along.
    for (GameSelectionWindow *popup : windowsOf<GameSelectionWindow>())
        delete popup;
    settle();
    // A handler still pending means that a dialog the test expected never appeared.
    QCOMPARE(responder->pending(), 0);
    responder.reset();
}

void tst_ClosedWindows::training()
{
    button(menu, "training")->click();
    auto *window = shown<practising>();
    QVERIFY(window);
    // A mistake shows the finger window, which the user closes before the practice window.
    button(window, "start_Btn_")->click();
    // Q has to be a wrong key at this point of the exercise, as the next check needs the window
    // that a mistake opens.
    tapKey(window, ScanCode::Q);
    QVERIFY(window->FingerWindow && window->FingerWindow->isVisible());
    window->FingerWindow->close();
    window->close();
    QVERIFY(menu->isVisible());
}

// click() runs the connected slots before it returns, so the popup can be looked up at once
// without waiting.
void tst_ClosedWindows::gamesPopupClosed()
{
    button(menu, "games")->click();
    auto *popup = shown<GameSelectionWindow>();
    QVERIFY(popup);
    button(popup, "CloseBtn")->click();
}

void tst_ClosedWindows::pickerClosedThenPopupClosed()
{
    button(menu, "games")->click();
    auto *popup = shown<GameSelectionWindow>();
    QVERIFY(popup);
    popup->onclick_button2();
    auto *picker = shown<KeyBoardMap>();
    QVERIFY(picker);
    picker->close();
    // Closing the picker without a start has to bring the popup back; Escape is then sent to the
    // popup itself.
    QVERIFY(popup->isVisible());
    QTest::keyClick(popup, Qt::Key_Escape);
}

void tst_ClosedWindows::lessonGame()
{
    // One lesson window for every cycle, as a pupil plays its game again and again.
    if (!lessons) {
        button(menu, "lessons")->click();
        // Only the first cycle gets here. The window stays open afterwards and is thus part of the
        // totals that later cycles are compared with.
        lessons = LessonsWindow.data();
        QVERIFY(lessons);
    }
    button(lessons, "pushButton_4")->click();
    QWidget *game = shown<GamespaceWindow>();
    QVERIFY(game);
    // qWait() keeps the event loop running, so the game's timers fire before it is closed.
    QTest::qWait(GameRunMs);
    game->close();
}

// Plays one whole round: Games opens the popup, the named slot opens the key picker, a key is
// chosen, and Start runs the game until the handler closes it. Passing the slot by name lets both
// game types share these steps.
void tst_ClosedWindows::gameFromThePopup(const char *gameButtonSlot)
{
    button(menu, "games")->click();
    QPointer<GameSelectionWindow> popup = shown<GameSelectionWindow>();
    QVERIFY(popup);
    QMetaObject::invokeMethod(popup, gameButtonSlot);
    auto *picker = shown<KeyBoardMap>();
    QVERIFY(picker);
    QTest::mouseClick(button(picker, "PushButton_R3_2"), Qt::LeftButton);
    // Registered before Start is clicked, because the game opens as a modal dialog. The timer has
    // the game as its context, so it does not fire if the game is gone by then.
    responder->handleNext([](QDialog *game) { QTimer::singleShot(GameRunMs, game, [game] { game->close(); }); });
    // The responder lives through all cycles of a row, so its count is compared with the value
    // before Start and not with 1.
    const int before = responder->count();
    button(picker, "StartButton")->click();
    QTRY_VERIFY(responder->count() == before + 1 && responder->pending() == 0);
    // The popup closes once its game is over.
    QTRY_VERIFY(!popup || !popup->isVisible());
}

void tst_ClosedWindows::makeGesture(int gesture)
{
    switch (gesture) {
    case Training:
        return training();
    case GamesPopupClosed:
        return gamesPopupClosed();
    case PickerClosedThenPopup:
        return pickerClosedThenPopupClosed();
    case LessonGame:
        return lessonGame();
    case FallingGame:
        return gameFromThePopup("onclick_button1");
    case SpaceGame:
        return gameFromThePopup("onclick_button2");
    }
}

void tst_ClosedWindows::repeatedGesturesLeaveNothingBehind_data()
{
    QTest::addColumn<int>("gesture");
    QTest::newRow("Training opened and closed") << int(Training);
    QTest::newRow("Games clicked and the popup closed") << int(GamesPopupClosed);
    QTest::newRow("key picker closed, then the popup with Escape") << int(PickerClosedThenPopup);
    QTest::newRow("the lesson window's game opened and closed") << int(LessonGame);
    QTest::newRow("falling-keys game from the popup") << int(FallingGame);
    QTest::newRow("space game from the popup") << int(SpaceGame);
}

void tst_ClosedWindows::repeatedGesturesLeaveNothingBehind()
{
    QFETCH(int, gesture);
    constexpr int Cycles = 4;
    int widgets = 0;
    int windows = 0;
    for (int cycle = 1; cycle <= Cycles; ++cycle) {
        makeGesture(gesture);
        // A failed check inside a gesture returns from that function only. Without this test the
        // loop would go on with windows in an unknown state.
        if (QTest::currentTestFailed())
            return;
        settle();
        QVERIFY(menu);
        // The first cycle may leave objects that are meant to stay, such as the lesson window, so
        // its totals are the baseline. If a cycle then left one widget behind, the second would
        // count one more than the baseline and fail.
        if (cycle == 1) {
            widgets = QApplication::allWidgets().size();
            windows = QApplication::topLevelWidgets().size();
            continue;
        }
        QCOMPARE(QApplication::allWidgets().size(), widgets);
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    }
}

void tst_ClosedWindows::gamesWhileAPopupIsOpenBringsItToTheFront_data()
{
    QTest::addColumn<bool>("choosingKeys");
    QTest::newRow("popup shown") << false;
    QTest::newRow("its key picker shown") << true;
}

void tst_ClosedWindows::gamesWhileAPopupIsOpenBringsItToTheFront()
{
    QFETCH(bool, choosingKeys);
    button(menu, "games")->click();
    QPointer<GameSelectionWindow> popup = shown<GameSelectionWindow>();
    QVERIFY(popup);
    if (choosingKeys)
        popup->onclick_button1();
    QPointer<KeyBoardMap> picker = shown<KeyBoardMap>();
    // The picker pointer is null in the row that opens no picker, so this checks both rows.
    QCOMPARE(bool(picker), choosingKeys);

    button(menu, "games")->click();
    // Hidden popups count too, so a second one made behind the picker would give 2 here.
    QCOMPARE(windowsOf<GameSelectionWindow>().size(), 1);
    QCOMPARE(popup->isVisible(), !choosingKeys);
    // Activation arrives from the window system some time after the click, so it is polled.
    QTRY_COMPARE(QApplication::activeWindow(), choosingKeys ? static_cast<QWidget *>(picker) : popup.data());

    // The start menu that brought it forward is told when the picker is closed without a start, once.
    if (choosingKeys) {
        QSignalSpy shownAgain(popup.data(), &GameSelectionWindow::showHarfixmain);
        // Hiding the menu first makes the later visibility check meaningful: it can only pass if
        // closing the picker showed the menu again.
        menu->hide();
        picker->close();
        QCOMPARE(shownAgain.count(), 1);
        QVERIFY(menu->isVisible());
        QVERIFY(popup->isVisible());
    }

    // Once it is closed, Games makes a new popup.
    popup->close();
    settle();
    // A QPointer turns null on destruction, not on hiding, so these lines prove that both the
    // popup and its picker were deleted.
    QVERIFY(!popup);
    QVERIFY(!picker);
    button(menu, "games")->click();
    QCOMPARE(windowsOf<GameSelectionWindow>().size(), 1);
    QVERIFY(shown<GameSelectionWindow>());
}

void tst_ClosedWindows::aLessonsGameRunsOnAfterItsLessonWindowHasClosed()
{
    button(menu, "lessons")->click();
    lessons = LessonsWindow.data();
    QVERIFY(lessons);
    button(lessons, "pushButton_4")->click();
    QPointer<GamespaceWindow> game = shown<GamespaceWindow>();
    QVERIFY(game);
    lessons->close();
    settle();
    // The lesson window must be destroyed and not just hidden, or the rest would not show that the
    // game can do without it.
    QVERIFY(!lessons);
    QVERIFY(menu->isVisible());

    // Its scene goes on moving and its keys are still read.
    auto *view = game->findChild<QGraphicsView *>();
    QVERIFY(view);
    QGraphicsItem *ball = nullptr;
    // The moving item is recognised by the tag stored under data key 0. If several carried it, the
    // last one in the list would be used.
    for (QGraphicsItem *item : view->scene()->items()) {
        if (item->data(0).toString() == QLatin1String("spirit"))
            ball = item;
    }
    QVERIFY(ball);
    const QPointF from = ball->pos();
    // Polls while events are processed, so the scene's timer gets the chance to move the item.
    QTRY_VERIFY(ball->pos() != from);
    tapKey(game, ScanCode::Q);
    QVERIFY(game->isVisible());

    game->close();
    settle();
    // The game must also delete itself on close, now that no lesson window exists to do it.
    QVERIFY(!game);
}

QTEST_MAIN(tst_ClosedWindows)
#include "tst_closedwindows.moc"

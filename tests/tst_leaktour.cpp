#include "app/harfixmain.h"
#include "app/login.h"
#include "app/translate.h"
#include "games/gameselectionwindow.h"
#include "games/gamespacewindow.h"
#include "harfixconfig.h"
#include "keyboard/keyboardmap.h"
#include "keyboard/scancode.h"
#include "storage/dbstuff.h"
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
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace {
constexpr int GameRunMs = 600;

QList<QWidget *> windowsOf(const char *className)
{
    QList<QWidget *> found;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *top : tops) {
        // Windows owned by another (the games' hidden key pickers) are not among them.
        if (top->inherits(className) && !top->parentWidget())
            found << top;
    }
    return found;
}

QWidget *shownWindowOf(const char *className)
{
    const QList<QWidget *> found = windowsOf(className);
    const auto shown = std::find_if(found.begin(), found.end(), [](QWidget *w) { return w->isVisible(); });
    return shown == found.end() ? nullptr : *shown;
}

QPushButton *button(QWidget *window, const char *name)
{
    return window->findChild<QPushButton *>(QLatin1String(name));
}
} // namespace

// One whole visit of the program in one process, as a user makes it: a login, a practice run, a lesson with the
// space game it starts, the game popup opened and closed, both games from the popup, and every window closed
// again. Every window closed on the way is deleted by the program itself, which the test checks; run in the
// sanitizer build, LeakSanitizer then reports whatever of our code is left unreachable.
class tst_LeakTour : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wholeVisitLeavesNoClosedWindowBehind();

private:
    void practiseToTheEnd();
    void visitALesson();
    void openAndCloseThePopup();
    void playFromThePopup(const char *gameButtonSlot, const QStringList &keyButtons);

    ModalResponder *responder = nullptr;
};

void tst_LeakTour::initTestCase()
{
    initHarfixTest();
    quietPlatformWarnings();
    translate::LoadTranslations(QStringLiteral(":/tr/lang/"));
}

void tst_LeakTour::practiseToTheEnd()
{
    button(StartMenuWindow, "training")->click();
    auto *window = qobject_cast<practising *>(shownWindowOf("practising"));
    QVERIFY(window);
    if (!window->Running)
        button(window, "start_Btn_")->click();
    QVERIFY(window->Running);
    // Every letter typed on its key, but a few typed on a wrong key.
    constexpr int MistakeEvery = 37;
    constexpr int PressLimit = 5000;
    for (int press = 0; window->Running && press < PressLimit; ++press) {
        const QString letter = window->LetterLines.at(window->CurrentLine).value(window->CurrentColumn);
        int code = letter == QLatin1String(" ") ? ScanCode::Space : window->KeyModel->CaptionList.indexOf(letter);
        if (code <= 0 || press % MistakeEvery == MistakeEvery - 1)
            code = code == ScanCode::Q ? ScanCode::W : ScanCode::Q;
        tapKey(window, quint32(code));
    }
    QVERIFY(!window->Running);
    QCOMPARE(responder->last().text, QStringLiteral("Practise lesson finished, do you want to retrain it?"));
    // The finger window that the mistakes showed is closed by the user first, which only hides it.
    QPointer<QWidget> finger = window->FingerWindow.data();
    QVERIFY(finger);
    finger->close();
    QPointer<practising> closed = window;
    window->close();
    QVERIFY(StartMenuWindow->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!closed);
    QVERIFY(!finger);
}

void tst_LeakTour::visitALesson()
{
    button(StartMenuWindow, "lessons")->click();
    QPointer<Lessons> lessons = LessonsWindow.data();
    QVERIFY(lessons && lessons->isVisible());
    QScrollBar *bar = lessons->findChild<QTextBrowser *>(QStringLiteral("textBrowser"))->verticalScrollBar();
    bar->setValue(bar->maximum());
    QVERIFY(lessons->lessonRead());
    button(lessons, "next_Btn")->click();
    QCOMPARE(lessons->lessonNumber(), 2);

    // The space game with this window's keys runs beside it, not modally, and goes on after the lesson window
    // has closed.
    button(lessons, "pushButton_4")->click();
    QPointer<QWidget> game = shownWindowOf("GamespaceWindow");
    QVERIFY(game);
    QTest::qWait(GameRunMs);
    lessons->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!lessons);
    QVERIFY(StartMenuWindow->isVisible());
    QTest::qWait(GameRunMs);
    QVERIFY(game && game->isVisible());
    game->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!game);
}

void tst_LeakTour::openAndCloseThePopup()
{
    // Games twice: the second click finds the popup shown.
    button(StartMenuWindow, "games")->click();
    button(StartMenuWindow, "games")->click();
    QCOMPARE(windowsOf("GameSelectionWindow").size(), 1);
    QPointer<QWidget> popup = shownWindowOf("GameSelectionWindow");
    QVERIFY(popup);
    button(popup, "CloseBtn")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!popup);
    QVERIFY(windowsOf("KeyBoardMap").isEmpty());
}

void tst_LeakTour::playFromThePopup(const char *gameButtonSlot, const QStringList &keyButtons)
{
    button(StartMenuWindow, "games")->click();
    QPointer<QWidget> popup = shownWindowOf("GameSelectionWindow");
    QVERIFY(popup);
    QMetaObject::invokeMethod(popup, gameButtonSlot);
    QWidget *picker = shownWindowOf("KeyBoardMap");
    QVERIFY(picker);
    for (const QString &key : keyButtons)
        QTest::mouseClick(picker->findChild<QPushButton *>(key), Qt::LeftButton);
    // The game runs modally for a moment and is then closed with its window button.
    responder->handleNext([](QDialog *game) { QTimer::singleShot(GameRunMs, game, [game] { game->close(); }); });
    const int boxesBefore = responder->count();
    button(picker, "StartButton")->click();
    QTRY_VERIFY(responder->count() == boxesBefore + 1);
    // Once its game has closed, the popup closes and is deleted.
    QTRY_VERIFY_WITH_TIMEOUT(!popup && !QApplication::activeModalWidget() && responder->pending() == 0, 10000);
    QVERIFY(StartMenuWindow->isVisible());
}

void tst_LeakTour::wholeVisitLeavesNoClosedWindowBehind()
{
    responder = new ModalResponder;
    auto *login = new Login(0, nullptr);
    LoginWindow = login;
    login->show();
    QVERIFY(QTest::qWaitForWindowExposed(login));
    login->findChild<QLineEdit *>(QStringLiteral("loginpassword"))->setText(QLatin1String(HARFIX_DEFAULT_PASSWORD));
    button(login, "loginbutton")->click();
    QVERIFY(StartMenuWindow && StartMenuWindow->isVisible());

    practiseToTheEnd();
    visitALesson();
    openAndCloseThePopup();
    playFromThePopup("onclick_button1", { QStringLiteral("PushButton_R3_5"), QStringLiteral("PushButton_R3_6") });
    playFromThePopup("onclick_button2", { QStringLiteral("PushButton_R3_7"), QStringLiteral("PushButton_R3_8") });
    if (QTest::currentTestFailed())
        return;

    StartMenuWindow->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!StartMenuWindow);
    QVERIFY(login->isVisible());
    login->close();
    QCOMPARE(responder->pending(), 0);

    const QStringList topics = readRows(UsersDbPath,
        QStringLiteral("SELECT topic, log1 FROM activitylog WHERE "
                       "username = '%1' ORDER BY rowid")
            .arg(dB_Stuff::HashText(QStringLiteral("user1"))));
    QCOMPARE(topics, QStringList({ QStringLiteral("Practise|1"), QStringLiteral("Lesson|1") }));

    // Nothing of the visit is kept: the practice window with its finger window, the lesson window, its game, the
    // popups with their pickers and games, and the start menu all went when they closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList kept;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *top : tops) {
        if (top != login && !top->parentWidget() && !QByteArray(top->metaObject()->className()).startsWith('Q'))
            kept << QLatin1String(top->metaObject()->className());
    }
    QCOMPARE(kept, QStringList());
    delete login;
    delete responder;
}

QTEST_MAIN(tst_LeakTour)
#include "tst_leaktour.moc"

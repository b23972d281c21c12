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
        if (top->inherits(className))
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
// space game it starts, both games from the popup, and every window closed again. Run in the sanitizer build,
// LeakSanitizer then reports whatever of our code is left unreachable; the windows the program keeps on purpose
// (hidden, never deleted during the run) are counted here and freed by the test, so that only real leaks remain.
class tst_LeakTour : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wholeVisitLeavesOnlyTheWindowsKeptOnPurpose();

private:
    void practiseToTheEnd();
    void visitALesson();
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
    window->close();
    QVERIFY(StartMenuWindow->isVisible());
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

    // The space game with this window's keys runs beside it, not modally, and stays after it is closed.
    button(lessons, "pushButton_4")->click();
    QWidget *game = shownWindowOf("GamespaceWindow");
    QVERIFY(game);
    QTest::qWait(GameRunMs);
    game->close();
    lessons->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!lessons);
    QVERIFY(StartMenuWindow->isVisible());
}

void tst_LeakTour::playFromThePopup(const char *gameButtonSlot, const QStringList &keyButtons)
{
    button(StartMenuWindow, "games")->click();
    QWidget *popup = shownWindowOf("GameSelectionWindow");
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
    QTRY_VERIFY_WITH_TIMEOUT(
        !popup->isVisible() && !QApplication::activeModalWidget() && responder->pending() == 0, 10000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(StartMenuWindow->isVisible());
}

void tst_LeakTour::wholeVisitLeavesOnlyTheWindowsKeptOnPurpose()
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

    // What the program keeps on purpose: the two closed game popups. The practice window and the space game
    // started from the lesson went when they closed, the finger window with its practice window, the pickers and
    // the popups' games after their runs, the lesson window and the start menu on close.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList kept;
    QList<QPointer<QWidget>> keptWindows;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *top : tops) {
        if (top == login || top->parentWidget() || QByteArray(top->metaObject()->className()).startsWith('Q'))
            continue;
        QVERIFY2(!top->isVisible(), top->metaObject()->className());
        kept << QLatin1String(top->metaObject()->className());
        keptWindows << top;
    }
    kept.sort();
    QCOMPARE(kept, QStringList({ QStringLiteral("GameSelectionWindow"), QStringLiteral("GameSelectionWindow") }));
    for (const QPointer<QWidget> &window : keptWindows)
        delete window.data();
    delete login;
    delete responder;
}

QTEST_MAIN(tst_LeakTour)
#include "tst_leaktour.moc"

/*
 * Drives a window with seeded random keys and clicks, then checks that windows, dialogs and
 * database rows came through. Storm::run repeats a key step, perhaps a click, the hooks and a
 * tidy-up, and lets the event loop run at intervals. StormBench prepares the login window,
 * accounts and row snapshots once, starts the storms and compares the rows after each test. A
 * storm's choices share one generator, so adding or removing a draw changes what follows for the
 * same seed.
 */
#include "support/storm.h"

#include "app/harfixmain.h"
#include "app/login.h"
#include "app/translate.h"
#include "harfixconfig.h"
#include "keyboard/keyboardmap.h"
#include "storage/dbstuff.h"
#include "storage/globals.h"
#include "support/databases.h"
#include "support/keyevents.h"
#include "support/modalresponder.h"
#include "support/testinit.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <array>

namespace {
// A bound on a run gone wrong (events that each block for long); a sound run stays far below it, also under the
// sanitizers on a machine busy with the other tests (where the practice window's storm takes two minutes), and the
// bound stays below the test's own time-out.
constexpr qint64 StormTimeLimitMs = 420000;
// The event loop runs between every so many storm steps, so timers, animations and deferred work go on.
constexpr int StepsBetweenEventLoops = 16;
constexpr qint64 SceneWatchMs = 5000;

// A password no random typing produces: the storm may press Delete User or LOGIN at any time.
const QString StormProofPassword = QStringLiteral("storm-proof 7Q#x!k9 \u0645\u0631\u064a\u0645");
// Arabic letters, a quote, a semicolon, "--" and "%" would upset SQL or format text wherever the
// name is not treated as plain data.
const QString SecondUser = QStringLiteral("\u0645\u0631\u064a\u0645 O'Neil; --%");

void deliverDeferredDeletes()
{
    // processEvents alone does not carry out deleteLater requests made at this loop level, so they
    // are delivered explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QtMessageHandler previousHandler = nullptr;
void quietPlatformHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    previousHandler(type, context, message);
}
} // namespace

void quietPlatformWarnings()
{
    // Installing twice would make the handler its own predecessor, and passing a message on would
    // then recurse without end.
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(quietPlatformHandler);
}

Storm::Storm(quint32 seed, QWidget *window)
    : random(seed)
    , window(window)
{
    // Windows that are there already, shown or hidden, are the program's own business, not the storm's.
    const QWidgetList tops = QApplication::topLevelWidgets();
    knownWindows = QSet<QWidget *>(tops.begin(), tops.end());
}

bool Storm::run(int keyEvents, int clicks)
{
    QElapsedTimer clock;
    clock.start();
    // 20000 key events and 400 clicks give a chance of 1 in 50 per step. A step sends between 1
    // and 18 key events, so clicks sets a scale and not an exact number. The lower limit of 1
    // covers more clicks than key events.
    const int clickEvery = clicks > 0 ? std::max(1, keyEvents / clicks) : 0;
    int steps = 0;
    while (keySent < keyEvents) {
        // Tested before each step, as the previous one may have destroyed the window.
        if (clock.elapsed() > StormTimeLimitMs || !window)
            return false;
        keyStep();
        if (clickEvery && chance(clickEvery))
            clickStep();
        if (afterStep)
            afterStep();
        if (++steps % StepsBetweenEventLoops == 0) {
            // The hook receives 1 after step 16, 2 after step 32 and so on.
            if (onBreak)
                onBreak(steps / StepsBetweenEventLoops);
            // Spreads the events over minimumMs: with 60000 ms and 10000 of 20000 events sent,
            // 30000 ms are due, and a faster storm waits for the difference. With 0 it does not
            // wait.
            const qint64 due = minimumMs * keySent / keyEvents;
            if (clock.elapsed() < due)
                QTest::qWait(int(due - clock.elapsed()));
            QCoreApplication::processEvents();
            deliverDeferredDeletes();
        }
        tidy();
    }
    // The last steps may have left posted events that open or hide windows, so the loop runs once
    // more before the final tidy-up.
    QCoreApplication::processEvents();
    tidy();
    return window;
}

bool Storm::chance(int oneIn)
{
    // chance(1) always holds. The standard leaves the distribution's algorithm to the library, so
    // a seed repeats a storm only with the same standard library.
    return std::uniform_int_distribution<int>(1, oneIn)(random) == 1;
}

int Storm::below(int n)
{
    // Gives 0 to n - 1 and needs n of at least 1, which callers ensure by testing for empty lists
    // or using std::max.
    return std::uniform_int_distribution<int>(0, n - 1)(random);
}

quint32 Storm::scanCode()
{
    constexpr quint32 Extended = 0x100;
    constexpr int Codes = 0x80;
    // Of 100 draws, about 5 give no code, 25 an extended one (0x48 becomes 0x148), 3 an arbitrary
    // number and 67 a plain code from 0x01 to 0x7f.
    const int kind = below(100);
    if (kind < 5)
        return 0;
    if (kind < 30)
        return Extended + quint32(below(Codes));
    if (kind < 33)
        return quint32(random());
    return quint32(1 + below(Codes - 1));
}

int Storm::qtKey()
{
    static const std::array<int, 34> keys { 0, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space,
        Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Insert, Qt::Key_Up, Qt::Key_Down,
        Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Shift,
        Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta, Qt::Key_CapsLock, Qt::Key_F1, Qt::Key_F4, Qt::Key_F10, Qt::Key_Menu,
        Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_Z, Qt::Key_1, Qt::Key_unknown };
    return keys[size_t(below(int(keys.size())))];
}

QString Storm::keyText()
{
    constexpr int FirstArabicLetter = 0x0621;
    constexpr int LastArabicLetter = 0x064a;
    const int kind = below(100);
    if (kind < 30)
        return QString();
    if (kind < 60)
        return QString(QChar(FirstArabicLetter + below(LastArabicLetter - FirstArabicLetter + 1)));
    // Reaches 0x20 + 0x5e = 0x7e; 0x7f is left to the control characters below.
    if (kind < 90)
        return QString(QChar(0x20 + below(0x5f))); // printable ASCII
    static const std::array<QChar, 6> controls { QChar(0x08), QChar(0x0d), QChar(0x09), QChar(0x1b), QChar(0x7f),
        QChar(0x200f) };
    return QString(controls[size_t(below(int(controls.size())))]);
}

Qt::KeyboardModifiers Storm::modifiers()
{
    if (below(100) < 80)
        return Qt::NoModifier;
    // The four modifiers are drawn independently, so about 22 in 100 of these cases still end up
    // with none (1/2 * 2/3 * 3/4 * 7/8).
    Qt::KeyboardModifiers result;
    if (chance(2))
        result |= Qt::ShiftModifier;
    if (chance(3))
        result |= Qt::ControlModifier;
    if (chance(4))
        result |= Qt::AltModifier;
    if (chance(8))
        result |= Qt::KeypadModifier;
    return result;
}

QWidget *Storm::keyTarget() const
{
    QWidget *focus = QApplication::focusWidget();
    // Focus may sit in another window, such as one the storm has opened; keys then go to the
    // stormed window itself. The result is null once that window is gone.
    if (focus && window && focus->window() == window)
        return focus;
    return window;
}

// The target is looked up anew for each event, so a press that moves the focus has its release
// delivered to another widget.
void Storm::send(int type, const Key &key, bool autoRepeat)
{
    if (QWidget *target = keyTarget())
        sendKey(target, QEvent::Type(type), key.code, key.text, key.key, key.modifiers, autoRepeat);
    // Counted even without a target, so each key step brings run closer to its end.
    ++keySent;
}

void Storm::keyStep()
{
    // Braces evaluate their parts from left to right, which keeps the order of draws fixed;
    // function arguments would not guarantee that. Code, key, text and modifiers are independent,
    // so combinations occur that no keyboard sends.
    const Key key { scanCode(), qtKey(), keyText(), modifiers() };
    // When no key is held, draws from 60 to 74 fall through to the auto-repeat branch, so below is
    // not called with 0.
    const int kind = below(100);
    if (kind < 45) { // a tap
        send(QEvent::KeyPress, key);
        send(QEvent::KeyRelease, key);
    } else if (kind < 60) { // held down, released later or never
        send(QEvent::KeyPress, key);
        held.append(key);
    } else if (kind < 75 && !held.isEmpty()) { // a held key let go
        send(QEvent::KeyRelease, held.takeAt(below(held.size())));
    } else if (kind < 85) { // a press, its auto-repeats as release and press pairs, the release
        send(QEvent::KeyPress, key);
        // Three repeats, for example, make 8 events: the press, three release and press pairs, and
        // the final release.
        const int repeats = 1 + below(8);
        for (int i = 0; i < repeats; ++i) {
            send(QEvent::KeyRelease, key, true);
            send(QEvent::KeyPress, key, true);
        }
        send(QEvent::KeyRelease, key);
    } else { // a release without its press
        send(QEvent::KeyRelease, key);
    }
}

void Storm::clickStep()
{
    if (!window)
        return;
    QWidgetList targets;
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *child : children) {
        // findChildren also returns dialogs owned by the window and their contents; comparing
        // window() leaves those out.
        if (child->isVisible() && child->isEnabled() && child->window() == window && !child->rect().isEmpty())
            targets.append(child);
    }
    if (targets.isEmpty())
        targets.append(window);
    QWidget *target = targets.at(below(targets.size()));
    // The limit of 1 keeps below valid when the fallback target, the window itself, has no width
    // or height.
    const QPoint pos(below(std::max(1, target->width())), below(std::max(1, target->height())));
    const int kind = below(100);
    const Qt::MouseButton button = kind < 85 ? Qt::LeftButton : kind < 95 ? Qt::RightButton : Qt::MiddleButton;
    if (chance(20))
        QTest::mouseDClick(target, button, Qt::NoModifier, pos);
    else
        QTest::mouseClick(target, button, Qt::NoModifier, pos);
    ++clicksSent;
}

void Storm::tidy()
{
    // Popups can be stacked, as submenus are, so closing goes on until none is active.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    // Closing one window may delete others (a practice window's finger window goes with it).
    QList<QPointer<QWidget>> opened;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *top : tops) {
        // Spared are the stormed window, those present when the Storm was made and those the
        // leaveOpen hook claims.
        if (top != window && !knownWindows.contains(top) && !(leaveOpen && leaveOpen(top)))
            opened.append(top);
    }
    for (const QPointer<QWidget> &top : opened) {
        if (top && top->isVisible()) {
            top->close();
            ++windowsClosed;
        }
    }
    // A key or click may have closed or hidden the window; it is shown again so that the remaining
    // steps still have a visible target.
    if (window && !window->isVisible()) {
        window->show();
        ++timesReshown;
    }
    if (window && QApplication::activeWindow() != window)
        window->activateWindow();
}

StormBench::StormBench() = default;

StormBench::~StormBench() = default;

void StormBench::initTestCase()
{
    initHarfixTest();
    quietPlatformWarnings();
    bool fromEnvironment = false;
    seed = quint32(qEnvironmentVariableIntValue("HARFIX_STORM_SEED", &fromEnvironment));
    // An unset or unreadable variable leads to a random seed. It stays below 2^31 so that the
    // printed number can be read back as an int.
    if (!fromEnvironment)
        seed = QRandomGenerator::system()->bounded(1u << 31);
    qInfo("storm seed %u (run with HARFIX_STORM_SEED=%u to repeat it)", seed, seed);

    // Made before the login window so that a box opened during set-up is answered too; the
    // comparison with 0 further down then shows that there was none.
    responder = std::make_unique<ModalResponder>();
    // As the program starts: every translation loaded, then the login window, which picks the English entry.
    translate::LoadTranslations(QStringLiteral(":/tr/lang/"));
    login = new Login(0, nullptr);
    LoginWindow = login;
    login->show();
    QVERIFY(QTest::qWaitForWindowExposed(login));

    // Rows that must outlive every storm: the accounts (with passwords no storm can type) and activity rows.
    dB_Stuff db;
    QCOMPARE(db.ChangePassword(QStringLiteral("user1"), dB_Stuff::HashText(QLatin1String(HARFIX_DEFAULT_PASSWORD)),
                 dB_Stuff::HashText(StormProofPassword)),
        0);
    db.CreateUser(SecondUser, dB_Stuff::HashText(StormProofPassword), true);
    // AddActivityLog is given no user, so the global name is set before each call. It is left at
    // user1 for the tests.
    CurrentUserName = SecondUser;
    db.AddActivityLog(QStringLiteral("Lesson"), QStringLiteral("1"), QStringLiteral("12"), QString(), QString(),
        QString(), QString());
    CurrentUserName = QStringLiteral("user1");
    db.AddActivityLog(QStringLiteral("Practise"), QStringLiteral("2"), QStringLiteral("summary"),
        QStringLiteral("rows"), QStringLiteral("fingers"), QString(), QString());
    login->LoadDatabaseLists(2);
    QCOMPARE(responder->count(), 0);

    // Taken after the rows above are stored, because cleanup looks for exactly these rows.
    usersRowsBefore = allRows(UsersDbPath);
    settingsRowsBefore = allRows(SettingsDbPath);
    // At least five: the version row, two accounts and two activity rows.
    QVERIFY2(usersRowsBefore.size() >= 5, qPrintable(usersRowsBefore.join(QLatin1Char('\n'))));
    const QWidgetList tops = QApplication::topLevelWidgets();
    windowsBefore = QSet<QWidget *>(tops.begin(), tops.end());
}

void StormBench::cleanup()
{
    QCOMPARE(responder->pending(), 0);
    QVERIFY(!QApplication::activeModalWidget());
    const QStringList ok { QStringLiteral("ok") };
    QCOMPARE(readRows(UsersDbPath, QStringLiteral("PRAGMA integrity_check")), ok);
    QCOMPARE(readRows(SettingsDbPath, QStringLiteral("PRAGMA integrity_check")), ok);
    const QList<QPair<QString, QStringList>> kept { { UsersDbPath, usersRowsBefore },
        { SettingsDbPath, settingsRowsBefore } };
    for (const auto &file : kept) {
        QStringList after = allRows(file.first);
        // A storm may add rows, so only the loss of earlier ones counts, and a changed row counts
        // as lost. Each match is taken out of the list, so two equal rows before need two equal
        // rows after.
        for (const QString &row : file.second)
            QVERIFY2(after.removeOne(row), qPrintable(QStringLiteral("row lost from %1: %2").arg(file.first, row)));
    }
    responder->clear();
}

void StormBench::cleanupTestCase()
{
    // Windows already waiting for deletion go first and so do not enter the list below.
    deliverDeferredDeletes();
    // Deleting one window may delete others (a practice window takes its finger window along).
    QList<QPointer<QWidget>> later;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *top : tops) {
        // A window with a parent is left out, since its parent deletes it.
        if (!windowsBefore.contains(top) && !top->parentWidget())
            later.append(top);
    }
    for (const QPointer<QWidget> &top : later)
        delete top.data();
    delete login;
    // Kept until last so that a dialog opened while the windows are being destroyed still gets its
    // answer.
    responder.reset();
}

void StormBench::storm(QWidget *window, int clicks, qint64 minimumMs, Hooks hooks)
{
    constexpr int KeyEventsPerWindow = 20000;
    // Mixing in the test's name gives each test function its own sequence, which stays the same
    // when that test is run alone with the printed seed.
    const quint32 testSeed = seed ^ qHash(QByteArray(QTest::currentTestFunction()));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    Storm storm(testSeed, window);
    storm.minimumMs = minimumMs;
    storm.onBreak = std::move(hooks.onBreak);
    storm.afterStep = std::move(hooks.afterStep);
    storm.leaveOpen = std::move(hooks.leaveOpen);
    // The outcome is checked only after the totals are printed, because a failing QVERIFY returns
    // at once and they would be missing from the log.
    const bool finished = storm.run(KeyEventsPerWindow, clicks);
    qInfo("%d key events, %d clicks, %d boxes answered, %d windows closed, window shown again %d times", storm.keySent,
        storm.clicksSent, responder->count(), storm.windowsClosed, storm.timesReshown);
    QVERIFY2(finished, "the storm ran out of time or its window was destroyed");
    QVERIFY(window->isVisible());
    QCOMPARE(responder->pending(), 0);
    QVERIFY(!QApplication::activeModalWidget());
    deliverDeferredDeletes();
}

bool StormBench::logIn()
{
    login->show();
    // The widgets are found by object name, so these names must match the ones set in the login
    // window.
    auto *users = login->findChild<QComboBox *>(QStringLiteral("logincurrentusers"));
    users->setCurrentIndex(users->findText(QStringLiteral("user1"), Qt::MatchExactly | Qt::MatchCaseSensitive));
    login->findChild<QLineEdit *>(QStringLiteral("loginpassword"))->setText(StormProofPassword);
    login->findChild<QPushButton *>(QStringLiteral("loginbutton"))->click();
    // click() runs directly connected slots before it returns, so the change of windows is checked
    // without waiting.
    return StartMenuWindow && StartMenuWindow->isVisible() && !login->isVisible();
}

QStringList captionsOfScanCodes(int first, int last)
{
    KeyBoardMap keyboard(false, nullptr);
    QStringList captions;
    // Both ends are included; first greater than last gives an empty list.
    for (int code = first; code <= last; ++code)
        captions << keyboard.CaptionFromScanCode(code);
    return captions;
}

bool sceneStillMoves(QGraphicsScene *scene)
{
    // Only scene positions are compared, so a turn or fade in place goes unnoticed, while an added
    // or removed item changes the list and counts as movement.
    const auto positions = [scene] {
        QList<QPointF> result;
        const QList<QGraphicsItem *> items = scene->items(Qt::AscendingOrder);
        for (const QGraphicsItem *item : items)
            result << item->scenePos();
        return result;
    };
    const QList<QPointF> before = positions();
    QElapsedTimer clock;
    clock.start();
    // Returns at the first difference, so only a scene at rest takes the full five seconds.
    while (clock.elapsed() < SceneWatchMs) {
        QTest::qWait(50);
        if (positions() != before)
            return true;
    }
    return false;
}

QStringList allRows(const QString &path)
{
    QStringList rows;
    const QStringList tables = readRows(path, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    for (const QString &table : tables)
        rows += readRows(path, QStringLiteral("SELECT '%1', * FROM \"%1\"").arg(table));
    return rows;
}

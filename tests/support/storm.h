#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>
#include <memory>
#include <random>

class Login;
class ModalResponder;
class QGraphicsScene;
class QWidget;

// Random key presses, releases, auto-repeats and clicks on the widgets of one window, all from one seed.
// Key events carry random set-1 codes (plain and extended ones, 0, and wild values), Qt keys, texts and
// modifiers, and go to the window's focus widget as the system would send them. Windows the storm opens are
// closed again, and the window is shown again when the storm hid it, as a user would do.
class Storm
{
public:
    Storm(quint32 seed, QWidget *window);

    // Sends at least keyEvents key events and about clicks clicks on the way; false when the time bound ran out
    // first or the window was destroyed.
    bool run(int keyEvents, int clicks);

    // Called between storm steps, beside the event loop, with the number of the break: for a game's own timer
    // slots, called more often than they tick.
    std::function<void(int)> onBreak;
    // Called after every storm step: what a user does at once, like pressing Start again.
    std::function<void()> afterStep;
    // Windows the storm leaves open when they appear, such as a companion the stormed window drives itself.
    std::function<bool(QWidget *)> leaveOpen;
    // The storm is spread over at least this time, so that timers and animations run beside it.
    qint64 minimumMs = 0;

    int keySent = 0;
    int clicksSent = 0;
    int windowsClosed = 0;
    int timesReshown = 0;

private:
    struct Key
    {
        quint32 code;
        int key;
        QString text;
        Qt::KeyboardModifiers modifiers;
    };

    bool chance(int oneIn);
    int below(int n);
    quint32 scanCode();
    int qtKey();
    QString keyText();
    Qt::KeyboardModifiers modifiers();
    QWidget *keyTarget() const;
    void send(int type, const Key &key, bool autoRepeat = false);
    void keyStep();
    void clickStep();
    void tidy();

    std::mt19937 random;
    QPointer<QWidget> window;
    QSet<QWidget *> knownWindows;
    QList<Key> held;
};

// The test object every storm test derives from: the login window over fresh databases, rows in them that
// every storm must leave in place, the seed (printed, and taken from HARFIX_STORM_SEED when set) and the modal
// responder. After each test function both databases must pass their integrity check with every row kept.
class StormBench : public QObject
{
    Q_OBJECT

public:
    StormBench();
    ~StormBench() override;

    // Storms the window with the seed of the running test function; checks it is still shown, with no box open.
    // The storm's hooks, for the window that needs them.
    struct Hooks
    {
        std::function<void(int)> onBreak;
        std::function<void()> afterStep;
        std::function<bool(QWidget *)> leaveOpen;
    };
    void storm(QWidget *window, int clicks, qint64 minimumMs = 0, Hooks hooks = {});
    // Logs in as user1; true when the start menu is shown and the login window hidden.
    bool logIn();

    quint32 seed = 0;
    std::unique_ptr<ModalResponder> responder;
    QPointer<Login> login;

private slots:
    // The login window, as the program starts it, and the rows to keep.
    void initTestCase();
    // No box left open, both databases intact with every row kept.
    void cleanup();
    // Deletes the windows that came since the start (the program keeps some hidden on purpose).
    void cleanupTestCase();

private:
    QSet<QWidget *> windowsBefore;
    QStringList usersRowsBefore;
    QStringList settingsRowsBefore;
};

// The key captions of a range of scan codes in the installed translation: a game's key list.
QStringList captionsOfScanCodes(int first, int last);
// True when an item of the scene moves, appears or goes within a few seconds: the game still runs.
bool sceneStillMoves(QGraphicsScene *scene);
// Every row of every table of a database file, each prefixed with its table's name.
QStringList allRows(const QString &path);
// Drops the offscreen platform's warnings that it cannot grab, raise or resize a window (said each time a
// popup or dialog opens); they are no finding of a test.
void quietPlatformWarnings();

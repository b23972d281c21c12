// Cost of one advance tick of the keys-in-space game with the repaint it causes, for a scene of 200 letter
// balls: the game's own window, view and items, driven tick by tick on the offscreen platform (software
// raster). Run: build/bench_spacegame [ticks]
#include "bench/gamebench.h"
#include "games/gamespaceitemletter.h"
#include "games/gamespacewindow.h"
#include "keyboard/scancode.h"
#include "support/eventcounter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTemporaryDir>
#include <QTimer>
#include <QVector>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr int BallCount = 200;
constexpr int WarmUpTicks = 50;
constexpr int DefaultTicks = 500;
constexpr int MarkedBalls = 5;

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The game copies its sound files into the data folder; a scratch one keeps the real one untouched.
    QTemporaryDir scratch;
    qputenv("XDG_DATA_HOME", scratch.path().toLocal8Bit());
    QApplication app(argc, argv);
    SetUpGameBenchmark();
    const int ticks = argc > 1 ? qMax(1, atoi(argv[1])) : DefaultTicks;

    // The captions of the upper letter row, as after a login; 200 of them give one wave of 200 balls.
    GamespaceWindow game(LayoutCaptions(ScanCode::Q, 10, BallCount));
    for (QTimer *timer : game.findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
        timer->stop();
    game.show();
    auto *view = game.findChild<QGraphicsView *>(QStringLiteral("graphicsView"));
    QGraphicsScene *scene = view->scene();
    EventCounter counter(QEvent::Paint);
    view->viewport()->installEventFilter(&counter);

    int balls = 0;
    QList<gamespaceitemletter *> letters;
    for (QGraphicsItem *item : scene->items()) {
        if (item->data(0).toString() == QLatin1String("spirit")) {
            ++balls;
            letters.append(qobject_cast<gamespaceitemletter *>(item->toGraphicsObject()));
        }
    }

    auto tick = [&] {
        const int before = counter.count;
        game.AdvanceTick();
        while (counter.count == before)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    };
    for (int i = 0; i < WarmUpTicks; ++i)
        tick();
    // A few targets blink during the measurement, as in play.
    for (int i = 0; i < MarkedBalls && i < letters.size(); ++i)
        letters.at(i * 7 % letters.size())->StartGreenCircle();

    // Processor time of this thread, so that other programs on the machine do not count.
    auto cpuMs = [] {
        timespec now {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    };
    QVector<double> costs;
    costs.reserve(ticks);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < ticks; ++i) {
        const double start = cpuMs();
        tick();
        costs.append(cpuMs() - start);
    }
    const double wallMs = clock.nsecsElapsed() / 1e6;
    std::sort(costs.begin(), costs.end());
    double sum = 0;
    for (double c : costs)
        sum += c;
    std::printf("letter balls: %d, ticks: %d\n", balls, ticks);
    std::printf("advance + repaint per tick, processor time: mean %.2f ms, median %.2f ms, 90th percentile %.2f ms\n",
        sum / ticks, costs.at(ticks / 2), costs.at(ticks * 9 / 10));
    std::printf("advance + repaint per tick, wall clock: mean %.2f ms\n", wallMs / ticks);
    return 0;
}

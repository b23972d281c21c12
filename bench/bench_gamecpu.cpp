// Processor time of a running game with no typing: the game window shown on the X display in DISPLAY (a private
// Xvfb server), run for a while, and the process's user and system time over that while, as a share of one core.
// Run: build/bench_gamecpu falling|space [seconds] [runs]
#include "bench/gamebench.h"
#include "games/game1.h"
#include "games/gamespacewindow.h"
#include "keyboard/scancode.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int WarmUpMs = 3000;
// Eight keys of the home row, as a lesson or the key picker would hand them over.
constexpr int FirstKey = ScanCode::A;
constexpr int KeyCount = 8;

double ProcessCpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || (std::strcmp(argv[1], "falling") != 0 && std::strcmp(argv[1], "space") != 0)) {
        std::fprintf(stderr, "usage: bench_gamecpu falling|space [seconds] [runs]\n");
        return 1;
    }
    const bool space = std::strcmp(argv[1], "space") == 0;
    const int seconds = argc > 2 ? std::max(1, atoi(argv[2])) : 30;
    const int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 3;
    // The games copy their sound files into the data folder; a scratch one keeps the real one untouched.
    QTemporaryDir scratch;
    qputenv("XDG_DATA_HOME", scratch.path().toLocal8Bit());
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QApplication app(argc, argv);
    SetUpGameBenchmark();
    const QStringList keys = LayoutCaptions(FirstKey, KeyCount, KeyCount);

    std::vector<double> shares;
    for (int run = 0; run < runs; ++run) {
        std::unique_ptr<QDialog> game;
        if (space) {
            game.reset(new GamespaceWindow(keys));
        } else {
            auto *falling = new game1(keys);
            game.reset(falling);
        }
        game->show();
        Wait(WarmUpMs);
        const double before = ProcessCpuMs();
        QElapsedTimer wall;
        wall.start();
        Wait(seconds * 1000);
        const double share = (ProcessCpuMs() - before) / double(wall.elapsed()) * 100;
        shares.push_back(share);
        std::printf("run %d: %.1f %% of one core\n", run + 1, share);
        std::fflush(stdout);
        game->close();
    }
    std::sort(shares.begin(), shares.end());
    std::printf("%s game running %d s, no typing: median %.1f %% of one core over %d runs\n", argv[1], seconds,
        shares[shares.size() / 2], runs);
    return 0;
}

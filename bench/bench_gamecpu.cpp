// Processor time of a running game with no typing: the game window shown on the X display in DISPLAY (a private
// Xvfb server), run for a while, and the process's user and system time over that while, as a share of one core.
// Run: build/bench_gamecpu falling|space [seconds] [runs] [--keys N | --lesson N]
// The game gets eight home-row keys; --keys N the first N of the 48 letter keys in the key picker's order (again
// from the first past 48), --lesson N the key list that a lesson window hands its game after Next from lesson 1 to
// lesson N.
#include "bench/gamebench.h"
#include "games/game1.h"
#include "games/gamespacewindow.h"
#include "keyboard/keynames.h"
#include "keyboard/scancode.h"
#include "training/lessons.h"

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

QStringList LetterKeys(int count)
{
    const QStringList &names = LetterKeyNames();
    QStringList captions;
    for (int k = 0; k < count; ++k) {
        const QByteArray source = "key_" + names.at(k % names.size()).toLatin1();
        captions.append(QCoreApplication::translate("KeyBoardMap", source.constData()));
    }
    return captions;
}

QStringList LessonKeys(int lastLesson)
{
    Lessons lessons;
    while (lessons.lessonNumber() < lastLesson && lessons.lessonNumber() < Lessons::LastLesson)
        lessons.on_next_Btn_clicked();
    return lessons.interestCaptions().split(QLatin1Char(' '));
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
    std::vector<const char *> args;
    int keyCount = 0;
    int lesson = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--keys") == 0 && i + 1 < argc)
            keyCount = std::max(1, atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--lesson") == 0 && i + 1 < argc)
            lesson = std::max(1, atoi(argv[++i]));
        else
            args.push_back(argv[i]);
    }
    if (args.empty() || (std::strcmp(args[0], "falling") != 0 && std::strcmp(args[0], "space") != 0)
        || (keyCount && lesson)) {
        std::fprintf(stderr, "usage: bench_gamecpu falling|space [seconds] [runs] [--keys N | --lesson N]\n");
        return 1;
    }
    const bool space = std::strcmp(args[0], "space") == 0;
    const int seconds = args.size() > 1 ? std::max(1, atoi(args[1])) : 30;
    const int runs = args.size() > 2 ? std::max(1, atoi(args[2])) : 3;
    // The games copy their sound files into the data folder; a scratch one keeps the real one untouched.
    QTemporaryDir scratch;
    qputenv("XDG_DATA_HOME", scratch.path().toLocal8Bit());
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QApplication app(argc, argv);
    SetUpGameBenchmark();
    QStringList keys;
    if (keyCount)
        keys = LetterKeys(keyCount);
    else if (lesson)
        keys = LessonKeys(lesson);
    else
        keys = LayoutCaptions(FirstKey, KeyCount, KeyCount);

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
    std::printf("%s game with %d keys running %d s, no typing: median %.1f %% of one core over %d runs\n", args[0],
        int(keys.size()), seconds, shares[shares.size() / 2], runs);
    return 0;
}

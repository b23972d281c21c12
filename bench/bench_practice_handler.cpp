// In-process figure, not what the user sees: the time of the practice window's key handler alone (the synchronous
// sendEvent of each press, with no event loop, layout or paint between presses), on text 9 typed letter by letter
// without a mistake, so every earlier letter carries a mark. bench_keylatency measures the press to the pixels.
// Run: build/bench_practice_handler [passes] (offscreen unless QT_QPA_PLATFORM says otherwise; the per-letter
// debug lines are switched off so that terminal output is not timed).
#include "keyboard/keyboardmap.h"
#include "keyboard/scancode.h"
#include "training/practising.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int TextNumber = 9;
// Under X11 the native code of a key is its X keycode: the set-1 code of these keys plus 8.
constexpr int XKeycodeOffset = 8;
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(harfix);
    const int passes = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTranslator layout;
    if (!layout.load(QStringLiteral(":/tr/lang/ar_en_us.qm")))
        return 1;
    QCoreApplication::installTranslator(&layout);

    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    std::vector<double> samples;
    for (int pass = 0; pass < passes; ++pass) {
        auto *window = new practising(true, TextNumber, TextNumber, nullptr);
        window->show();
        QCoreApplication::processEvents();
        window->findChild<QPushButton *>(QStringLiteral("start_Btn_"))->click();
        const QList<QStringList> lines = window->LetterLines;
        int letters = 0;
        for (const QStringList &line : lines)
            letters += line.size();
        // Every letter but the last, which would end the run with its question.
        int typed = 0;
        for (const QStringList &line : lines) {
            for (const QString &letter : line) {
                if (++typed == letters)
                    break;
                const int code
                    = letter == QLatin1String(" ") ? ScanCode::Space : window->KeyModel->CaptionList.indexOf(letter);
                const quint32 native = quint32(code + (x11 ? XKeycodeOffset : 0));
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, native, 0, 0, letter);
                QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, native, 0, 0, letter);
                QElapsedTimer clock;
                clock.start();
                QApplication::sendEvent(window, &press);
                samples.push_back(clock.nsecsElapsed() / 1e6);
                QApplication::sendEvent(window, &release);
            }
        }
        std::fprintf(stderr, "pass %d: %d letters, %d lines\n", pass + 1, letters, int(lines.size()));
        window->hide();
        delete window;
    }
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double share) { return samples[std::min(samples.size() - 1, size_t(share * samples.size()))]; };
    std::printf("in-process key handler, presses: %zu\nmedian: %.3f ms\np99: %.3f ms\nmax: %.3f ms\n", samples.size(),
        at(0.5), at(0.99), samples.back());
    return 0;
}

/*
 * Drives a practice window with random input and then proves with one known key that it still
 * follows its text. The test logs in, opens the window through the start menu's own button and
 * hands it to storm(), with a hook that restarts practice when it has stopped. The window is held
 * in a QPointer, so its deletion would show as null. Afterwards the expected letter is looked up,
 * its key tapped, and the marks and position compared with those from before.
 */
#include "app/harfixmain.h"
#include "keyboard/keyboardmap.h"
#include "keyboard/scancode.h"
#include "storage/globals.h"
#include "support/keyevents.h"
#include "support/storm.h"
#include "training/highlighter.h"
#include "training/practising.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

// Random keys and clicks on a running practice window opened from the start menu, its finger window left to
// come and go: the window still marks the expected letter as correct afterwards.
class tst_StormPractising : public StormBench
{
    Q_OBJECT

private slots:
    void practiceWindowSurvivesTheStorm();

private:
    static practising *openedPracticeWindow();
};

practising *tst_StormPractising::openedPracticeWindow()
{
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *top : tops) {
        if (auto *window = qobject_cast<practising *>(top); window && window->isVisible())
            return window;
    }
    return nullptr;
}

void tst_StormPractising::practiceWindowSurvivesTheStorm()
{
    QVERIFY(logIn());
    StartMenuWindow->findChild<QPushButton *>(QStringLiteral("training"))->click();
    QPointer<practising> window = openedPracticeWindow();
    QVERIFY(window);
    window->on_start_Btn__clicked();
    QVERIFY(window->Running);
    // A user who stopped, or finished the text and answered No, goes on with another text.
    StormBench::Hooks hooks;
    hooks.afterStep = [window] {
        if (!window || window->Running)
            return;
        const bool pastEnd = window->CurrentLine >= window->LetterLines.size() - 1
            && window->CurrentColumn >= window->LetterLines.value(window->CurrentLine).size();
        auto *next = window->findChild<QPushButton *>(QStringLiteral("next_Btn"));
        auto *previous = window->findChild<QPushButton *>(QStringLiteral("previous_Btn"));
        if (pastEnd && next->isEnabled())
            next->click();
        else if (pastEnd && previous->isEnabled())
            previous->click();
        window->findChild<QPushButton *>(QStringLiteral("start_Btn_"))->click();
    };
    hooks.leaveOpen = [](QWidget *top) { return top->inherits("HandView"); };
    storm(window, 600, 0, hooks);

    QVERIFY(window);
    if (!window->Running)
        window->on_start_Btn__clicked();
    QVERIFY(window->Running);
    const QString letter = window->LetterLines.at(window->CurrentLine).value(window->CurrentColumn);
    // A letter that no key carries gives -1; Q is tapped in its place, and no new correct mark is
    // demanded.
    const int code = letter == QLatin1String(" ") ? ScanCode::Space : window->KeyModel->CaptionList.indexOf(letter);
    const int correct = window->LetterHighlighter->CorrectColumns.size();
    const int line = window->CurrentLine;
    const int column = window->CurrentColumn;
    tapKey(window, quint32(std::max(code, ScanCode::Q)));
    if (code > 0)
        QCOMPARE(window->LetterHighlighter->CorrectColumns.size(), correct + 1);
    // The tap must move the position on, unless it ended the run.
    QVERIFY(window->CurrentLine != line || window->CurrentColumn != column || !window->Running);
    window->close();
    QVERIFY(StartMenuWindow && StartMenuWindow->isVisible());
}

QTEST_MAIN(tst_StormPractising)
#include "tst_storm_practising.moc"

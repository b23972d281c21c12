/*
 * Logs in, opens a lesson window from the start menu and storms it, then steps one lesson on or
 * back and closes it.
 */
#include "app/harfixmain.h"
#include "storage/globals.h"
#include "support/storm.h"
#include "training/lessons.h"

#include <QPushButton>
#include <QtTest>

// Random keys and clicks on a lesson window opened from the start menu: it still moves between lessons.
class tst_StormLessons : public StormBench
{
    Q_OBJECT

private slots:
    void lessonWindowSurvivesTheStorm();
};

void tst_StormLessons::lessonWindowSurvivesTheStorm()
{
    QVERIFY(logIn());
    StartMenuWindow->findChild<QPushButton *>(QStringLiteral("lessons"))->click();
    // The QPointer turns null if the storm destroys the window, so the check after it fails
    // cleanly instead of using a dangling pointer.
    QPointer<Lessons> lessons = LessonsWindow.data();
    QVERIFY(lessons);
    storm(lessons, 600);

    QVERIFY(lessons);
    auto *previous = lessons->findChild<QPushButton *>(QStringLiteral("previous_Btn"));
    auto *next = lessons->findChild<QPushButton *>(QStringLiteral("next_Btn"));
    const int shown = lessons->lessonNumber();
    // The storm may end on any lesson. Where there is no next one, stepping back is tested
    // instead.
    if (next->isEnabled()) {
        next->click();
        QCOMPARE(lessons->lessonNumber(), shown + 1);
    } else {
        previous->click();
        QCOMPARE(lessons->lessonNumber(), shown - 1);
    }
    lessons->close();
    // Carries out pending deleteLater() calls now, before the start menu is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(StartMenuWindow && StartMenuWindow->isVisible());
}

QTEST_MAIN(tst_StormLessons)
#include "tst_storm_lessons.moc"

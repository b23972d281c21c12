#include "app/harfixmain.h"
#include "storage/globals.h"
#include "support/storm.h"
#include "training/lessons.h"

#include <QPushButton>
#include <QtTest>

// Random keys and clicks on the start menu: the windows it opens are closed again, and it still opens lessons.
class tst_StormStartMenu : public StormBench
{
    Q_OBJECT

private slots:
    void startMenuSurvivesTheStorm();
};

void tst_StormStartMenu::startMenuSurvivesTheStorm()
{
    QVERIFY(logIn());
    QPointer<HarfixMain> menu = StartMenuWindow.data();
    storm(menu, 150);

    QVERIFY(menu);
    menu->findChild<QPushButton *>(QStringLiteral("lessons"))->click();
    QVERIFY(LessonsWindow);
    QVERIFY(LessonsWindow->isVisible());
    LessonsWindow->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(menu->isVisible());
}

QTEST_MAIN(tst_StormStartMenu)
#include "tst_storm_startmenu.moc"

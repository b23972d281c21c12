#include "app/harfixmain.h"
#include "games/gameselectionwindow.h"
#include "keyboard/keyboardmap.h"
#include "storage/globals.h"
#include "support/storm.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

// Random keys and clicks on the game popup opened from the start menu; the key pickers it opens are closed
// again, which brings the popup back: afterwards its falling-keys button still opens a picker.
class tst_StormGameSelection : public StormBench
{
    Q_OBJECT

private slots:
    void gamePopupSurvivesTheStorm();

private:
    static QList<QWidget *> visible(const char *className);
};

QList<QWidget *> tst_StormGameSelection::visible(const char *className)
{
    QList<QWidget *> found;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *top : tops) {
        if (top->inherits(className) && top->isVisible())
            found << top;
    }
    return found;
}

void tst_StormGameSelection::gamePopupSurvivesTheStorm()
{
    QVERIFY(logIn());
    StartMenuWindow->findChild<QPushButton *>(QStringLiteral("games"))->click();
    const QList<QWidget *> popups = visible("GameSelectionWindow");
    QCOMPARE(popups.size(), 1);
    QPointer<QWidget> popup = popups.first();
    // Its close button and Escape close it, which deletes a popup; the storm shows its window again instead.
    popup->setAttribute(Qt::WA_DeleteOnClose, false);
    storm(popup, 600);

    QVERIFY(popup);
    QVERIFY(StartMenuWindow && StartMenuWindow->isVisible());
    QMetaObject::invokeMethod(popup, "onclick_button1");
    QCOMPARE(visible("KeyBoardMap").size(), 1);
    QVERIFY(!popup->isVisible());
}

QTEST_MAIN(tst_StormGameSelection)
#include "tst_storm_gameselection.moc"

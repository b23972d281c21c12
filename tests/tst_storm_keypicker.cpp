/*
 * Storms the key picker, then clicks one key and Start, and watches the selection list and the
 * exit signal.
 */
#include "keyboard/keyboardmap.h"
#include "support/storm.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Random keys and clicks on the key picker: a key click still changes the selection, Start still hands it on.
class tst_StormKeyPicker : public StormBench
{
    Q_OBJECT

private slots:
    void keyPickerSurvivesTheStorm();
};

void tst_StormKeyPicker::keyPickerSurvivesTheStorm()
{
    auto *picker = new KeyBoardMap(true, nullptr);
    picker->SetGameType(1);
    picker->show();
    storm(picker, 600);

    // What the storm left selected is unknown, so the click is judged by a change from this copy,
    // not by a fixed list.
    const QStringList before = picker->SelectedKeyList;
    QSignalSpy exits(picker, &KeyBoardMap::ExitKbMap);
    auto *key = picker->findChild<QPushButton *>(QStringLiteral("PushButton_R3_5"));
    QTest::mouseClick(key, Qt::LeftButton);
    QVERIFY(picker->SelectedKeyList != before);
    // If the click removed the last selected key, a second click selects it again, so Start has a
    // key to hand on.
    if (picker->SelectedKeyList.isEmpty())
        QTest::mouseClick(key, Qt::LeftButton);
    picker->findChild<QPushButton *>(QStringLiteral("StartButton"))->click();
    QCOMPARE(exits.count(), 1);
    QCOMPARE(exits.first().at(0).toBool(), true);
    delete picker;
}

QTEST_MAIN(tst_StormKeyPicker)
#include "tst_storm_keypicker.moc"

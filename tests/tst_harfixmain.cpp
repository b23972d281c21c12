/*
 * Builds a fresh start menu for each check and reads back its geometry, child widgets, popup
 * position and translated texts. Buttons and captions are reached by object name through
 * findChild, so renaming a widget breaks the lookups. Language and layout direction belong to the
 * whole application, not to one menu: a test sets them before it builds its menu, and cleanup()
 * puts them back afterwards.
 */
#include "app/harfixmain.h"
#include "app/translate.h"
#include "support/testinit.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QtTest>

// The start menu's form, fixed geometry and the popup place below its Games button.
class tst_HarfixMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void opensFixedInTheTopLeftCorner();
    void buttonsCarryIconsTooltipsAndCaptions_data();
    void buttonsCarryIconsTooltipsAndCaptions();
    void popupPositionFollowsTheMenuAndTheGamesButton_data();
    void popupPositionFollowsTheMenuAndTheGamesButton();
    void titleIsTranslated();
};

void tst_HarfixMain::initTestCase()
{
    initHarfixTest();
    // Loaded once for all tests, so the Arabic test can later switch language by name alone.
    translate::LoadTranslations(QStringLiteral(":/tr/lang/"));
}

// Runs after every test function and data row, even a failed one, so a right-to-left row can't
// leave later menus mirrored.
void tst_HarfixMain::cleanup()
{
    translate::setLanguage(QString());
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void tst_HarfixMain::opensFixedInTheTopLeftCorner()
{
    HarfixMain menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QCOMPARE(menu.pos(), QPoint(0, 0));
    QCOMPARE(menu.size(), QSize(656, 114));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(menu.minimumSize(), QSize(656, 114));
    QCOMPARE(menu.maximumSize(), QSize(656, 114));
    QVERIFY(!(menu.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(menu.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(menu.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(menu.windowTitle(), QStringLiteral("Harfix Start Menu"));
    QCOMPARE(menu.layout()->contentsMargins(), QMargins());
    // Closing without a login window just closes.
    QVERIFY(menu.close());
}

void tst_HarfixMain::buttonsCarryIconsTooltipsAndCaptions_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QSize>("maximum");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Qt::FocusPolicy>("focus");
    // Lessons differs from the other two: it may grow to 400 pixels wide, and it takes focus by
    // Tab but not by click.
    QTest::newRow("lessons") << "lessons"
                             << "Learn new lessons" << QSize(400, 112) << "label"
                             << "Lessons" << Qt::TabFocus;
    QTest::newRow("training") << "training"
                              << "Keyboard training module" << QSize(138, 112) << "label_3"
                              << "Training" << Qt::StrongFocus;
    QTest::newRow("games") << "games"
                           << "Interactive typing training games" << QSize(138, 112) << "label_2"
                           << "Games" << Qt::StrongFocus;
}

void tst_HarfixMain::buttonsCarryIconsTooltipsAndCaptions()
{
    QFETCH(QString, button);
    HarfixMain menu;
    auto *b = menu.findChild<QPushButton *>(button);
    QVERIFY(b);
    QTEST(b->toolTip(), "tooltip");
    QTEST(b->maximumSize(), "maximum");
    QTEST(b->focusPolicy(), "focus");
    // The visible caption sits in a separate label, so the button's own text must be empty.
    QVERIFY(b->text().isEmpty());
    QCOMPARE(b->iconSize(), QSize(80, 80));
    // A missing icon image would show up as a null pixmap here, although the button itself exists.
    QVERIFY(!b->icon().pixmap(80, 80).isNull());
    QCOMPARE(b->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(b->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QFETCH(QString, label);
    auto *caption = menu.findChild<QLabel *>(label);
    QVERIFY(caption);
    QTEST(caption->text(), "caption");
    QCOMPARE(caption->alignment(), Qt::AlignCenter);
}

void tst_HarfixMain::popupPositionFollowsTheMenuAndTheGamesButton_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QPoint>("menuPosition");
    QTest::newRow("left to right, in the corner") << Qt::LeftToRight << QPoint(0, 0);
    QTest::newRow("left to right, moved") << Qt::LeftToRight << QPoint(200, 150);
    QTest::newRow("right to left, moved") << Qt::RightToLeft << QPoint(200, 150);
}

void tst_HarfixMain::popupPositionFollowsTheMenuAndTheGamesButton()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QPoint, menuPosition);
    QApplication::setLayoutDirection(direction);
    HarfixMain menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    menu.move(menuPosition);
    // The window system may carry out a move later, so this waits for the new position before
    // anything is measured from it.
    QTRY_COMPARE(menu.pos(), menuPosition);
    auto *games = menu.findChild<QPushButton *>(QStringLiteral("games"));
    auto *lessons = menu.findChild<QPushButton *>(QStringLiteral("lessons"));
    // A mirrored grid puts Games at the left.
    QCOMPARE(games->x() < lessons->x(), direction == Qt::RightToLeft);
    // Only x depends on the button. The y value is the menu's y plus 92, so a menu at y 150 gives
    // 150 + 114 - 22 = 242.
    QCOMPARE(menu.GamesPopupPosition(), QPoint(menuPosition.x() + games->x() - 163, menuPosition.y() + 114 - 22));
}

void tst_HarfixMain::titleIsTranslated()
{
    translate::setLanguage(QStringLiteral("AR_ar_AR"));
    HarfixMain menu;
    QCOMPARE(menu.windowTitle(), QStringLiteral("قائمة البداية - حرفكس"));
    // Object names stay the same in Arabic and only the texts change, so the lookups match those
    // of the English rows.
    QCOMPARE(menu.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("الدروس"));
    QCOMPARE(menu.findChild<QPushButton *>(QStringLiteral("games"))->toolTip(),
        QStringLiteral("العاب تدريب الكتابة التفاعلية"));
}

QTEST_MAIN(tst_HarfixMain)
#include "tst_harfixmain.moc"

/*
 * Drives the lesson window through its buttons, slots and scroll bar, and checks what it shows and
 * what it stores in the activity log. Before a test function or data row runs, a new temporary
 * users database is created, the global user and last activity are reset and the English-interface
 * translation is switched on; tests that need another layout or language switch again before they
 * build a window. Scrolling the lesson text marks a lesson as read, and moving on or closing then
 * writes a row, so the tests work out the expected row first, leave the lesson, and read the
 * database back. Further tests follow the buttons into the space game and the practice window, and
 * others go through the installed lesson texts themselves.
 */
#include "app/harfixmain.h"
#include "games/gamespaceitemletter.h"
#include "games/gamespacewindow.h"
#include "keyboard/keyboardmap.h"
#include "keyboard/keynames.h"
#include "storage/dbstuff.h"
#include "storage/globals.h"
#include "support/databases.h"
#include "support/modalresponder.h"
#include "support/testinit.h"
#include "support/translationswitch.h"
#include "training/lessons.h"
#include "training/practising.h"

#include <QApplication>
#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Answers one lesson text with a blank, as a translation file whose lesson ends early would.
class BlankLessonTranslator : public QTranslator
{
public:
    // The source text has to equal the program's key byte for byte; for lesson 10 it is "add text
    // of lesson 10 here in the translation file".
    explicit BlankLessonTranslator(int lesson)
        : source(QStringLiteral("add text of lesson %1 here in the translation file").arg(lesson).toUtf8())
    {
    }
    // Qt asks installed translators one after another until one gives a non-null string, so the
    // texts not meant here fall through to the translation installed before.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // One blank is a non-null answer, so the search stops here and the lesson text counts as
        // present but empty once trimmed.
        if (qstrcmp(context, "Lessons") == 0 && source == sourceText)
            return QStringLiteral(" ");
        // A null string means "not found"; an empty but non-null one would blank every other text
        // of the program.
        return QString();
    }
    // No file is loaded, so the base class would report empty, and installTranslator would then
    // return false and send no language change event.
    bool isEmpty() const override { return false; }

private:
    // Kept as UTF-8 bytes, so that it can be compared directly with the const char key that Qt
    // passes in.
    QByteArray source;
};

} // namespace

// QtTest runs the private slots in the order of their declaration, with init() and cleanup()
// around each test function and around each row of its data table.
class tst_Lessons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // QtTest finds the data table by the suffix _data, so a test and its table must be renamed
    // together; without the table the QFETCH calls in the test would fail.
    void keysOfInterestComeFromTheInstalledFile_data();
    void keysOfInterestComeFromTheInstalledFile();
    void newWindowShowsLessonOneWithItsKeysColoured();
    void navigationStopsAtTheFirstAndTheLastLesson();
    void nextIsDisabledBeforeABlankLesson();
    void leavingAReadLessonWritesOneRow_data();
    void leavingAReadLessonWritesOneRow();
    void aLessonReadAgainRightAfterItsRowWritesNoSecond();
    void readingTimeCountsFromConstructionAndFromEachMove();
    void movingOnFromAScrolledTextDoesNotCountTheNextLessonAsRead();
    void closingShowsTheStartMenuWhileItExists();
    void hiddenLessonWindowsLeaveOthersAloneAndWriteNothing();
    void interestKeysAreColouredByFinger_data();
    void interestKeysAreColouredByFinger();
    void captionsOfEveryLessonShownAreGatheredInOrder();
    void shiftKeyShowsTheShiftedCaptions();
    void pressingALetterKeyShowsTheHandThatTypesIt();
    void arabicInterfaceSwapsTheArrows();
    void gameButtonStartsTheSpaceGameWithTheGatheredCaptions();
    void practiseButtonOpensThisLessonsPracticeText();
    void lessonTextsTeachTheKeysOfTheirLayout_data();
    void lessonTextsTeachTheKeysOfTheirLayout();
    void onlyALessonWithAPracticeTextSendsTheUserToIt_data();
    void onlyALessonWithAPracticeTextSendsTheUserToIt();
    void alifMaqsuraEndsEveryWordOutsideTheDrillRows_data();
    void alifMaqsuraEndsEveryWordOutsideTheDrillRows();
    void everyLessonTextOverflowsTheTextBrowser_data();
    void everyLessonTextOverflowsTheTextBrowser();

private:
    Lessons *openWindow();
    QPushButton *button(Lessons *window, const QString &name);
    QStringList lessonRows() const;

    // Lives as long as the test object: the files are loaded once, and each test then merely
    // switches between them.
    TranslationSwitch translations;
    // Replaced in init(), which also removes the folder of the test before; the database therefore
    // stays on disk throughout cleanup().
    std::unique_ptr<QTemporaryDir> folder;
    // One per test, so that its count starts at zero and cleanup() can tell whether this test
    // raised a message box.
    std::unique_ptr<ModalResponder> responder;
};

// A failure here makes QtTest skip the test functions, which would otherwise compare against
// untranslated texts.
void tst_Lessons::initTestCase()
{
    initHarfixTest();
    QVERIFY(translations.load());
}

// Gives every test the same start. The order matters in one place: UsersDbPath must name the new
// folder before the database is created there, and before a window writes to it.
void tst_Lessons::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    UsersDbPath = folder->filePath(QStringLiteral("Users.dB"));
    QVERIFY(createUsersDatabase(UsersDbPath));
    CurrentUserName = QStringLiteral("user1");
    // This global outlives a window. A "5 Read" left over from one test would hold back the row
    // that the next test expects for lesson 5.
    LastActivityKey.clear();
    responder = std::make_unique<ModalResponder>();
    translations.use(QStringLiteral("ar_en_us"));
}

// Runs after a failed test too. The translation and the layout direction belong to the
// application, not to a window, so they are put back here for the test that follows.
void tst_Lessons::cleanup()
{
    // No lesson operation has a message of its own; a box here is a storage failure.
    QCOMPARE(responder->count(), 0);
    responder.reset();
    translations.use(QString());
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// The window has no parent, so the caller owns it until it is closed, as closing deletes it. Tests
// that leave it open hold it in a unique_ptr; tests that close it hold a QPointer and wait for
// that to become null.
Lessons *tst_Lessons::openWindow()
{
    auto *window = new Lessons(nullptr);
    window->show();
    // QVERIFY contains a plain return and cannot be used in a function that returns a value, so a
    // window that is not exposed in time is just reported.
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("lesson window not exposed");
    return window;
}

// The callers use the result without a check, so the warning puts the name of a missing button
// into the log before a null pointer is used.
QPushButton *tst_Lessons::button(Lessons *window, const QString &name)
{
    auto *found = window->findChild<QPushButton *>(name);
    if (!found)
        qWarning("no button %s", qPrintable(name));
    return found;
}

void tst_Lessons::keysOfInterestComeFromTheInstalledFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("lesson");
    QTest::addColumn<QString>("keys");

    // The home row without R3_5 and R3_6, which lie between the two index fingers' resting keys.
    const QString home = QStringLiteral("R3_1 R3_2 R3_3 R3_4 R3_7 R3_8 R3_9 R3_10");
    const QString lesson0 = QStringLiteral("lesson 0 key of interest. ex:  R1_3 Shift Ctrl");
    const QString lesson19 = QStringLiteral("lesson 19 key of interest. ex:  R1_3 Shift Ctrl");
    // Lessons 0, 19 and 34 have no key list in these files, and the source text itself comes back,
    // which is why the expected value is the placeholder.
    for (const QString &file : { QStringLiteral("ar_en_us"), QStringLiteral("ar_ar_ar"), QStringLiteral("ar_ar_eg") }) {
        const QByteArray name = file.toLatin1();
        QTest::newRow(name + " lesson 0") << file << 0 << lesson0;
        QTest::newRow(name + " lesson 1") << file << 1 << home;
        QTest::newRow(name + " lesson 19") << file << 19 << lesson19;
        QTest::newRow(name + " lesson 34")
            << file << 34 << QStringLiteral("lesson 34 key of interest. ex:  R1_3 Shift Ctrl");
    }
    QTest::newRow("ar_en_us lesson 3") << "ar_en_us" << 3 << "R3_7 R4_7 R3_4 R2_5";
    QTest::newRow("ar_ar_ar lesson 3") << "ar_ar_ar" << 3 << "R3_7 R4_7 R3_4 R2_5";
    QTest::newRow("ar_ar_eg lesson 3") << "ar_ar_eg" << 3 << "Shift R3_7 R3_3 R3_4 R2_5";
    // R2_2 stands in the list twice and must come back twice; the caption list that the space game
    // uses is built from such lists.
    QTest::newRow("ar_ar_eg lesson 8 repeats a key") << "ar_ar_eg" << 8 << "R3_5 R2_2 R3_4 R2_2 R3_2";
    QTest::newRow("ar_ar_ar lesson 18") << "ar_ar_ar" << 18 << "Shift R3_8 R4_9 R2_10 R4_11";
    QTest::newRow("ar_ar_eg lesson 12") << "ar_ar_eg" << 12 << "Shift R3_4 R4_5 R4_4 R3_7 R4_7 R3_3";
    // The source texts are not uniform: lesson 16 has one blank after "ex:" and lesson 17 has two.
    // A lookup that built both the same way would miss one of the translations.
    QTest::newRow("no translation, one blank") << QString() << 16 << "lesson 16 key of interest. ex: R1_3 Shift Ctrl";
    QTest::newRow("no translation, two blanks") << QString() << 17 << "lesson 17 key of interest. ex:  R1_3 Shift Ctrl";
}

// Calls the function on the class, without a window. An empty file name switches the translation
// off, so those rows see the source text.
void tst_Lessons::keysOfInterestComeFromTheInstalledFile()
{
    QFETCH(QString, file);
    QFETCH(int, lesson);
    QFETCH(QString, keys);
    translations.use(file);
    QCOMPARE(Lessons::LessonKeysOfInterest(lesson), keys);
}

// Checks the state straight after construction and showing, before any input: number, buttons,
// reading state, text, keyboard colours, captions and the picture of the hands.
void tst_Lessons::newWindowShowsLessonOneWithItsKeysColoured()
{
    std::unique_ptr<Lessons> window(openWindow());
    QCOMPARE(window->windowTitle(), QStringLiteral("Language training lessons"));
    QCOMPARE(window->size(), QSize(774, 600));
    QCOMPARE(window->lessonNumber(), 1);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lessonnumber"))->text(), QStringLiteral("1"));
    QVERIFY(!button(window.get(), QStringLiteral("previous_Btn"))->isEnabled());
    QVERIFY(button(window.get(), QStringLiteral("next_Btn"))->isEnabled());
    QVERIFY(!window->lessonRead());
    QVERIFY(window->readingSeconds().isEmpty());

    const auto *browser = window->findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("home row")));
    QCOMPARE(browser->contextMenuPolicy(), Qt::NoContextMenu);

    // Lesson 1: the eight home keys, in the colour of their finger, with the plain captions.
    const QStringList colours
        = { "#94ba6d", "#409ec9", "#f07598", "#859399", "#859399", "#f07598", "#409ec9", "#94ba6d" };
    // The i-th key is checked against the i-th colour, so the key list of lesson 1 and the colour
    // list must keep the same length and order.
    const QStringList keys = Lessons::LessonKeysOfInterest(1).split(QLatin1Char(' '));
    QStringList captions;
    for (int i = 0; i < keys.size(); ++i) {
        QPushButton *key = button(window.get(), KeyButtonName(keys.at(i)));
        QCOMPARE(key->styleSheet(), QStringLiteral("background-color: ") + colours.at(i));
        captions << key->text();
    }
    QCOMPARE(captions.join(QLatin1Char(' ')), QStringLiteral("ش س ي ب ت ن م ك"));
    // The captions are gathered with one blank between them and none at the ends; the game test
    // later splits the string at those blanks.
    QCOMPARE(window->interestCaptions(), captions.join(QLatin1Char(' ')));
    QVERIFY(button(window.get(), QStringLiteral("PushButton_R3_5"))->styleSheet().isEmpty());
    QCOMPARE(button(window.get(), QStringLiteral("PushButton_R2_12"))->text(), QStringLiteral("د"));

    // The resting hands: the picture and its scaled copy, no finger mark.
    const QList<QGraphicsItem *> items = window->findChild<QGraphicsView *>(QStringLiteral("view"))->scene()->items();
    // A finger mark would be a third item or an ellipse, so the count and the type check together
    // rule it out.
    QCOMPARE(items.size(), 2);
    for (QGraphicsItem *item : items)
        QCOMPARE(item->type(), int(QGraphicsPixmapItem::Type));
}

// Walks from lesson 1 to the last and one step back, and checks at both ends that the button is
// disabled and that the slot behind it refuses as well.
void tst_Lessons::navigationStopsAtTheFirstAndTheLastLesson()
{
    std::unique_ptr<Lessons> window(openWindow());
    QPushButton *previous = button(window.get(), QStringLiteral("previous_Btn"));
    QPushButton *next = button(window.get(), QStringLiteral("next_Btn"));
    auto *number = window->findChild<QLabel *>(QStringLiteral("lessonnumber"));
    auto *browser = window->findChild<QTextBrowser *>(QStringLiteral("textBrowser"));

    // Called directly because click() does nothing on a disabled button; this reaches the limit
    // inside the slot itself.
    window->on_previous_Btn_clicked();
    QCOMPARE(window->lessonNumber(), 1);

    next->click();
    QCOMPARE(window->lessonNumber(), 2);
    QVERIFY(previous->isEnabled());
    previous->click();
    QCOMPARE(window->lessonNumber(), 1);
    QCOMPARE(number->text(), QStringLiteral("1"));
    QVERIFY(!previous->isEnabled());

    while (window->lessonNumber() < 17) {
        // Checked before each click: a disabled button would leave the number unchanged and the
        // loop would not end.
        QVERIFY2(next->isEnabled(), qPrintable(QString::number(window->lessonNumber())));
        next->click();
    }
    QVERIFY(next->isEnabled());
    next->click();
    QCOMPARE(window->lessonNumber(), Lessons::LastLesson);
    QCOMPARE(number->text(), QStringLiteral("18"));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Lesson 18")));
    QVERIFY(!next->isEnabled());
    // Again the slot and not the button, which is disabled by now: the number must stay at the
    // last lesson.
    window->on_next_Btn_clicked();
    QCOMPARE(window->lessonNumber(), Lessons::LastLesson);

    previous->click();
    QCOMPARE(window->lessonNumber(), 17);
    QVERIFY(next->isEnabled());
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Lesson 17")));
}

// The next button depends on the text of the lesson after the one shown. With lesson 10 blank it
// is enabled on 8, disabled on 9, and enabled again after going back to 8.
void tst_Lessons::nextIsDisabledBeforeABlankLesson()
{
    BlankLessonTranslator blank(10);
    // Qt asks the translator installed last first, so this one gets ahead of the translation file
    // that init() switched on.
    QCoreApplication::installTranslator(&blank);
    std::unique_ptr<Lessons> window(openWindow());
    QPushButton *next = button(window.get(), QStringLiteral("next_Btn"));
    while (window->lessonNumber() < 8)
        next->click();
    QVERIFY(next->isEnabled());
    next->click();
    QCOMPARE(window->lessonNumber(), 9);
    QVERIFY(!next->isEnabled());
    button(window.get(), QStringLiteral("previous_Btn"))->click();
    QVERIFY(next->isEnabled());
    // Taken out while the object still exists. If a check above returns early, the destructor of
    // QTranslator does the same.
    QCoreApplication::removeTranslator(&blank);
}

// Gives each row as its columns joined by bars. The coalesce calls turn NULL into the word null,
// so a NULL in log3 to log6 differs from the empty strings that lessonRow() expects.
QStringList tst_Lessons::lessonRows() const
{
    return readRows(UsersDbPath,
        QStringLiteral("select topic, log1, log2, coalesce(log3, 'null'), coalesce(log4, 'null'), "
                       "coalesce(log5, 'null'), coalesce(log6, 'null'), username from activitylog"));
}

namespace {

// Setting the bar stands in for the user's scrolling: its change of value is what makes the window
// check how far the text has been read.
void scrollTo(Lessons *window, double fraction)
{
    QScrollBar *bar = window->findChild<QTextBrowser *>(QStringLiteral("textBrowser"))->verticalScrollBar();
    // The range is known only once the text is laid out in a shown window. With a maximum of 0
    // every fraction would mean position 0 and nothing would be scrolled.
    QVERIFY(bar->maximum() > 0);
    // Rounded up so that 0.8 does not fall short of the limit: with a maximum of 501 it gives
    // 400.8 and so 401, where cutting off would give 400, which is 79.8 %.
    bar->setValue(int(std::ceil(fraction * bar->maximum())));
}

// The window of that class that a button has just opened without a parent.
template <class Window> Window *lastTopLevel()
{
    // Null when there is no such window. With several, the result follows the order of
    // topLevelWidgets(), which Qt does not define, so a test should have just one of that class
    // open.
    Window *window = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<Window *>(widget))
            window = found;
    }
    return window;
}

// Lesson 5 read in 0 seconds gives "Lesson|5|0|||||" and then the hashed user name: the five bars
// enclose the four empty columns log3 to log6. The user is the one that init() sets.
QString lessonRow(int lesson, int seconds)
{
    return QStringLiteral("Lesson|%1|%2|||||").arg(lesson).arg(seconds) + dB_Stuff::HashText(QStringLiteral("user1"));
}

// The row that leaving the lesson shown writes: its number and the seconds its clock gave when it was read, which
// a slow run (the sanitizers on a busy machine) may make more than 0.
QString rowOnLeaving(const Lessons *window)
{
    // Has to be called before the lesson is left, since moving on changes the number and clears
    // the seconds. For an unread lesson the seconds are empty and count as 0 here.
    return lessonRow(window->lessonNumber(), window->readingSeconds().toInt());
}

} // namespace

void tst_Lessons::leavingAReadLessonWritesOneRow_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<double>("scrolled");
    QTest::addColumn<bool>("written");

    // Twelve rows: each of the three ways to leave a lesson with four positions of the text, two
    // of them just at and just below the 80 % limit.
    for (const char *way : { "next", "previous", "close" }) {
        QTest::newRow(QByteArray(way) + ", to the end") << way << 1.0 << true;
        QTest::newRow(QByteArray(way) + ", to 80 %") << way << 0.8 << true;
        QTest::newRow(QByteArray(way) + ", to 79 %") << way << 0.79 << false;
        QTest::newRow(QByteArray(way) + ", not scrolled") << way << 0.0 << false;
    }
}

void tst_Lessons::leavingAReadLessonWritesOneRow()
{
    QFETCH(QString, way);
    QFETCH(double, scrolled);
    QFETCH(bool, written);

    // A QPointer, because the "close" rows have the window deleted by the program while the other
    // rows delete it at the end.
    QPointer<Lessons> window = openWindow();
    // Lesson 2 can be left in both directions; on lesson 1 the previous button is disabled. Lesson
    // 1 itself was not scrolled, so leaving it writes nothing.
    window->on_next_Btn_clicked();
    QCOMPARE(window->lessonNumber(), 2);
    if (scrolled > 0)
        scrollTo(window, scrolled);
    QCOMPARE(window->lessonRead(), written);
    const QString row = rowOnLeaving(window);

    if (way == QLatin1String("next"))
        button(window, QStringLiteral("next_Btn"))->click();
    else if (way == QLatin1String("previous"))
        button(window, QStringLiteral("previous_Btn"))->click();
    else
        QVERIFY(window->close());

    QCOMPARE(lessonRows(), written ? QStringList { row } : QStringList());
    // The note consists of the lesson's number and the word Read; it stays empty when no row was
    // written.
    QCOMPARE(LastActivityKey, written ? QStringLiteral("2 Read") : QString());
    if (way == QLatin1String("close")) {
        // The deletion is deferred, so the macro lets events run until the pointer is null.
        QTRY_VERIFY(window.isNull());
    } else {
        // The lesson moved to starts unread.
        QVERIFY(!window->lessonRead());
        QVERIFY(window->readingSeconds().isEmpty());
        delete window;
    }
}

// The row is held back by the last activity noted, not by the lesson window: the same lesson is
// written again as soon as LastActivityKey holds something else.
void tst_Lessons::aLessonReadAgainRightAfterItsRowWritesNoSecond()
{
    std::unique_ptr<Lessons> window(openWindow());
    // Goes through lessons 1 to 4 without scrolling, so they add no rows and leave no note.
    while (window->lessonNumber() < 5)
        window->on_next_Btn_clicked();
    scrollTo(window.get(), 1.0);
    const QString first = rowOnLeaving(window.get());
    window->on_next_Btn_clicked(); // row for lesson 5
    window->on_previous_Btn_clicked(); // lesson 6 was not read
    scrollTo(window.get(), 1.0);
    window->on_next_Btn_clicked(); // the last activity noted is still lesson 5 read
    // Lesson 5 was read and left twice, yet one row stands: leaving lesson 6 unread in between did
    // not change the note.
    QCOMPARE(lessonRows(), QStringList { first });

    // Another activity in between (a practice run notes its own key) lets the row through again.
    LastActivityKey = QStringLiteral("something else");
    // The window is on lesson 6 again here, so this goes back to lesson 5 for its third reading.
    window->on_previous_Btn_clicked();
    scrollTo(window.get(), 1.0);
    const QString second = rowOnLeaving(window.get());
    window->on_next_Btn_clicked();
    QCOMPARE(lessonRows(), QStringList({ first, second }));
}

// The window keeps whole seconds, so the waits are at least a second long and the checks compare
// sizes instead of exact values, which a slow machine would change.
void tst_Lessons::readingTimeCountsFromConstructionAndFromEachMove()
{
    std::unique_ptr<Lessons> window(openWindow());
    QTest::qWait(1100);
    scrollTo(window.get(), 1.0);
    const int firstLesson = window->readingSeconds().toInt();
    QVERIFY2(firstLesson >= 1, qPrintable(window->readingSeconds()));

    // Every later event at or beyond 80 % takes the time again.
    QTest::qWait(1000);
    // The text is already at its end, and setting the same value again would signal nothing. Going
    // back to 90 % is a change and still beyond the limit.
    scrollTo(window.get(), 0.9);
    const int again = window->readingSeconds().toInt();
    // At least 1000 ms passed since the first reading, so the count of whole seconds has grown by
    // one or more, whatever fraction had been dropped.
    QVERIFY(again > firstLesson);

    window->on_next_Btn_clicked();
    scrollTo(window.get(), 1.0);
    const int secondLesson = window->readingSeconds().toInt();
    // Would fail if the clock ran on from construction: the value for lesson 2 would then be at
    // least as large as the last one for lesson 1.
    QVERIFY2(secondLesson < again, qPrintable(window->readingSeconds()));
    window->on_next_Btn_clicked();
    const QStringList rows = lessonRows();
    QCOMPARE(rows.size(), 2);
    // The row for lesson 1 holds the time of its latest reading event, not of the first one past
    // the limit.
    QCOMPARE(rows.at(0), lessonRow(1, again));
    QCOMPARE(rows.at(1), lessonRow(2, secondLesson));
}

// Loading the next text moves the scroll bar from the end of the old text. If that change counted
// as reading, lesson 2 would be marked as read without having been seen.
void tst_Lessons::movingOnFromAScrolledTextDoesNotCountTheNextLessonAsRead()
{
    std::unique_ptr<Lessons> window(openWindow());
    scrollTo(window.get(), 1.0);
    const QString row = rowOnLeaving(window.get());
    window->on_next_Btn_clicked();
    QVERIFY(!window->lessonRead());
    // Leaves lesson 2 and then lesson 3. A reading mark carried over to either would add a second
    // row below.
    window->on_next_Btn_clicked();
    window->on_previous_Btn_clicked();
    QCOMPARE(lessonRows(), QStringList { row });
}

// First closes a lesson window while a start menu exists, then does the same without one. The menu
// is created but not shown, so its becoming visible is the work of the lesson window's closing.
void tst_Lessons::closingShowsTheStartMenuWhileItExists()
{
    auto *menu = new HarfixMain(nullptr);
    // Closing the menu below has to destroy it, so that StartMenuWindow becomes null for the
    // second half of the test.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    StartMenuWindow = menu;
    QPointer<Lessons> window = openWindow();
    QVERIFY(!menu->isVisible());
    window->close();
    // Checked without running events: the menu is shown within close(), not later together with
    // the deletion.
    QVERIFY(menu->isVisible());
    QTRY_VERIFY(window.isNull());

    // Without a start menu the row is written all the same and nothing is shown.
    menu->close();
    QTRY_VERIFY(StartMenuWindow.isNull());
    window = openWindow();
    scrollTo(window, 1.0);
    const QString row = rowOnLeaving(window);
    window->close();
    QTRY_VERIFY(window.isNull());
    QCOMPARE(lessonRows(), QStringList { row });
    const QWidgetList shown = QApplication::topLevelWidgets();
    // A top-level widget may still exist, but none may be visible.
    QVERIFY(std::none_of(shown.cbegin(), shown.cend(), [](const QWidget *widget) { return widget->isVisible(); }));
}

// Other windows may create a lesson window just to ask for key lists. Neither that nor its
// deletion may touch the shown lesson, its reading mark, its captions, the global pointer or the
// log.
void tst_Lessons::hiddenLessonWindowsLeaveOthersAloneAndWriteNothing()
{
    std::unique_ptr<Lessons> window(openWindow());
    while (window->lessonNumber() < 7)
        window->on_next_Btn_clicked();
    scrollTo(window.get(), 1.0);
    const QString row = rowOnLeaving(window.get());
    // Set by hand, so that the check below can tell whether a hidden window put itself in place of
    // the shown one or cleared the pointer when it was deleted.
    LessonsWindow = window.get();
    const QString captions = window->interestCaptions();

    // What the key picker does: a hidden lesson window asked for every key list, then deleted.
    {
        std::unique_ptr<Lessons> hidden(new Lessons(nullptr));
        for (int lesson = 0; lesson <= 33; ++lesson)
            hidden->LessonKeysOfInterest(lesson);
        QCOMPARE(hidden->lessonNumber(), 1);
    }
    delete new KeyBoardMap(true, nullptr);

    QCOMPARE(window->lessonNumber(), 7);
    QVERIFY(window->lessonRead());
    QCOMPARE(window->interestCaptions(), captions);
    QCOMPARE(LessonsWindow.data(), window.get());
    QVERIFY(lessonRows().isEmpty());
    // Leaving lesson 7 now must still write its row, which shows that its reading state and its
    // time came through unchanged.
    window->on_next_Btn_clicked();
    QCOMPARE(window->lessonNumber(), 8);
    QCOMPARE(lessonRows(), QStringList { row });

    // A read lesson window deleted without being closed writes nothing either.
    window->on_next_Btn_clicked();
    scrollTo(window.get(), 1.0);
    // Destroys the window without a close event. The one row found afterwards is that of lesson 7,
    // so lesson 9, though read, was not written.
    window.reset();
    QCOMPARE(lessonRows().size(), 1);
}

void tst_Lessons::interestKeysAreColouredByFinger_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("colours");
    QTest::addColumn<QString>("captions");

    // Shift and Ctrl have colours of their own and give the captions SHIFT and CTRL; the letter
    // keys take the colour of their finger.
    QTest::newRow("diacritics with Shift")
        << "Shift R2_1 R2_2 R3_1 R3_2"
        << QStringList { "PushButton_Shift", "PushButton_R2_1", "PushButton_R2_2", "PushButton_R3_1",
               "PushButton_R3_2" }
        << QStringList { "#FFF000", "#94ba6d", "#409ec9", "#94ba6d", "#409ec9" } << "SHIFT ض ص ش س";
    // The extra blanks must yield neither an empty key name nor an empty caption.
    QTest::newRow("Ctrl, blanks around") << "  Ctrl  R3_10 " << QStringList { "PushButton_Ctrl", "PushButton_R3_10" }
                                         << QStringList { "#00FF00", "#94ba6d" } << "CTRL ك";
    // The button is coloured once, but its caption is gathered for each mention.
    QTest::newRow("a key twice") << "R2_2 R2_2" << QStringList { "PushButton_R2_2" } << QStringList { "#409ec9" }
                                 << "ص ص";
    // A key name without a button is passed over: no colour, no caption and no failure.
    QTest::newRow("the space bar's key name names no button") << "R5_5" << QStringList() << QStringList() << "";
}

void tst_Lessons::interestKeysAreColouredByFinger()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, colours);
    QFETCH(QString, captions);

    std::unique_ptr<Lessons> window(openWindow());
    // Lesson 1 has gathered its captions by now. Clearing the colours does not clear them, so they
    // stand in front of the new ones in the last check.
    const QString lessonOne = window->interestCaptions();
    window->ClearKeyBoardLayoutColors();
    window->SetInterestKeyColor(keys);
    for (int i = 0; i < buttons.size(); ++i)
        QCOMPARE(
            button(window.get(), buttons.at(i))->styleSheet(), QStringLiteral("background-color: ") + colours.at(i));
    // Goes through every button of the window to catch colours left on keys outside the list;
    // pushButton_19 is excepted and may have a style sheet.
    const QList<QPushButton *> all = window->findChildren<QPushButton *>();
    for (QPushButton *other : all) {
        if (!buttons.contains(other->objectName()))
            QVERIFY2(other->styleSheet().isEmpty() || other->objectName() == QLatin1String("pushButton_19"),
                qPrintable(other->objectName()));
    }
    // With no new caption the blank between the two parts would be left at the end, hence the
    // trimming.
    QCOMPARE(window->interestCaptions(), (lessonOne + QLatin1Char(' ') + captions).trimmed());
}

// Colours and captions behave differently: a move replaces the colours, while the captions of the
// lesson shown are added to those before, even when a lesson is shown again.
void tst_Lessons::captionsOfEveryLessonShownAreGatheredInOrder()
{
    std::unique_ptr<Lessons> window(openWindow());
    const QString one = QStringLiteral("ش س ي ب ت ن م ك");
    const QString two = QStringLiteral("ث ه ي ن");
    window->on_next_Btn_clicked();
    QCOMPARE(window->interestCaptions(), one + ' ' + two);
    // The colours are those of lesson 2 alone.
    QVERIFY(button(window.get(), QStringLiteral("PushButton_R3_1"))->styleSheet().isEmpty());
    QVERIFY(!button(window.get(), QStringLiteral("PushButton_R2_3"))->styleSheet().isEmpty());
    window->on_previous_Btn_clicked();
    QCOMPARE(window->interestCaptions(), one + ' ' + two + ' ' + one);

    // Lesson 8 names ص twice.
    while (window->lessonNumber() < 8)
        window->on_next_Btn_clicked();
    // Just the end is compared, because the captions of the lessons passed on the way stand before
    // it.
    QVERIFY(window->interestCaptions().endsWith(QStringLiteral(" ل ص ب ص س")));
}

// The captions are shifted while the button is held, so press and release are sent separately. The
// colours must not change with them.
void tst_Lessons::shiftKeyShowsTheShiftedCaptions()
{
    std::unique_ptr<Lessons> window(openWindow());
    QPushButton *shift = button(window.get(), QStringLiteral("PushButton_Shift"));
    QPushButton *r2_1 = button(window.get(), QStringLiteral("PushButton_R2_1"));
    QPushButton *r3_1 = button(window.get(), QStringLiteral("PushButton_R3_1"));
    const QString colour = r3_1->styleSheet();
    QTest::mousePress(shift, Qt::LeftButton);
    QCOMPARE(r2_1->text(), QStringLiteral("َ"));
    QCOMPARE(r3_1->text(), QStringLiteral("ِ"));
    QCOMPARE(button(window.get(), QStringLiteral("PushButton_R4_11"))->text(), QStringLiteral("؟"));
    QCOMPARE(r3_1->styleSheet(), colour);
    QTest::mouseRelease(shift, Qt::LeftButton);
    QCOMPARE(r2_1->text(), QStringLiteral("ض"));
    QCOMPARE(r3_1->text(), QStringLiteral("ش"));
    QCOMPARE(r3_1->styleSheet(), colour);
    // Called with 2 when the plain captions are already back, it must leave them as they are.
    window->SetKeyBoardLayoutCaption(2);
    QCOMPARE(r3_1->text(), QStringLiteral("ش"));
}

void tst_Lessons::pressingALetterKeyShowsTheHandThatTypesIt()
{
    std::unique_ptr<Lessons> window(openWindow());
    QGraphicsScene *scene = window->findChild<QGraphicsView *>(QStringLiteral("view"))->scene();
    // Images compare equal only in the same format, so this one and the pixmap from the scene are
    // both converted to RGB32.
    const QImage hand = QImage(QStringLiteral(":/images/hand3d1s.jpg")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!hand.isNull());

    // The scene lists its items from the top down, so this is the uppermost picture. That matters
    // at rest, when the scene holds two.
    auto picture = [scene]() -> QImage {
        for (QGraphicsItem *item : scene->items()) {
            if (auto *pixmap = qgraphicsitem_cast<QGraphicsPixmapItem *>(item))
                return pixmap->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        }
        return QImage();
    };
    // Null when no finger is marked, so the tests check the pointer before they read its colour or
    // position.
    auto dot = [scene]() -> QGraphicsEllipseItem * {
        for (QGraphicsItem *item : scene->items()) {
            if (auto *ellipse = qgraphicsitem_cast<QGraphicsEllipseItem *>(item))
                return ellipse;
        }
        return nullptr;
    };

    // R3_4, the left index finger: the mirrored right hand, the dot at the mirrored fingertip.
    QPushButton *left = button(window.get(), QStringLiteral("PushButton_R3_4"));
    QTest::mousePress(left, Qt::LeftButton);
    QCOMPARE(scene->items().size(), 2);
    QCOMPARE(picture(), hand.mirrored(true, false));
    QVERIFY(dot());
    QCOMPARE(dot()->brush().color(), QColor(QStringLiteral("#859399")));
    // The dots mirror each other about x = 101.5: this one spans 149 to 169, the one for the right
    // hand 34 to 54, and 149 + 54 = 34 + 169 = 203.
    QCOMPARE(dot()->rect(), QRectF(149, 23.25, 20, 20));
    QTest::mouseRelease(left, Qt::LeftButton);
    // Two items once more, but now both are pictures: the resting hands have replaced the single
    // hand and its dot.
    QCOMPARE(scene->items().size(), 2);
    QVERIFY(!dot());
    QVERIFY(picture() != hand);

    // R3_7, the right index finger: the picture as drawn.
    QPushButton *right = button(window.get(), QStringLiteral("PushButton_R3_7"));
    QTest::mousePress(right, Qt::LeftButton);
    QCOMPARE(picture(), hand);
    QVERIFY(dot());
    QCOMPARE(dot()->rect(), QRectF(34, 23.25, 20, 20));
    QTest::mouseRelease(right, Qt::LeftButton);

    // The space bar: the right hand without a mark; Ctrl changes nothing.
    QTest::mousePress(button(window.get(), QStringLiteral("Space")), Qt::LeftButton);
    QCOMPARE(picture(), hand);
    QVERIFY(!dot());
    QTest::mouseRelease(button(window.get(), QStringLiteral("Space")), Qt::LeftButton);
    // Taken after the space bar is released, as the picture that pressing Ctrl must leave in
    // place.
    const QImage resting = picture();
    QTest::mousePress(button(window.get(), QStringLiteral("PushButton_Ctrl")), Qt::LeftButton);
    QCOMPARE(picture(), resting);
    QTest::mouseRelease(button(window.get(), QStringLiteral("PushButton_Ctrl")), Qt::LeftButton);
}

void tst_Lessons::arabicInterfaceSwapsTheArrows()
{
    // The translation and the direction are both set before the window is built, and the window is
    // expected to come up with its texts, key captions and arrows in place.
    translations.use(QStringLiteral("ar_ar_eg"));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    std::unique_ptr<Lessons> window(openWindow());
    const QImage right = QIcon(QStringLiteral(":/images/rightarrow32.png")).pixmap(64).toImage();
    // From right to left, going back points to the right. The icons are compared as images of the
    // same size because an icon has no comparison of its own.
    QCOMPARE(button(window.get(), QStringLiteral("previous_Btn"))->icon().pixmap(64).toImage(), right);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("TrainingKeyboard"))->text(),
        QStringLiteral("لوحة مفاتيح ماكنتوش العربية"));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("label_4"))->text(), QStringLiteral("الدرس التالي"));
    QCOMPARE(button(window.get(), QStringLiteral("pushButton_16"))->text(), QStringLiteral("حذف"));
    // The Macintosh captions: R2_12 carries ة.
    QCOMPARE(button(window.get(), QStringLiteral("PushButton_R2_12"))->text(), QStringLiteral("ة"));
}

// Reads the letters from the game's own scene, so it covers the whole way from the gathered
// captions to the balls, and then checks that lesson and game do not disturb each other.
void tst_Lessons::gameButtonStartsTheSpaceGameWithTheGatheredCaptions()
{
    std::unique_ptr<Lessons> window(openWindow());
    window->on_next_Btn_clicked();
    scrollTo(window.get(), 1.0);
    const QString row = rowOnLeaving(window.get());
    const QStringList keys = window->interestCaptions().split(QLatin1Char(' '));
    // Eight captions from lesson 1 and four from lesson 2.
    QCOMPARE(keys.size(), 12);

    button(window.get(), QStringLiteral("pushButton_4"))->click();
    QVERIFY(window->isVisible());
    // As a child of the lesson window the game would be destroyed together with it.
    QVERIFY(window->findChildren<GamespaceWindow *>().isEmpty());
    auto *game = lastTopLevel<GamespaceWindow>();
    QVERIFY(game);
    QVERIFY(game->isVisible());
    QVERIFY(!game->isModal());
    QPointer<GamespaceWindow> alive = game;

    // The first wave carries one ball per key, from left to right in the order of the list.
    QList<gamespaceitemletter *> balls;
    for (QGraphicsView *view : game->findChildren<QGraphicsView *>()) {
        for (QGraphicsItem *item : view->scene()->items()) {
            // toGraphicsObject() gives null for plain items and qobject_cast passes null through,
            // so other things in the scene drop out here; balls without a letter are left out by
            // the next line.
            auto *ball = qobject_cast<gamespaceitemletter *>(item->toGraphicsObject());
            if (ball && !ball->Letter().isEmpty())
                balls << ball;
        }
    }
    // The scene lists items by stacking order, which says nothing about their place, so they are
    // sorted by x before the comparison with the key list.
    std::sort(balls.begin(), balls.end(),
        [](const gamespaceitemletter *a, const gamespaceitemletter *b) { return a->pos().x() < b->pos().x(); });
    QStringList letters;
    for (const gamespaceitemletter *ball : qAsConst(balls))
        letters << ball->Letter();
    QCOMPARE(letters, keys);

    // The game runs beside the lesson, which goes on from its own lesson and is not left by the game.
    // Closed, the game is deleted.
    game->close();
    QVERIFY(lessonRows().isEmpty());
    // Leaves lesson 2, which was read before the game began; its row is written now and not when
    // the game started or closed.
    window->on_next_Btn_clicked();
    QCOMPARE(window->lessonNumber(), 3);
    QCOMPARE(lessonRows(), QStringList { row });
    // Carries out the deletion that closing the game has put off, as no event loop has run since
    // then.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(alive.isNull());
}

// Opening the practice text hides the lesson window and keeps it alive; closing the practice
// window brings it back with its reading mark, so the row follows when the lesson is closed.
void tst_Lessons::practiseButtonOpensThisLessonsPracticeText()
{
    QPointer<Lessons> window = openWindow();
    LessonsWindow = window.data();
    while (window->lessonNumber() < 7)
        window->on_next_Btn_clicked();
    scrollTo(window, 1.0);
    const QString row = rowOnLeaving(window);
    button(window, QStringLiteral("pushButton"))->click();
    QVERIFY(!window->isVisible());

    QPointer<practising> practice = lastTopLevel<practising>();
    QVERIFY(practice);
    QVERIFY(practice->isVisible());
    QCOMPARE(practice->findChild<QLabel *>(QStringLiteral("lessonnumber"))->text(), QStringLiteral("7"));
    // Limited to this lesson's text: nowhere to go from it.
    QVERIFY(!practice->findChild<QPushButton *>(QStringLiteral("next_Btn"))->isEnabled());

    // Practising is not leaving the lesson: no row until the lesson window itself is left.
    practice->close();
    QVERIFY(window->isVisible());
    QVERIFY(lessonRows().isEmpty());
    window->close();
    QTRY_VERIFY(window.isNull());
    QCOMPARE(lessonRows(), QStringList { row });
    // No wait of its own is needed: the events run while waiting for the lesson window have
    // deleted the closed practice window too.
    QVERIFY(practice.isNull());
}

// Each row names a lesson and phrases its text must contain: the key to press, the finger or hand,
// or the system the layout belongs to.
void tst_Lessons::lessonTextsTeachTheKeysOfTheirLayout_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("lesson");
    QTest::addColumn<QStringList>("contained");

    // أ is Shift and the alif key on the PC layout, Shift and the zay key on the Macintosh layout.
    QTest::newRow("English, PC") << "ar_en_us" << 17 << QStringList { "SHIFT + ا", "index finger of the right hand" };
    QTest::newRow("Arabic, PC") << "ar_ar_ar" << 17 << QStringList { "SHIFT + ا", "السبابة في اليد اليمنى" };
    QTest::newRow("Arabic, Macintosh") << "ar_ar_eg" << 17 << QStringList { "SHIFT + ز", "السبابة في اليد اليمنى" };
    // The kasra: Shift with ش on the PC layout, with ث on the Macintosh layout.
    QTest::newRow("kasra, PC") << "ar_ar_ar" << 13 << QStringList { "SHIFT + ش", "الخنصر في اليد اليسرى" };
    QTest::newRow("kasra, Macintosh") << "ar_ar_eg" << 13 << QStringList { "SHIFT + ث", "الوسطى في اليد اليسرى" };
    // ة has its own key in both layouts, but not the same one.
    QTest::newRow("taa marbuta, Macintosh") << "ar_ar_eg" << 5 << QStringList { "الخنصر في اليد اليمنى", "ماكنتوش" };
    QTest::newRow("taa marbuta, PC") << "ar_en_us" << 5
                                     << QStringList { "index finger of the right hand", "one row down", "Windows" };
}

void tst_Lessons::lessonTextsTeachTheKeysOfTheirLayout()
{
    QFETCH(QString, file);
    QFETCH(int, lesson);
    QFETCH(QStringList, contained);
    translations.use(file);
    QTextDocument document;
    // Not shown: the text is fetched through the object, and nothing has to be laid out.
    std::unique_ptr<Lessons> window(new Lessons(nullptr));
    document.setHtml(window->loadlessontext(lesson, 1));
    // The document drops the markup; then non-breaking blanks and line ends become single blanks,
    // so that a phrase is found wherever the text wraps.
    const QString text = document.toPlainText().replace(QChar::Nbsp, QLatin1Char(' ')).simplified();
    for (const QString &part : contained)
        QVERIFY2(text.contains(part), qPrintable(part));
    // English prose in the English-interface file, Arabic prose in the others.
    QCOMPARE(text.contains(QStringLiteral("finger")), file == QLatin1String("ar_en_us"));
}

void tst_Lessons::onlyALessonWithAPracticeTextSendsTheUserToIt_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("withoutText");
    // In this file the practice texts of lessons 12 to 18 are blank, so lessons 1 to 11 must name
    // the practice button.
    QTest::newRow("English, PC") << "ar_en_us" << QList<int>({ 12, 13, 14, 15, 16, 17, 18 });
    QTest::newRow("Arabic, PC") << "ar_ar_ar" << QList<int>({ 12 });
    QTest::newRow("Arabic, Macintosh") << "ar_ar_eg" << QList<int>({ 12, 13 });
}

// The end of a lesson names the button that opens its practice text only where that text has letters to type;
// the other lessons send the user to the practice texts of the start menu's Training button instead.
void tst_Lessons::onlyALessonWithAPracticeTextSendsTheUserToIt()
{
    QFETCH(QString, file);
    QFETCH(QList<int>, withoutText);
    translations.use(file);
    std::unique_ptr<Lessons> window(new Lessons(nullptr));
    // Both button names are taken in the language switched on, so the lesson text is compared with
    // the words the user sees on the buttons.
    const QString learn = window->findChild<QLabel *>(QStringLiteral("label_2"))->text();
    const QString training = QCoreApplication::translate("HarfixMain", "Training");
    QList<int> found;
    for (int lesson = 1; lesson <= 18; ++lesson) {
        const QByteArray source
            = QStringLiteral("add text of practise lesson %1 here in the translation file").arg(lesson).toUtf8();
        // A file says that there is no practice text by translating it to blanks. A missing entry
        // would give back the source text and count as a text.
        const bool blank = QCoreApplication::translate("practising", source.constData()).trimmed().isEmpty();
        if (blank)
            found.append(lesson);
        QTextDocument document;
        document.setHtml(window->loadlessontext(lesson, 1));
        QTextBlock last = document.lastBlock();
        // Steps back over empty paragraphs at the end, so that the closing sentence is compared
        // and not a trailing blank line.
        while (last.isValid() && last.text().trimmed().isEmpty())
            last = last.previous();
        const QString closing = last.text();
        const QString where = QStringLiteral("%1 lesson %2: %3").arg(file).arg(lesson).arg(closing);
        // Together with the next check this demands exactly one of the two names in the closing
        // sentence.
        QVERIFY2(closing.contains(learn) == !blank, qPrintable(where));
        QVERIFY2(closing.contains(training) == blank, qPrintable(where));
    }
    QCOMPARE(found, withoutText);
}

void tst_Lessons::alifMaqsuraEndsEveryWordOutsideTheDrillRows_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("drill");
    // The heading over the drill rows as each file writes it; it must match the whole text of the
    // heading.
    QTest::newRow("English, PC") << "ar_en_us"
                                 << "Practice";
    QTest::newRow("Arabic, PC") << "ar_ar_ar" << QStringLiteral("تمرين");
    QTest::newRow("Arabic, Macintosh") << "ar_ar_eg" << QStringLiteral("تمرين");
}

// ى is written only at the end of a word, as lesson 3 teaches: in the prose, the words and the sentences of every
// lesson no Arabic letter follows it. The rows of letter groups under the drill heading may hold it anywhere.
void tst_Lessons::alifMaqsuraEndsEveryWordOutsideTheDrillRows()
{
    QFETCH(QString, file);
    QFETCH(QString, drill);
    translations.use(file);
    std::unique_ptr<Lessons> window(new Lessons(nullptr));
    // The range runs from hamza to yaa and holds ى itself. The vowel signs begin at U+064B,
    // outside it, so a sign after ى does not count as a letter.
    static const QRegularExpression inside(QStringLiteral("\u0649[\u0621-\u064A]"));
    for (int lesson = 1; lesson <= 18; ++lesson) {
        QTextDocument document;
        document.setHtml(window->loadlessontext(lesson, 1));
        bool drillRows = false;
        int drillHeadings = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (block.blockFormat().headingLevel() > 0) {
                // Each heading decides anew: the rows are excepted from the drill heading up to
                // the next heading of any level.
                drillRows = block.text() == drill;
                drillHeadings += drillRows ? 1 : 0;
            } else if (!drillRows) {
                QVERIFY2(!block.text().contains(inside),
                    qPrintable(QStringLiteral("%1 lesson %2: %3").arg(file).arg(lesson).arg(block.text())));
            }
        }
        // With a misspelt heading the drill rows would be checked as prose, and with two of them
        // more text would be excepted than intended.
        QCOMPARE(drillHeadings, 1);
    }
}

void tst_Lessons::everyLessonTextOverflowsTheTextBrowser_data()
{
    QTest::addColumn<QString>("file");
    for (const char *file : { "ar_en_us", "ar_ar_ar", "ar_ar_eg" })
        QTest::newRow(file) << file;
}

// A lesson counts as read once 80 % is scrolled, so a text that fits the browser could not be read
// at all. Each text is loaded into a shown browser and the scroll range measured.
void tst_Lessons::everyLessonTextOverflowsTheTextBrowser()
{
    QFETCH(QString, file);
    translations.use(file);
    std::unique_ptr<Lessons> window(openWindow());
    auto *browser = window->findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
    // The scroll range depends on this size: a larger browser would overflow less, so the
    // measurements below hold for this one.
    QCOMPARE(browser->size(), QSize(769, 233));
    for (int lesson = 1; lesson <= Lessons::LastLesson; ++lesson) {
        const QString text = window->loadlessontext(lesson, 1);
        QVERIFY2(!text.contains(QStringLiteral("here in the translation file")), qPrintable(QString::number(lesson)));
        // Puts the text in directly instead of moving through the lessons, so the measurement does
        // not depend on the navigation.
        browser->setHtml(text);
        // Lets the layout finish, so that the scroll bar has the range of this text and not of the
        // one before.
        QApplication::processEvents();
        // Less than a browser's height more and the last 20 % could be scrolled past before ever being seen.
        QVERIFY2(browser->verticalScrollBar()->maximum() > browser->viewport()->height(),
            qPrintable(QStringLiteral("lesson %1: %2").arg(lesson).arg(browser->verticalScrollBar()->maximum())));
    }
    // The blank text after the last lesson is what marks the end of the series for the next
    // button.
    QVERIFY(window->loadlessontext(19, 1).trimmed().isEmpty());
    // Lesson 20 has a text in the English-interface file and is blank in both Arabic ones.
    QCOMPARE(window->loadlessontext(20, 1).trimmed().isEmpty(), file != QLatin1String("ar_en_us"));
    // Lesson 21 has no translation, so its source text comes back; it is neither blank nor null.
    QCOMPARE(window->loadlessontext(21, 1), QStringLiteral("add text of lesson 21 here in the translation file"));
    // 0 and 34 lie outside the known lessons and give a null string, which differs from the blank
    // text of an existing entry.
    QVERIFY(window->loadlessontext(0, 1).isNull());
    QVERIFY(window->loadlessontext(34, 1).isNull());
}

// Creates the QApplication that the widgets need and runs the slots. As the test class is declared
// in a source file, its moc output has to be included after it.
QTEST_MAIN(tst_Lessons)
#include "tst_lessons.moc"

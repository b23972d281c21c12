/*
 * Tests the practice window from the loading of its texts to the result row in the users database.
 * A test installs its practice text, creates a window, clicks Start, sends scan codes and then
 * compares the window's position, marks, displays and stored rows. The clock is advanced by
 * calling timercount() directly, so no test waits for real seconds. Translators, finger counts,
 * result keys and the database path are shared by all windows of the process, so init() restores
 * the translators, the keys and the table before each test. A ModalResponder answers the boxes,
 * and its answers must be queued before the key or click that opens the box.
 */
#include "app/harfixmain.h"
#include "keyboard/keyboardmap.h"
#include "keyboard/scancode.h"
#include "storage/globals.h"
#include "support/databases.h"
#include "support/keyevents.h"
#include "support/modalresponder.h"
#include "support/testinit.h"
#include "training/handview.h"
#include "training/highlighter.h"
#include "training/lessons.h"
#include "training/practising.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QHash>
#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Scan codes of the PC Arabic layout's letters in the fixture text.
constexpr int KeyTa = 36; // ت, the US key J
constexpr int KeyNun = 37; // ن, K
constexpr int KeyBa = 33; // ب, F
constexpr int KeySpace = ScanCode::Space;
constexpr int KeyEnter = ScanCode::Enter;

QString sourceOf(int number)
{
    // The untranslated string that serves as the lookup key of practice text number. It must match
    // the window's own source string character for character, or the test's text would not be
    // found.
    return QStringLiteral("add text of practise lesson %1 here in the translation file").arg(number);
}

QString encoded(const QString &line)
{
    QString result;
    // Each character except the blank becomes a decimal reference of at least four digits: ت
    // (U+062A) gives 1578. Four digits matter, because the loader decodes references of exactly
    // that length and leaves shorter and longer ones as written.
    for (const QChar c : line)
        result += c == QLatin1Char(' ') ? QStringLiteral(" ")
                                        : QStringLiteral("&#%1;").arg(c.unicode(), 4, 10, QLatin1Char('0'));
    return result;
}

QString documentOf(const QStringList &lines)
{
    // Builds a text in the form the loader expects: one paragraph for each line, with the line
    // marker in front of its letters. The pre-wrap style keeps blanks that HTML would otherwise
    // collapse, so that letter positions can be counted.
    QString html
        = QStringLiteral("<html><head><style type=\"text/css\">p { white-space: pre-wrap; }</style></head><body>");
    for (const QString &line : lines)
        html += QStringLiteral("<p align=\"right\"><line>") + encoded(line) + QStringLiteral("</p>");
    return html + QStringLiteral("</body></html>");
}

QStringList lettersOf(const QString &line)
{
    // One string for each character, blanks included, which is the form of one entry of
    // LetterLines.
    QStringList letters;
    for (const QChar c : line)
        letters.append(QString(c));
    return letters;
}

// Answers the practice texts of context "practising" that a test sets; everything else goes to the installed
// translation file.
class TextTranslator : public QTranslator
{
public:
    QHash<QString, QString> texts;

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "practising") == 0) {
            // The table is keyed by the source text, so a test overrides single practice texts and
            // leaves the others alone.
            const auto found = texts.constFind(QString::fromUtf8(sourceText));
            if (found != texts.constEnd())
                return *found;
        }
        // A null string makes Qt go on to the translator installed before this one.
        return QString();
    }
    // No file is loaded into this translator, so the inherited function would report it as empty
    // although the table holds texts.
    bool isEmpty() const override { return false; }
};

// Whether the stopwatch shows these seconds, with the colon or the blank of that moment. The text that matched
// is shown again.
bool stopwatchShows(QLCDNumber *stopwatch, int seconds)
{
    // QLCDNumber does not give back the text it shows, so pictures are compared. The picture is
    // taken first, because the loop overwrites the display: for 14 seconds it tries 00:14 and then
    // 00 14. When neither matches, the last text tried stays on the display.
    const QImage shown = stopwatch->grab().toImage();
    for (const bool colon : { true, false }) {
        stopwatch->display(practising::StopwatchText(seconds, colon));
        if (stopwatch->grab().toImage() == shown)
            return true;
    }
    return false;
}

// The place in the editor's document of the letter expected next: line n is block 2n, and a spaced line keeps a
// blank after each letter.
int currentLetterPosition(const practising *window)
{
    const auto *editor = window->findChild<QTextBrowser *>(QStringLiteral("editor"));
    const QTextBlock block = editor->document()->findBlockByNumber(2 * window->CurrentLine);
    // Line type 1 is a spaced row, where letter k stands at position 2k of its block; on other
    // lines it stands at k. Column 2 is therefore four characters into a spaced row and two into a
    // sentence.
    const int step = window->LineTypes.value(window->CurrentLine) == 1 ? 2 : 1;
    return block.position() + step * window->CurrentColumn;
}

bool currentLetterInView(const practising *window)
{
    const auto *editor = window->findChild<QTextBrowser *>(QStringLiteral("editor"));
    // A cursor of its own leaves the editor's cursor and scroll position untouched. cursorRect()
    // answers in viewport coordinates, and contains() asks for the whole rectangle, so a letter
    // cut off at the edge does not count as in view.
    QTextCursor letter(editor->document());
    letter.setPosition(currentLetterPosition(window));
    return editor->viewport()->rect().contains(editor->cursorRect(letter));
}

// The three lines of the fixture text: a row of letters, a sentence of three words, a row of two letters.
const QStringList FixtureLines = { QStringLiteral("تنت"), QStringLiteral("ب ت ن"), QStringLiteral("نت") };

} // namespace

// Test class for the practice window. Qt Test calls init() and cleanup() around each test
// function, and for a function with data around each row, so rows do not see each other's windows,
// answers or result rows.
class tst_practising : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadPractiseTextPreparesLines_data();
    void loadPractiseTextPreparesLines();
    void peekAndNumbersOutsideTheTextsTouchNoLines();
    void shippedTextsShowEveryLetterWhereItIsMarked_data();
    void shippedTextsShowEveryLetterWhereItIsMarked();
    void letterRowsDrillOnlyKeysTheirLessonsTaught_data();
    void letterRowsDrillOnlyKeysTheirLessonsTaught();
    // Qt Test finds the data of a test by the suffix _data, so this slot lends the three file rows
    // of the other test to wordsEndWithAlifMaqsura().
    void wordsEndWithAlifMaqsura_data() { letterRowsDrillOnlyKeysTheirLessonsTaught_data(); }
    void wordsEndWithAlifMaqsura();

    void keyPressesBeforeStartOnlyShowTheHint();
    void typingMarksLettersAndShowsTheFingerOfAMistake();
    void theFirstMistakeOfEveryNewWindowShowsTheFingerWindow_data();
    void theFirstMistakeOfEveryNewWindowShowsTheFingerWindow();
    void aFingerWindowClosedByTheUserComesBackAfterStopAndStart();
    void enterSkipsToTheNextLineAndCountsNothing();
    void keysWithoutTheLetterConsumeItAsWrong_data();
    void keysWithoutTheLetterConsumeItAsWrong();
    void spaceReachesTheWindowOnReleaseWhileTheEditorHasFocus();
    void keysOnTheEditorAreHandledOnceAndSpaceKeepsTheTextInPlace();
    void lastLetterStopsAndAsksToTrainAgain_data();
    void lastLetterStopsAndAsksToTrainAgain();
    void startAfterTheEndBeginsTheTextAgain();
    void closedDuringTheLastQuestionTheWindowGoesWithoutTrainingAgain_data();
    void closedDuringTheLastQuestionTheWindowGoesWithoutTrainingAgain();
    void stopThenStartGoesOnAtTheSameLetter();
    void everyStartKeepsTheCurrentLetterInView_data();
    void everyStartKeepsTheCurrentLetterInView();
    void aTextWithoutLinesSaysSoAndCannotStart();

    void nextWalksUpToTheLastTextBeforeABlankOne();
    void aWindowFromALessonLimitsOnlyItself();
    void trainingButtonOpensFreePracticeAndCloseShowsTheMenu();
    void closingAWindowFromALessonShowsTheLessonAndTheMenu();
    void windowsArePlacedBesideEachOther();
    void rightToLeftSwapsTheArrows();

    void stopwatchShowsMinutesAndSeconds_data();
    void stopwatchShowsMinutesAndSeconds();
    void percentCorrectIsAnIntegerShare_data();
    void percentCorrectIsAnIntegerShare();
    void speedShowsFirstAtTheTwentyFirstMarkedTick();
    void correctAndWrongLettersGatherPerKeyAndFinger();

    void stopWritesTheResultRow();
    void resultFieldsFollowTheFigures();
    void resultTimeIsTheTimeTheStopwatchShows_data();
    void resultTimeIsTheTimeTheStopwatchShows();
    void everyResetOfTheStopwatchShowsAtOnce_data();
    void everyResetOfTheStopwatchShowsAtOnce();
    void aRepeatedResultIsNotWrittenAgain();

private:
    // With limit 0 the window is one for free practice; with a limit such as 7 it counts as opened
    // from a lesson and sets PractiseFromLesson.
    practising *newWindow(int number = 1, int limit = 0);
    QStringList activityRows() const;
    // To be called before newWindow(), because the window loads its text while it is constructed.
    void useFixture() { m_texts.texts.insert(sourceOf(1), documentOf(FixtureLines)); }
    // One shipped translation file alone, without the test's own practice texts.
    bool useShippedFile(const QString &file)
    {
        // All three translators are taken out, so that a text missing from the shipped file cannot
        // be filled in from another one. m_shipped may still be installed from before and must not
        // stand in the list twice. init() brings the usual pair back for the next test.
        QCoreApplication::removeTranslator(&m_texts);
        QCoreApplication::removeTranslator(&m_layout);
        QCoreApplication::removeTranslator(&m_shipped);
        return m_shipped.load(QStringLiteral(":/tr/lang/%1.qm").arg(file))
            && QCoreApplication::installTranslator(&m_shipped);
    }
    QPushButton *button(practising *window, const char *name) const
    {
        return window->findChild<QPushButton *>(QLatin1String(name));
    }
    void type(practising *window, int scanCode) { tapKey(window, scanCode); }
    // Types the letters expected from the current one on, right keys all, count of them or up to the end.
    void typeOn(practising *window, int count = -1);

    // Holds the users database, and is deleted with its contents when the test object goes.
    QTemporaryDir m_dir;
    QTranslator m_layout;
    QTranslator m_shipped;
    TextTranslator m_texts;
    // Made anew for each test, so that queued answers and recorded boxes do not carry over.
    std::unique_ptr<ModalResponder> m_responder;
    // Guarded pointers, because a closed practice window deletes itself; the entry then turns null
    // and cleanup() passes over it.
    QList<QPointer<practising>> m_windows;
};

void tst_practising::initTestCase()
{
    initHarfixTest();
    QVERIFY(m_layout.load(QStringLiteral(":/tr/lang/ar_en_us.qm")));
    QCoreApplication::installTranslator(&m_layout);
    QCoreApplication::installTranslator(&m_texts);
    // The window finds its database through this global. Pointing it into the temporary directory
    // before the first window exists sends all result rows of the tests there.
    UsersDbPath = m_dir.filePath(QStringLiteral("Users.dB"));
    QVERIFY(createUsersDatabase(UsersDbPath));
    CurrentUserName = QStringLiteral("user1");
}

void tst_practising::init()
{
    // The layout's file, with the test's own practice texts searched first.
    QCoreApplication::removeTranslator(&m_shipped);
    // Qt searches the translator installed last first, so the order of the two installs below
    // decides that a test's own text wins over the file. Removing both beforehand keeps each in
    // the list once and undoes useShippedFile().
    QCoreApplication::removeTranslator(&m_texts);
    QCoreApplication::removeTranslator(&m_layout);
    QCoreApplication::installTranslator(&m_layout);
    QCoreApplication::installTranslator(&m_texts);
    m_texts.texts.clear();
    // A result equal to the last one written is skipped by comparing with these keys. A key left
    // from the previous test could suppress the first row of this one.
    LastActivityKey.clear();
    LessonPractiseKey.clear();
    m_responder.reset(new ModalResponder);
    // Empties the table, so that each test counts its rows from zero.
    readRows(UsersDbPath, QStringLiteral("DELETE FROM activitylog"));
}

void tst_practising::cleanup()
{
    for (const QPointer<practising> &window : qAsConst(m_windows)) {
        if (window) {
            // close() runs the window's own close handling while the responder can still answer a
            // box. The window's self-deletion is only postponed by close(), so the delete below
            // ends it now; had it gone already, data() would be null and the delete would do
            // nothing.
            window->close();
            delete window.data();
        }
    }
    m_windows.clear();
    // An answer still pending means that a box the test expected did not open.
    QCOMPARE(m_responder->pending(), 0);
    m_responder.reset();
}

practising *tst_practising::newWindow(int number, int limit)
{
    auto *window = new practising(true, number, limit, nullptr);
    m_windows.append(window);
    return window;
}

QStringList tst_practising::activityRows() const
{
    // Each row comes back as one string with its columns joined by a vertical bar. Fields 0 to 6
    // are thus topic and log1 to log6, the numbering that the tests below split by.
    return readRows(UsersDbPath, QStringLiteral("SELECT topic, log1, log2, log3, log4, log5, log6 FROM activitylog"));
}

void tst_practising::loadPractiseTextPreparesLines_data()
{
    // The columns are the raw text, the letters and line types the window must store, and pieces
    // the returned HTML must contain. An empty list of pieces skips that check. Type 1 stands for
    // a row shown with a blank after each letter, type 0 for a line shown as written.
    QTest::addColumn<QString>("document");
    QTest::addColumn<QList<QStringList>>("lines");
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QStringList>("shown");

    const QString p = QStringLiteral("<p align=\"right\"><line>");
    QTest::newRow("row of letters is spaced")
        << p + "&#1578;&#1606;&#1578;</p>" << QList<QStringList>({ lettersOf("تنت") }) << QList<int>({ 1 })
        << QStringList({ "<line>ت ن ت </p>" });
    // With three words the line is a sentence: the HTML keeps its references untouched, while the
    // stored letters are decoded.
    QTest::newRow("three words stay as written")
        << p + "&#1578; &#1606; &#1576;</p>" << QList<QStringList>({ lettersOf("ت ن ب") }) << QList<int>({ 0 })
        << QStringList({ "<line>&#1578; &#1606; &#1576;</p>" });
    // Two words still count as a row of letters. The blank between them is a letter to type and
    // gets a blank of its own, so three blanks stand between ن and ب, and the four characters
    // become eight.
    QTest::newRow("two words are spaced, their blank too")
        << p + "&#1578;&#1606; &#1576;</p>" << QList<QStringList>({ lettersOf("تن ب") }) << QList<int>({ 1 })
        << QStringList({ "<line>ت ن   ب </p>" });
    QTest::newRow("one letter") << p + "&#1590;</p>" << QList<QStringList>({ lettersOf("ض") }) << QList<int>({ 1 })
                                << QStringList({ "<line>ض </p>" });
    // References of other lengths are not decoded, so each of their characters, from the ampersand
    // to the semicolon, becomes a separate letter of the line.
    QTest::newRow("three- and five-digit references stay as written")
        << p + "&#1578;&#160;&#12345;</p>" << QList<QStringList>({ lettersOf("ت&#160;&#12345;") }) << QList<int>({ 1 })
        << QStringList();
    // Each pair of blanks turns into one. Three blanks are one pair and one single, which leaves
    // two.
    QTest::newRow("two blanks become one, three leave two")
        << p + "&#1578;  &#1606; &#1576;   &#1578;</p>" << QList<QStringList>({ lettersOf("ت ن ب  ت") })
        << QList<int>({ 0 }) << QStringList();
    QTest::newRow("font element and point size are removed")
        << "<p align=\"right\" style=\"font-size:14.0pt;\"><font size=\"5\"><line>&#1578;&#1606;</font></p>"
        << QList<QStringList>({ lettersOf("تن") }) << QList<int>({ 1 }) << QStringList({ "<line>ت ن </p>" });
    // Equal rows reveal a spacing step that replaces by content: it would space both rows on the
    // first and again on the second.
    QTest::newRow("identical rows are each spaced once")
        << p + "&#1578;&#1606;</p>" + p + "&#1578;&#1606;</p>"
        << QList<QStringList>({ lettersOf("تن"), lettersOf("تن") }) << QList<int>({ 1, 1 })
        << QStringList({ "<line>ت ن </p><p align=\"right\"><line>ت ن </p>" });
    QTest::newRow("no marker, no lines") << "<p>&#1578;&#1606;</p>" << QList<QStringList>() << QList<int>()
                                         << QStringList();
    QTest::newRow("single blank") << " " << QList<QStringList>() << QList<int>() << QStringList();
}

void tst_practising::loadPractiseTextPreparesLines()
{
    QFETCH(QString, document);
    QFETCH(QList<QStringList>, lines);
    QFETCH(QList<int>, types);
    QFETCH(QStringList, shown);

    practising *window = newWindow();
    // The window already holds text 1; text 5 is set and loaded separately, so the lines compared
    // below come from this call and not from the constructor.
    m_texts.texts.insert(sourceOf(5), document);
    const QString html = window->LoadPractiseText(5);
    QCOMPARE(window->LetterLines, lines);
    QCOMPARE(window->LineTypes, types);
    for (const QString &part : shown)
        QVERIFY2(html.contains(part), qPrintable(html));
    QVERIFY(!html.contains(QLatin1String("<font")));
}

void tst_practising::peekAndNumbersOutsideTheTextsTouchNoLines()
{
    practising *window = newWindow();
    // Kept for comparison: with 1 as second argument LoadPractiseText() returns the text but
    // leaves the lines of the window as they are.
    const QList<QStringList> lines = window->LetterLines;
    QCOMPARE(lines.size(), 10);
    QCOMPARE(window->LoadPractiseText(12, 1), QStringLiteral(" "));
    QVERIFY(window->LoadPractiseText(2, 1).contains(QLatin1String("<line>&#")));
    QCOMPARE(window->LetterLines, lines);

    // The numbers just below and just above the texts 1 to 33. Both give an empty string, and a
    // real load of such a number also clears the lines.
    for (const int number : { 0, 34 }) {
        QVERIFY(window->LoadPractiseText(number, 1).isEmpty());
        QVERIFY(window->LoadPractiseText(number).isEmpty());
        QVERIFY(window->LetterLines.isEmpty());
    }
    // Decimal references are decoded; plain characters and hexadecimal references pass through
    // unchanged.
    QCOMPARE(practising::DecodeHtmlEntities(QStringLiteral("&#1578;&#1578;x&#x62A;")), QStringLiteral("تتx&#x62A;"));
}

void tst_practising::shippedTextsShowEveryLetterWhereItIsMarked_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("lineCounts");
    QTest::addColumn<QList<int>>("typeOneCounts");

    // Entry i belongs to text i + 1: the 21 at index 8 is the line count of text 9. The second
    // list ends at text 11, since text 12 has no lines.
    const QList<int> firstTwelve = { 10, 10, 10, 10, 10, 10, 10, 9, 21, 10, 8, 0 };
    const QList<int> typeOne = { 10, 10, 10, 10, 10, 2, 1, 0, 0, 1, 0 };
    QList<int> english = firstTwelve;
    QList<int> arabic = firstTwelve;
    QList<int> macintosh = firstTwelve;
    macintosh[6] = 8;
    // Extends each list to 33 entries, one for each text, because the test reads them with
    // at(number - 1).
    for (int n = 13; n <= 33; ++n) {
        english.append(0);
        arabic.append(8);
        macintosh.append(n == 13 ? 0 : 8);
    }
    QTest::newRow("English interface") << "ar_en_us" << english << typeOne;
    QTest::newRow("Arabic interface") << "ar_ar_ar" << arabic << typeOne;
    QTest::newRow("Macintosh layout") << "ar_ar_eg" << macintosh << typeOne;
}

void tst_practising::shippedTextsShowEveryLetterWhereItIsMarked()
{
    QFETCH(QString, file);
    QFETCH(QList<int>, lineCounts);
    QFETCH(QList<int>, typeOneCounts);

    QVERIFY(useShippedFile(file));
    // Created after the file is installed, so that the translations it reads during construction
    // come from that file.
    practising *window = newWindow();
    // The captions of the plain layer. A letter found among them can be typed without a modifier
    // key.
    const QStringList plainCaptions = window->KeyModel->CaptionList;
    for (int number = 1; number <= practising::LastTextNumber; ++number) {
        const QString where = QStringLiteral("%1 text %2").arg(file).arg(number);
        const QString html = window->LoadPractiseText(number);
        const QList<QStringList> lines = window->LetterLines;
        QVERIFY2(lines.size() == lineCounts.at(number - 1), qPrintable(where));
        // Texts beyond the end of the list have no expected number of spaced rows, and at() must
        // not be called for them.
        if (number <= typeOneCounts.size())
            QVERIFY2(window->LineTypes.count(1) == typeOneCounts.at(number - 1), qPrintable(where));

        // Every non-empty block of the shown text is a marked line, and each letter is where its mark goes.
        // At the end of a line the editor's cursor moves two blocks on, so line n must be block 2n.
        QTextDocument shown;
        shown.setHtml(html);
        QStringList blocks;
        for (QTextBlock block = shown.begin(); block.isValid(); block = block.next()) {
            if (!block.text().isEmpty()) {
                // blocks.size() is the number of lines found so far and therefore the index of
                // this one. The third line, index 2, must be block 4, with one empty block after
                // each line before it.
                QVERIFY2(block.blockNumber() == 2 * blocks.size(), qPrintable(where));
                blocks.append(block.text());
            }
        }
        QVERIFY2(blocks.size() == lines.size(), qPrintable(where));
        for (int line = 0; line < lines.size(); ++line) {
            const int step = window->LineTypes.at(line) == 1 ? 2 : 1;
            for (int k = 0; k < lines.at(line).size(); ++k) {
                const QString letter = lines.at(line).at(k);
                const QString at = QStringLiteral("%1 line %2 letter %3").arg(where).arg(line).arg(k);
                // Compares the shown character with the stored one at the position where the mark
                // goes: letter 3 is read at position 6 of a spaced row and at position 3 of a
                // sentence.
                QVERIFY2(blocks.at(line).mid(k * step, 1) == letter, qPrintable(at));
                // The blank is typed with Space and has no caption to look up.
                QVERIFY2(letter == QLatin1String(" ") || plainCaptions.contains(letter), qPrintable(at));
            }
        }
    }
    // The blank text 12 is where the Next button stops, so it has to stay blank in every shipped
    // file.
    QVERIFY(window->LoadPractiseText(12, 1).trimmed().isEmpty());
}

void tst_practising::letterRowsDrillOnlyKeysTheirLessonsTaught_data()
{
    QTest::addColumn<QString>("file");
    for (const char *file : { "ar_en_us", "ar_ar_ar", "ar_ar_eg" })
        QTest::newRow(file) << file;
}

// Texts 1 to 5, the rows of letters, are opened from lessons 1 to 5: every letter of text n lies on the plain
// layer of a key that the lessons up to n list in the same file, and no row repeats another.
void tst_practising::letterRowsDrillOnlyKeysTheirLessonsTaught()
{
    QFETCH(QString, file);
    QVERIFY(useShippedFile(file));
    practising *window = newWindow();
    const KeyBoardMap *keys = window->KeyModel;
    // Declared outside the loop, so it gathers the keys of all lessons so far: text 3 may use
    // letters of lessons 1, 2 and 3.
    QStringList taught;
    for (int number = 1; number <= 5; ++number) {
        // Key names and captions are parallel lists, so the index of a name selects its caption.
        // For an unknown name indexOf() gives -1 and value() an empty string, which matches no
        // letter, so the check below fails for letters of that key.
        for (const QString &name : Lessons::LessonKeysOfInterest(number).split(QLatin1Char(' ')))
            taught.append(keys->CaptionList.value(keys->KeyNameList.indexOf(name)));
        window->LoadPractiseText(number);
        QVERIFY(!window->LetterLines.isEmpty());
        // Each row is joined into one string, so that two rows with the same letters in the same
        // order compare equal; removing duplicates then shortens the list exactly when a row is
        // repeated.
        QStringList rows;
        for (const QStringList &line : qAsConst(window->LetterLines))
            rows.append(line.join(QString()));
        rows.removeDuplicates();
        QVERIFY2(rows.size() == window->LetterLines.size(),
            qPrintable(QStringLiteral("%1 text %2 repeats a row").arg(file).arg(number)));
        for (const QStringList &line : qAsConst(window->LetterLines))
            for (const QString &letter : line)
                QVERIFY2(taught.contains(letter),
                    qPrintable(QStringLiteral("%1 text %2: %3").arg(file).arg(number).arg(letter)));
    }
}

// In the words and sentences of texts 6 to 33 ى ends a word, as lesson 3 teaches.
void tst_practising::wordsEndWithAlifMaqsura()
{
    QFETCH(QString, file);
    QVERIFY(useShippedFile(file));
    practising *window = newWindow();
    // Matches ى when a character other than white space follows it, that is, inside a word. At the
    // end of a line or before a blank it does not match.
    static const QRegularExpression inside(QStringLiteral("\u0649\\S"));
    for (int number = 6; number <= practising::LastTextNumber; ++number) {
        window->LoadPractiseText(number);
        for (const QStringList &line : qAsConst(window->LetterLines)) {
            const QString text = line.join(QString());
            QVERIFY2(
                !text.contains(inside), qPrintable(QStringLiteral("%1 text %2: %3").arg(file).arg(number).arg(text)));
        }
    }
}

void tst_practising::keyPressesBeforeStartOnlyShowTheHint()
{
    practising *window = newWindow();
    type(window, KeyTa);
    // A tap sends a press and a release, but the hint appears once.
    QCOMPARE(m_responder->count(), 1);
    QCOMPARE(m_responder->last().title, QStringLiteral("Info"));
    QCOMPARE(m_responder->last().text, QStringLiteral("Press start button to start training"));
    QCOMPARE(window->LetterHighlighter->CorrectColumns.size() + window->LetterHighlighter->WrongColumns.size(), 0);
    QCOMPARE(window->CurrentColumn, 0);
}

void tst_practising::typingMarksLettersAndShowsTheFingerOfAMistake()
{
    useFixture();
    practising *window = newWindow();
    // The spies must be connected before the mistake, since they record only signals sent after
    // their creation.
    QSignalSpy finger(window, &practising::SIGNAL_showhandinpop);
    QSignalSpy shown(window, &practising::ShowHand);
    button(window, "start_Btn_")->click();
    Highlighter *marks = window->LetterHighlighter;
    QCOMPARE(marks->CurrentColumns, QList<int>({ 0 }));

    type(window, KeyTa);
    // Marks are stored as positions in the shown text and not as letter indexes. In this spaced
    // row the letters 0, 1 and 2 have the columns 0, 2 and 4.
    QCOMPARE(marks->CorrectColumns, QList<int>({ 0 }));
    QCOMPARE(marks->CurrentColumns, QList<int>({ 2 }));
    // ت lies on row 3, column 7 of the keyboard; the table counts both from zero.
    QCOMPARE(window->LatencyCount[2][6], 1);

    // ن (row 3, column 8) is the right middle finger's.
    type(window, KeyBa);
    // A wrong key uses up the expected letter. The mistake is charged to the finger of the key
    // that should have been pressed, ن, and not to that of ب, the key that was pressed. The signal
    // carries the same two numbers as the index of the count, 1 and 2.
    QCOMPARE(marks->WrongColumns, QList<int>({ 2 }));
    QCOMPARE(marks->WrongLines, QList<int>({ 0 }));
    QCOMPARE(FingerWrongCount[1][2], 1);
    QCOMPARE(finger.size(), 1);
    QCOMPARE(finger.first(), QVariantList({ 1, 2 }));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().first().toBool(), true);
    QVERIFY(window->FingerWindow->isVisible());
    // The editor's cursor stays beside the letter expected next on the spaced row, after a wrong letter too.
    QCOMPARE(window->findChild<QTextBrowser *>(QStringLiteral("editor"))->textCursor().positionInBlock(), 4);

    // The last letter of the row moves to the next line; a correct letter hides the finger window again.
    type(window, KeyTa);
    QCOMPARE(window->CurrentLine, 1);
    QCOMPARE(window->CurrentColumn, 0);
    QCOMPARE(marks->CurrentLines, QList<int>({ 1 }));
    QCOMPARE(marks->CurrentColumns, QList<int>({ 0 }));
    // ShowHand is sent with true for the mistake and with false for the correct letter after it.
    QCOMPARE(shown.last().first().toBool(), false);
    QVERIFY(!window->FingerWindow->isVisible());
    QCOMPARE(window->LatencyCount[2][6], 2);
    QCOMPARE(FingerCorrectCount[1][1], 2);
}

void tst_practising::theFirstMistakeOfEveryNewWindowShowsTheFingerWindow_data()
{
    QTest::addColumn<bool>("userClosedIt");
    QTest::newRow("finger window shown when the practice window closes") << false;
    QTest::newRow("finger window closed by the user before") << true;
}

void tst_practising::theFirstMistakeOfEveryNewWindowShowsTheFingerWindow()
{
    QFETCH(bool, userClosedIt);
    useFixture();
    practising *first = newWindow();
    button(first, "start_Btn_")->click();
    type(first, KeyBa);
    // Guarded pointers to the finger window here and to the practice window below turn null on
    // deletion, so the test can tell a hidden window from a deleted one.
    QPointer<HandView> firstFinger = first->FingerWindow;
    QVERIFY(firstFinger->isVisible());
    QVERIFY(HandWindowVisible);
    if (userClosedIt)
        firstFinger->close();
    // close() merely schedules the deletion of the practice window. The test does not return to an
    // event loop here, so the deferred deletions are sent by hand before this pointer is expected
    // to be null.
    QPointer<practising> closed = first;
    first->close();
    if (!userClosedIt) {
        // Deleted with its practice window, the finger window leaves the flag false.
        QVERIFY(!firstFinger);
        QVERIFY(!HandWindowVisible);
    }
    // The closed practice window is deleted, and a finger window that the user closed goes with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!closed);
    QVERIFY(!firstFinger);

    practising *second = newWindow();
    // The flag is shared by all windows; left true, it would make the new window take its finger
    // window as already shown.
    QVERIFY(!HandWindowVisible);
    QSignalSpy shown(second, &practising::ShowHand);
    button(second, "start_Btn_")->click();
    type(second, KeyBa);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().first().toBool(), true);
    QVERIFY(second->FingerWindow->isVisible());
    // A second mistake in a row must leave the finger window open.
    type(second, KeyBa);
    QVERIFY(second->FingerWindow->isVisible());
    if (firstFinger)
        delete firstFinger.data();
}

// The user closes the finger window with its own button while it shows a mistake; after Stop and Start the first
// wrong key shows it again, as in a new window.
void tst_practising::aFingerWindowClosedByTheUserComesBackAfterStopAndStart()
{
    useFixture();
    practising *window = newWindow();
    QPushButton *start = button(window, "start_Btn_");
    start->click();
    type(window, KeyBa);
    // A plain pointer is enough, because closing this window hides it without deleting it; the
    // same object is shown again after the restart.
    HandView *finger = window->FingerWindow;
    QVERIFY(finger->isVisible());
    finger->close();
    QVERIFY(!finger->isVisible());
    QVERIFY(!HandWindowVisible);
    QVERIFY(!HandWindowOpen);

    button(window, "stop_Btn")->click();
    start->click();
    // Created after the restart, so the counts of 1 below belong to the next mistake alone. That
    // mistake falls on the second letter, since Start goes on where Stop left off.
    QSignalSpy shown(window, &practising::ShowHand);
    QSignalSpy drawn(window, &practising::SIGNAL_showhandinpop);
    type(window, KeyBa);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().first().toBool(), true);
    QCOMPARE(drawn.size(), 1);
    QVERIFY(finger->isVisible());
    QVERIFY(HandWindowVisible);
}

void tst_practising::enterSkipsToTheNextLineAndCountsNothing()
{
    useFixture();
    practising *window = newWindow();
    button(window, "start_Btn_")->click();
    Highlighter *marks = window->LetterHighlighter;
    type(window, KeyTa);
    // Two letters of the row are still untyped. Enter passes over them without a mark, so the one
    // correct mark from before remains the only one.
    type(window, KeyEnter);
    QCOMPARE(window->CurrentLine, 1);
    QCOMPARE(window->CurrentColumn, 0);
    QCOMPARE(marks->CorrectColumns.size(), 1);
    QCOMPARE(marks->WrongColumns.size(), 0);
    QCOMPARE(marks->CurrentLines, QList<int>({ 1 }));

    type(window, KeyEnter);
    QCOMPARE(window->CurrentLine, 2);
    // On the last line Enter only moves the editor's cursor.
    type(window, KeyEnter);
    QCOMPARE(window->CurrentLine, 2);
    QCOMPARE(window->CurrentColumn, 0);
    QCOMPARE(marks->CurrentLines, QList<int>({ 2 }));
    QVERIFY(window->Running);
}

void tst_practising::keysWithoutTheLetterConsumeItAsWrong_data()
{
    // None of these keys types a letter, yet each uses up the expected one: it is marked wrong at
    // column 0, and the current mark moves to the second letter at column 2. Enter is not in the
    // list, as it skips the line instead.
    QTest::addColumn<int>("scanCode");
    QTest::newRow("left Shift") << ScanCode::LeftShift;
    QTest::newRow("right Shift") << ScanCode::RightShift;
    QTest::newRow("Ctrl") << ScanCode::Ctrl;
    QTest::newRow("Alt") << ScanCode::Alt;
    QTest::newRow("Backspace") << ScanCode::Backspace;
    QTest::newRow("Esc") << ScanCode::Esc;
    QTest::newRow("Caps Lock") << ScanCode::CapsLock;
    QTest::newRow("arrow up") << ScanCode::ArrowUp;
    QTest::newRow("key outside the table") << 0x146;
}

void tst_practising::keysWithoutTheLetterConsumeItAsWrong()
{
    QFETCH(int, scanCode);
    useFixture();
    practising *window = newWindow();
    button(window, "start_Btn_")->click();
    type(window, scanCode);
    QCOMPARE(window->LetterHighlighter->WrongColumns, QList<int>({ 0 }));
    QCOMPARE(window->CurrentColumn, 1);
    QCOMPARE(window->LetterHighlighter->CurrentColumns, QList<int>({ 2 }));
}

void tst_practising::spaceReachesTheWindowOnReleaseWhileTheEditorHasFocus()
{
    useFixture();
    practising *window = newWindow();
    auto *editor = window->findChild<QTextBrowser *>(QStringLiteral("editor"));
    button(window, "start_Btn_")->click();
    // Moves on to the sentence ب ت ن, whose second letter is a blank. ب is typed first, so that
    // Space is the right key next.
    type(window, KeyEnter);
    type(window, KeyBa);
    // Taken before Space is pressed, to show that a correct blank adds to neither hand's index
    // finger count.
    const int fingerPresses = FingerCorrectCount[1][1] + FingerCorrectCount[0][1];

    // The read-only editor takes the Space press itself; its release reaches the window.
    tapKey(editor, KeySpace, QStringLiteral(" "), Qt::Key_Space);
    QCOMPARE(window->CurrentColumn, 2);
    QCOMPARE(window->LetterHighlighter->CorrectColumns.size(), 2);
    QCOMPARE(FingerCorrectCount[1][1] + FingerCorrectCount[0][1], fingerPresses);

    // A second Space straight after only clears the handled-press flag.
    tapKey(editor, KeySpace, QStringLiteral(" "), Qt::Key_Space);
    QCOMPARE(window->CurrentColumn, 2);
    tapKey(editor, KeySpace, QStringLiteral(" "), Qt::Key_Space);
    QCOMPARE(window->CurrentColumn, 3);
    // The third Space is handled again. Letter 2 is ت, so the blank counts as wrong, and as this
    // line is not spaced the mark's column equals the letter's index.
    QCOMPARE(window->LetterHighlighter->WrongColumns, QList<int>({ 2 }));
}

void tst_practising::keysOnTheEditorAreHandledOnceAndSpaceKeepsTheTextInPlace()
{
    // A text longer than the editor, so that a page down would move it.
    m_texts.texts.insert(sourceOf(1), documentOf(QVector<QString>(30, QStringLiteral("ب ت ن")).toList()));
    practising *window = newWindow();
    window->show();
    // The scroll range depends on the size in which the text is laid out, so the window has to be
    // on the screen first.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *editor = window->findChild<QTextBrowser *>(QStringLiteral("editor"));
    button(window, "start_Btn_")->click();
    // Without anything to scroll, the checks for a scroll value of 0 below would hold whatever
    // Space did.
    QVERIFY(window->EditorScrollBar->maximum() > 0);

    // Sent to the editor and not to the window, as with real focus. Handled by both, the key would
    // move the column to 2.
    tapKey(editor, KeyBa, QStringLiteral("ب"));
    QCOMPARE(window->CurrentColumn, 1);
    QCOMPARE(window->LetterHighlighter->CorrectColumns.size(), 1);

    // In a read-only text browser Space pages down. Press and release are sent apart to show that
    // the press neither scrolls nor types and that the letter counts on release.
    pressKey(editor, KeySpace, QStringLiteral(" "), Qt::Key_Space);
    QCOMPARE(window->EditorScrollBar->value(), 0);
    QCOMPARE(window->CurrentColumn, 1);
    releaseKey(editor, KeySpace, QStringLiteral(" "), Qt::Key_Space);
    QCOMPARE(window->CurrentColumn, 2);
    QCOMPARE(window->EditorScrollBar->value(), 0);
}

void tst_practising::lastLetterStopsAndAsksToTrainAgain_data()
{
    QTest::addColumn<bool>("again");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
}

void tst_practising::lastLetterStopsAndAsksToTrainAgain()
{
    QFETCH(bool, again);
    useFixture();
    practising *window = newWindow();
    button(window, "start_Btn_")->click();
    // Queued before typing, because the question opens inside the last key press and blocks there
    // until answered.
    m_responder->answerNext(again ? QMessageBox::Yes : QMessageBox::No);
    // The whole fixture without a mistake: three keys for the first row, five for the sentence
    // with its two blanks, two for the last row. That makes the ten correct marks expected after
    // No.
    for (const int key : { KeyTa, KeyNun, KeyTa, KeyBa, KeySpace, KeyTa, KeySpace, KeyNun, KeyNun, KeyTa })
        type(window, key);

    QCOMPARE(m_responder->count(), 1);
    QCOMPARE(m_responder->last().text, QStringLiteral("Practise lesson finished, do you want to retrain it?"));
    QCOMPARE(activityRows().size(), 1);
    Highlighter *marks = window->LetterHighlighter;
    if (again) {
        QVERIFY(window->Running);
        QVERIFY(!button(window, "start_Btn_")->isEnabled());
        QCOMPARE(marks->CorrectColumns.size(), 0);
        QCOMPARE(marks->CurrentColumns, QList<int>({ 0 }));
        QCOMPARE(marks->CurrentLines, QList<int>({ 0 }));
        QCOMPARE(window->CurrentLine, 0);
        QCOMPARE(window->SecondsCount, 0);
        // Shows that the new run takes keys at once, without another click on Start.
        type(window, KeyTa);
        QCOMPARE(marks->CorrectColumns, QList<int>({ 0 }));
    } else {
        QVERIFY(!window->Running);
        QVERIFY(button(window, "start_Btn_")->isEnabled());
        QVERIFY(!button(window, "stop_Btn")->isEnabled());
        QCOMPARE(marks->CorrectColumns.size(), 10);
        QCOMPARE(marks->CurrentColumns.size(), 0);
    }
}

void tst_practising::closedDuringTheLastQuestionTheWindowGoesWithoutTrainingAgain_data()
{
    lastLetterStopsAndAsksToTrainAgain_data();
}

void tst_practising::closedDuringTheLastQuestionTheWindowGoesWithoutTrainingAgain()
{
    QFETCH(bool, again);
    m_texts.texts.insert(sourceOf(1), documentOf({ QStringLiteral("تن") }));
    // A guarded pointer, because the window is deleted while type and question are still on the
    // stack.
    QPointer<practising> window = newWindow();
    button(window, "start_Btn_")->click();
    // Captures by reference are valid here: the handler runs inside pressKey() below, before this
    // function returns.
    m_responder->handleNext([&](QDialog *box) {
        // Closed while the question is up, and deleted by the question's own loop.
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
        auto *question = qobject_cast<QMessageBox *>(box);
        // The box is still used after its window has gone, so it must not be owned by that window.
        // Clicking either button then has to end the question without touching the deleted window.
        question->button(again ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    type(window, KeyTa);
    // Only the press: there is no window left for the release.
    pressKey(window, KeyNun);
    QCOMPARE(m_responder->count(), 1);
    QVERIFY(window.isNull());
    // The row is there although the window did not survive the question, and Yes adds no second
    // one.
    QCOMPARE(activityRows().size(), 1);
}

void tst_practising::startAfterTheEndBeginsTheTextAgain()
{
    m_texts.texts.insert(sourceOf(1), documentOf({ QStringLiteral("تن") }));
    practising *window = newWindow();
    button(window, "start_Btn_")->click();
    m_responder->answerNext(QMessageBox::No);
    type(window, KeyBa);
    type(window, KeyNun);
    QCOMPARE(m_responder->count(), 1);
    QCOMPARE(activityRows().size(), 1);
    // Set by hand, so that the return to 0 on Start is visible; no tick has run in this test.
    window->SecondsCount = 30;

    // Start on the finished text: a new run from the first letter, with no marks of the old one.
    button(window, "start_Btn_")->click();
    QVERIFY(window->Running);
    QCOMPARE(window->CurrentColumn, 0);
    QCOMPARE(window->SecondsCount, 0);
    Highlighter *marks = window->LetterHighlighter;
    QCOMPARE(marks->WrongColumns.size() + marks->CorrectColumns.size(), 0);
    QCOMPARE(marks->CurrentColumns, QList<int>({ 0 }));
    type(window, KeyTa);
    QCOMPARE(m_responder->count(), 1);
    QCOMPARE(activityRows().size(), 1);
    QCOMPARE(marks->CorrectColumns, QList<int>({ 0 }));

    // Its end writes the row of the new run alone: no error this time.
    m_responder->answerNext(QMessageBox::No);
    type(window, KeyNun);
    QCOMPARE(m_responder->count(), 2);
    const QStringList rows = activityRows();
    QCOMPARE(rows.size(), 2);
    // The last figure of the summary is the share of errors. One wrong mark over two letters plus
    // one for the line gives 100 * 1 / 3 = 33.3333; the second run has no wrong mark and gives 0.
    QCOMPARE(rows.first().section(QLatin1Char('|'), 2, 2).section(QLatin1Char(' '), 3), QStringLiteral("33.3333"));
    QCOMPARE(rows.last().section(QLatin1Char('|'), 2, 2).section(QLatin1Char(' '), 3), QStringLiteral("0"));
}

void tst_practising::stopThenStartGoesOnAtTheSameLetter()
{
    useFixture();
    practising *window = newWindow();
    button(window, "start_Btn_")->click();
    type(window, KeyTa);
    type(window, KeyNun);
    // Called directly in place of the timer, two seconds pass at once. They have to survive Stop
    // and Start.
    window->timercount();
    window->timercount();
    button(window, "stop_Btn")->click();
    QVERIFY(!window->Running);
    QCOMPARE(activityRows().size(), 1);

    button(window, "start_Btn_")->click();
    QCOMPARE(window->CurrentColumn, 2);
    QCOMPARE(window->SecondsCount, 2);
    Highlighter *marks = window->LetterHighlighter;
    // The first letter is marked current once more; the other marks stay.
    QCOMPARE(marks->CorrectColumns, QList<int>({ 2 }));
    // The two current marks are the first letter, marked again by Start, and the third letter at
    // column 4, which is expected next.
    QCOMPARE(marks->CurrentColumns.size(), 2);
    type(window, KeyTa);
    QCOMPARE(marks->CorrectColumns, QList<int>({ 2, 4 }));
    QCOMPARE(window->CurrentLine, 1);
}

void tst_practising::typeOn(practising *window, int count)
{
    int left = -window->CurrentColumn;
    for (int line = window->CurrentLine; line < window->LetterLines.size(); ++line)
        left += window->LetterLines.at(line).size();
    if (count >= 0)
        left = qMin(left, count);
    for (; left > 0; --left) {
        const QString letter = window->LetterLines.at(window->CurrentLine).at(window->CurrentColumn);
        // The index of a caption serves as the scan code of its key. The blank has no caption and
        // is typed with the Space code; for an unknown letter indexOf() gives -1, which fails the
        // check below.
        const int code = letter == QLatin1String(" ") ? KeySpace : window->KeyModel->CaptionList.indexOf(letter);
        QVERIFY2(code >= 0, qPrintable(letter));
        type(window, code);
    }
}

void tst_practising::everyStartKeepsTheCurrentLetterInView_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("fromTheTop");
    QTest::newRow("first Start") << "first" << true;
    QTest::newRow("Start on the finished text") << "finished" << true;
    QTest::newRow("Yes to the question to train again") << "again" << true;
    QTest::newRow("Start after Next and Previous") << "next" << true;
    QTest::newRow("Start after Stop further down") << "stop" << false;
}

// Text 9 is taller than the editor. Every run shows its current letter from Start on: the editor's cursor, which
// the key handler keeps in view, stays beside that letter.
void tst_practising::everyStartKeepsTheCurrentLetterInView()
{
    QFETCH(QString, kind);
    QFETCH(bool, fromTheTop);
    // The limit of 10 leaves Next one step to go from text 9, which the case with Next and
    // Previous needs.
    practising *window = newWindow(9, 10);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *editor = window->findChild<QTextBrowser *>(QStringLiteral("editor"));
    QScrollBar *scroll = window->EditorScrollBar;
    QPushButton *start = button(window, "start_Btn_");
    start->click();
    QVERIFY(scroll->maximum() > 0);

    if (kind == QLatin1String("finished") || kind == QLatin1String("again")) {
        m_responder->answerNext(kind == QLatin1String("again") ? QMessageBox::Yes : QMessageBox::No);
        typeOn(window);
        QCOMPARE(m_responder->count(), 1);
        if (kind == QLatin1String("finished")) {
            // After No the view stays at the end of the text, so the following Start has a
            // scrolled view to bring back.
            QCOMPARE(scroll->value(), scroll->maximum());
            start->click();
        }
    } else if (kind == QLatin1String("next") || kind == QLatin1String("stop")) {
        // Far enough to scroll the view, which the next check confirms; otherwise a later value of
        // 0 would say nothing about Start.
        typeOn(window, 200);
        QVERIFY(scroll->value() > 0);
        button(window, "stop_Btn")->click();
        if (kind == QLatin1String("next")) {
            // Going to text 10 and back loads text 9 anew. The run therefore begins at its first
            // letter, whereas Stop and Start alone go on at the old place.
            button(window, "next_Btn")->click();
            button(window, "previous_Btn")->click();
        }
        start->click();
    }
    QVERIFY(window->Running);
    if (fromTheTop) {
        QCOMPARE(window->CurrentLine, 0);
        QCOMPARE(window->CurrentColumn, 0);
        // The cursor is compared as well as the scroll bar, because the key handler scrolls to the
        // cursor: left at an old place, it would pull the view away with the next key.
        QCOMPARE(editor->textCursor().position(), 0);
        QCOMPARE(scroll->value(), 0);
    } else {
        QVERIFY(window->CurrentLine > 0);
        QCOMPARE(editor->textCursor().position(), currentLetterPosition(window));
    }
    QVERIFY2(currentLetterInView(window), qPrintable(QStringLiteral("line %1").arg(window->CurrentLine)));

    // The view follows the letters typed, on the first page as further down.
    const int firstLine = window->CurrentLine;
    // One letter at a time, so that a jump of the view at any of the first keys is noticed.
    for (int i = 0; i < 3; ++i) {
        typeOn(window, 1);
        QVERIFY2(currentLetterInView(window), qPrintable(QStringLiteral("letter %1").arg(i + 1)));
    }
    if (fromTheTop)
        QCOMPARE(scroll->value(), 0);
    // Enough letters to leave the current line, as the check below confirms, so that the view is
    // also tested across a line change.
    typeOn(window, 120);
    QVERIFY(window->CurrentLine > firstLine);
    QVERIFY(currentLetterInView(window));
}

void tst_practising::aTextWithoutLinesSaysSoAndCannotStart()
{
    const QString notice = QStringLiteral("This practice text has no letters to type.");
    practising *window = newWindow(12, 12);
    QVERIFY(window->LetterLines.isEmpty());
    auto *editor = window->findChild<QTextBrowser *>(QStringLiteral("editor"));
    QVERIFY(editor->toPlainText().contains(notice));

    button(window, "start_Btn_")->click();
    QCOMPARE(m_responder->count(), 1);
    QCOMPARE(m_responder->last().text, notice);
    QVERIFY(!window->Running);
    QVERIFY(button(window, "start_Btn_")->isEnabled());
    // For a text without lines a key press brings the same notice as Start, not the hint to press
    // Start.
    type(window, KeyTa);
    QCOMPARE(m_responder->count(), 2);
    QCOMPARE(m_responder->last().text, notice);
    QCOMPARE(activityRows().size(), 0);
}

void tst_practising::nextWalksUpToTheLastTextBeforeABlankOne()
{
    practising *window = newWindow();
    QPushButton *previous = button(window, "previous_Btn");
    QPushButton *next = button(window, "next_Btn");
    QVERIFY(!previous->isEnabled());
    QVERIFY(next->isEnabled());
    int steps = 0;
    // The bound of 40 is above the number of texts and ends the loop if the button never goes
    // grey. The walk stops at 11, because text 12 is blank.
    while (next->isEnabled() && steps < 40) {
        next->click();
        ++steps;
    }
    QCOMPARE(window->TextNumber, 11);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lessonnumber"))->text(), QStringLiteral("11"));
    QCOMPARE(window->LetterLines.size(), 8);
    QVERIFY(previous->isEnabled());

    while (previous->isEnabled())
        previous->click();
    QCOMPARE(window->TextNumber, 1);
    QVERIFY(next->isEnabled());
}

void tst_practising::aWindowFromALessonLimitsOnlyItself()
{
    practising *fromLesson = newWindow(7, 7);
    QVERIFY(PractiseFromLesson);
    QVERIFY(!button(fromLesson, "next_Btn")->isEnabled());
    QVERIFY(!button(fromLesson, "previous_Btn")->isEnabled());
    QCOMPARE(fromLesson->LetterLines.size(), 10);
    fromLesson->close();

    // PractiseFromLesson and the limit must be set anew by each window. Seven clicks lead from
    // text 1 to 8, past the limit 7 of the window before.
    practising *free = newWindow();
    QVERIFY(!PractiseFromLesson);
    for (int i = 0; i < 7; ++i)
        button(free, "next_Btn")->click();
    QCOMPARE(free->TextNumber, 8);
    QVERIFY(button(free, "next_Btn")->isEnabled());
}

void tst_practising::trainingButtonOpensFreePracticeAndCloseShowsTheMenu()
{
    auto *menu = new HarfixMain(nullptr);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The practice window finds the menu through this global when it closes.
    StartMenuWindow = menu;
    menu->show();
    menu->findChild<QPushButton *>(QStringLiteral("training"))->click();
    QVERIFY(!menu->isVisible());

    // The menu does not hand out the window it opens, so it is looked up among the visible
    // top-level windows and added to m_windows for cleanup() to delete.
    practising *window = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *candidate = qobject_cast<practising *>(widget))
            if (candidate->isVisible())
                window = candidate;
    QVERIFY(window);
    m_windows.append(window);
    QCOMPARE(window->TextNumber, 1);
    QCOMPARE(window->PractiseTextLimit, practising::LastTextNumber);
    QVERIFY(!PractiseFromLesson);

    window->close();
    QVERIFY(menu->isVisible());
    // The practice window can still be read after close(), since its own deletion is postponed,
    // while its finger window has already gone.
    QVERIFY(!window->FingerWindow);
    delete menu;
}

void tst_practising::closingAWindowFromALessonShowsTheLessonAndTheMenu()
{
    HarfixMain menu(nullptr);
    Lessons lessons(nullptr);
    StartMenuWindow = &menu;
    LessonsWindow = &lessons;
    practising *window = newWindow(3, 3);
    window->show();
    window->close();
    QVERIFY(lessons.isVisible());
    QVERIFY(menu.isVisible());
    QVERIFY(window->Closing);
    QVERIFY(!window->isVisible());
    // Both globals point to objects on this function's stack. They are cleared before those
    // objects go, because cleanup() closes the practice window once more after this function has
    // returned.
    StartMenuWindow = nullptr;
    LessonsWindow = nullptr;
}

void tst_practising::windowsArePlacedBesideEachOther()
{
    // Both windows share their top edge: (1080 - 633) / 2 in whole numbers is 223, which centres
    // the practice window of height 633. The finger window, 220 wide, ends at 414 + 220 = 634, 16
    // to the left of the practice window.
    QCOMPARE(practising::FingerWindowPosition(QSize(1920, 1080)), QPoint(414, 223));
    QCOMPARE(practising::PractiseWindowPosition(QSize(1920, 1080)), QPoint(650, 223));
    practising *window = newWindow();
    // The fixed numbers above test the calculation; the real desktop size tests that new windows
    // use it, whatever the screen.
    const QSize desktop = QApplication::desktop()->size();
    QCOMPARE(window->pos(), practising::PractiseWindowPosition(desktop));
    QCOMPARE(window->FingerWindow->pos(), practising::FingerWindowPosition(desktop));
    QCOMPARE(window->FingerWindow->size(), QSize(220, 240));
    QCOMPARE(window->size(), QSize(822, 633));
}

void tst_practising::rightToLeftSwapsTheArrows()
{
    // Icons have no comparison of their own, so both sides are rendered at the same size and
    // compared as images.
    const auto iconImage = [](const QIcon &icon) { return icon.pixmap(64, 64).toImage(); };
    const QImage left = iconImage(QIcon(QStringLiteral(":/images/icons/navigate-left-icon.png")));
    const QImage right = iconImage(QIcon(QStringLiteral(":/images/icons/navigate-right-icon.png")));
    // If the two pictures were equal, the checks below could not detect a swap.
    QVERIFY(left != right);

    practising *leftToRight = newWindow();
    QCOMPARE(iconImage(button(leftToRight, "previous_Btn")->icon()), left);
    QCOMPARE(iconImage(button(leftToRight, "next_Btn")->icon()), right);

    QApplication::setLayoutDirection(Qt::RightToLeft);
    practising *rightToLeft = newWindow();
    // Put back right after the window is made and before the checks, so that a failed check, which
    // leaves the function at once, cannot carry the direction into other tests.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(iconImage(button(rightToLeft, "previous_Btn")->icon()), right);
    QCOMPARE(iconImage(button(rightToLeft, "next_Btn")->icon()), left);
}

void tst_practising::stopwatchShowsMinutesAndSeconds_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("colon");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << 0 << true << "00:00";
    // 3725 = 3600 + 2 * 60 + 5: the hour is dropped and 02:05 remains.
    QTest::newRow("one hour, two minutes, five seconds") << 3725 << true << "02:05";
    QTest::newRow("odd second blinks the colon") << 3725 << false << "02 05";
    QTest::newRow("last second of a minute") << 59 << true << "00:59";
}

void tst_practising::stopwatchShowsMinutesAndSeconds()
{
    QFETCH(int, seconds);
    QFETCH(bool, colon);
    QFETCH(QString, text);
    QCOMPARE(practising::StopwatchText(seconds, colon), text);
}

void tst_practising::percentCorrectIsAnIntegerShare_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("percent");
    QTest::newRow("8 and 2") << 8 << 2 << 80;
    // 100 * 2 / 3 is 66.67; the share is cut off and not rounded to 67.
    QTest::newRow("2 and 1") << 2 << 1 << 66;
    QTest::newRow("none wrong") << 3 << 0 << 100;
}

void tst_practising::percentCorrectIsAnIntegerShare()
{
    QFETCH(int, correct);
    QFETCH(int, wrong);
    QFETCH(int, percent);
    practising *window = newWindow();
    for (int i = 0; i < correct; ++i)
        window->LetterHighlighter->AddCorrectMark(0, i);
    for (int i = 0; i < wrong; ++i)
        window->LetterHighlighter->AddWrongMark(1, i);
    window->timercount();
    QCOMPARE(window->findChild<QLCDNumber *>(QStringLiteral("lcdcorrect"))->intValue(), percent);
}

void tst_practising::speedShowsFirstAtTheTwentyFirstMarkedTick()
{
    practising *window = newWindow();
    auto *speed = window->findChild<QLCDNumber *>(QStringLiteral("lcdspeed"));
    auto *correct = window->findChild<QLCDNumber *>(QStringLiteral("lcdcorrect"));

    // Ticks without marks move only the stopwatch.
    for (int i = 0; i < 3; ++i)
        window->timercount();
    // The seconds go on without marks, but the ring of speed samples waits at index 0 for the
    // first mark.
    QCOMPARE(window->SecondsCount, 3);
    QCOMPARE(window->RingIndex, 0);
    QCOMPARE(correct->intValue(), 0);

    for (int tick = 1; tick <= 21; ++tick) {
        window->LetterHighlighter->AddCorrectMark(0, tick);
        window->timercount();
        if (tick == 20)
            QCOMPARE(speed->intValue(), 0);
    }
    // One letter a second is 60 a minute. The display still reads 0 after 20 marked ticks and
    // shows the speed with the 21st, when the ring has wrapped.
    QCOMPARE(speed->intValue(), 60);
    QVERIFY(window->RingWrapped);
    QCOMPARE(window->SecondsCount, 24);

    // Two letters a second from then on: the speed climbs by three letters a minute per second.
    for (int tick = 0; tick < 5; ++tick) {
        window->LetterHighlighter->AddCorrectMark(1, 2 * tick);
        window->LetterHighlighter->AddCorrectMark(1, 2 * tick + 1);
        window->timercount();
    }
    QCOMPARE(speed->intValue(), 75);
}

void tst_practising::correctAndWrongLettersGatherPerKeyAndFinger()
{
    // The finger counts are shared by all windows, so stale values are put in to show that a new
    // window clears them.
    FingerWrongCount[0][3] = 5;
    FingerCorrectCount[1][1] = 5;
    practising *window = newWindow();
    QCOMPARE(FingerWrongCount[0][3], 0);
    QCOMPARE(FingerCorrectCount[1][1], 0);

    // Started by hand, as no Start button is clicked here and the time for each letter needs a
    // running clock.
    window->LetterClock.start();
    window->RecordCorrectLetter(QStringLiteral("R3_7"), 3, 7, QStringLiteral("ت"));
    window->RecordCorrectLetter(QStringLiteral("R3_7"), 3, 7, QStringLiteral("ت"));
    // Row 3, column 7 is stored in cell [2][6].
    QCOMPARE(window->LatencyCount[2][6], 2);
    QCOMPARE(FingerCorrectCount[1][1], 2);
    QVERIFY(window->FingerLatencySum[1][1] >= 0);

    // The blank has no cell and no finger.
    window->RecordCorrectLetter(QString(), 0, 0, QStringLiteral(" "));
    int cells = 0;
    for (const auto &row : window->LatencyCount)
        for (const int count : row)
            cells += count;
    QCOMPARE(cells, 2);
    QCOMPARE(FingerCorrectCount[0][0] + FingerCorrectCount[1][0], 0);

    window->RecordWrongLetter(0, 3);
    QCOMPARE(FingerWrongCount[0][3], 1);
}

void tst_practising::stopWritesTheResultRow()
{
    useFixture();
    practising *window = newWindow();
    button(window, "start_Btn_")->click();
    type(window, KeyTa);
    type(window, KeyBa);
    button(window, "stop_Btn")->click();

    const QStringList rows = activityRows();
    QCOMPARE(rows.size(), 1);
    const QStringList fields = rows.first().split(QLatin1Char('|'));
    QCOMPARE(fields.size(), 7);
    QCOMPARE(fields.at(0), QStringLiteral("Practise"));
    QCOMPARE(fields.at(1), QStringLiteral("1"));
    QCOMPARE(fields.at(2).split(QLatin1Char(' ')).size(), 4);
    const QStringList latency = fields.at(3).split(QLatin1Char(' '));
    QCOMPARE(latency.size(), 48);
    // One key was typed correctly, so 47 cells are 0. Its own latency can also round to 0
    // milliseconds when the keys follow at once, hence at least 47 and not exactly.
    QCOMPARE(latency.count(QStringLiteral("0")) >= 47, true);
    QCOMPARE(fields.at(4).split(QLatin1Char(' ')).size(), 16);
    // Right index finger: one correct press, no wrong one.
    QCOMPARE(fields.at(4).split(QLatin1Char(' ')).at(12), QStringLiteral("1"));
    QCOMPARE(fields.at(5), QString());
    QCOMPARE(fields.at(6), QString());
    // The split fields look the same for an empty text and for NULL; typeof() tells them apart and
    // asks for text.
    QCOMPARE(readRows(UsersDbPath, QStringLiteral("SELECT typeof(log5), typeof(log6) FROM activitylog")),
        QStringList(QStringLiteral("text|text")));
    QCOMPARE(LastActivityKey.left(11), QStringLiteral("Practise 1 "));
}

void tst_practising::resultFieldsFollowTheFigures()
{
    practising *window = newWindow();
    window->LetterLines.clear();
    // Ten lines of 20 letters. Each line adds one to the 200 letters, so five wrong marks give 100
    // * 5 / 210 = 2.38095, the last figure of the summary.
    for (int line = 0; line < 10; ++line)
        window->LetterLines.append(QVector<QString>(20, QStringLiteral("ت")).toList());
    for (int i = 0; i < 5; ++i)
        window->LetterHighlighter->AddWrongMark(0, i);
    window->SecondsCount = 43; // the stopwatch shows 00:42
    // The mean is stored in whole milliseconds: 1000 / 3 gives 333. The other filled cell,
    // [3][10], is the last one written.
    window->LatencySum[0][0] = 1000;
    window->LatencyCount[0][0] = 3;
    window->LatencySum[3][10] = 250;
    window->LatencyCount[3][10] = 1;
    // The 16 finger figures are eight mean latencies followed by eight shares of correct presses,
    // four for each hand. Finger [0][1] gives 300 / 3 = 100 in field 0 and 3 / (3 + 1) = 0.75 in
    // field 8. Finger [1][4] has two wrong presses and no correct one, and gives 0 in both places.
    window->FingerLatencySum[0][1] = 300;
    FingerCorrectCount[0][1] = 3;
    FingerWrongCount[0][1] = 1;
    FingerWrongCount[1][4] = 2;
    window->LogPractiseResults();

    const QStringList fields = activityRows().value(0).split(QLatin1Char('|'));
    QCOMPARE(fields.value(2), QStringLiteral("42 0 0 2.38095"));
    const QStringList latency = fields.value(3).split(QLatin1Char(' '));
    QCOMPARE(latency.first(), QStringLiteral("333"));
    QCOMPARE(latency.last(), QStringLiteral("250"));
    QCOMPARE(fields.value(4), QStringLiteral("100 0 0 0 0 0 0 0 0.75 0 0 0 0 0 0 0"));
}

void tst_practising::resultTimeIsTheTimeTheStopwatchShows_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("time");
    // The first tick shows second 0, so the time shown and stored is one less than the number of
    // ticks. Without any tick it must stay 0 and not become -1.
    QTest::newRow("first tick") << 1 << 0;
    QTest::newRow("82 ticks") << 82 << 81;
    QTest::newRow("a run stopped before its first tick") << 0 << 0;
}

void tst_practising::resultTimeIsTheTimeTheStopwatchShows()
{
    QFETCH(int, ticks);
    QFETCH(int, time);
    useFixture();
    practising *window = newWindow();
    auto *stopwatch = window->findChild<QLCDNumber *>(QStringLiteral("lcdtimer"));
    button(window, "start_Btn_")->click();
    for (int i = 0; i < ticks; ++i)
        window->timercount();
    button(window, "stop_Btn")->click();
    const QString summary = activityRows().value(0).section(QLatin1Char('|'), 2, 2);
    QCOMPARE(summary.section(QLatin1Char(' '), 0, 0), QString::number(time));

    QVERIFY(stopwatchShows(stopwatch, time));
}

void tst_practising::everyResetOfTheStopwatchShowsAtOnce_data()
{
    QTest::addColumn<QString>("reset");
    QTest::newRow("Next") << "next";
    QTest::newRow("Previous") << "previous";
    QTest::newRow("Start on the finished text") << "finished";
    QTest::newRow("Yes to the question to train again") << "again";
}

// A run of 15 ticks leaves 00:14 on the stopwatch. Each reset of the count shows 00:00 at once, and a run stopped
// before its first tick stores the 0 seconds shown.
void tst_practising::everyResetOfTheStopwatchShowsAtOnce()
{
    QFETCH(QString, reset);
    useFixture();
    // Next and Previous move between texts 1 and 2, so both need letters for a run to start.
    m_texts.texts.insert(sourceOf(2), documentOf(FixtureLines));
    practising *window = newWindow();
    auto *stopwatch = window->findChild<QLCDNumber *>(QStringLiteral("lcdtimer"));
    QVERIFY(stopwatchShows(stopwatch, 0));
    // Previous needs a text to go back to, so this case runs on text 2.
    if (reset == QLatin1String("previous"))
        button(window, "next_Btn")->click();
    button(window, "start_Btn_")->click();
    for (int i = 0; i < 15; ++i)
        window->timercount();
    QVERIFY(stopwatchShows(stopwatch, 14));

    if (reset == QLatin1String("next") || reset == QLatin1String("previous")) {
        button(window, "stop_Btn")->click();
        button(window, reset == QLatin1String("next") ? "next_Btn" : "previous_Btn")->click();
    } else {
        // Yes starts a new run inside the last key press; No leaves the finished run on the
        // display.
        m_responder->answerNext(reset == QLatin1String("again") ? QMessageBox::Yes : QMessageBox::No);
        typeOn(window);
        QCOMPARE(m_responder->count(), 1);
    }
    // After No the 14 seconds of the finished run stay readable until the next Start. The other
    // three cases have reset the count by now.
    QVERIFY(stopwatchShows(stopwatch, reset == QLatin1String("finished") ? 14 : 0));
    // After Yes the window is already running. The other cases start here, and their stopwatch
    // must show 0 before any tick.
    if (!window->Running)
        button(window, "start_Btn_")->click();
    QVERIFY(stopwatchShows(stopwatch, 0));
    button(window, "stop_Btn")->click();
    QCOMPARE(
        activityRows().last().section(QLatin1Char('|'), 2, 2).section(QLatin1Char(' '), 0, 0), QStringLiteral("0"));
}

void tst_practising::aRepeatedResultIsNotWrittenAgain()
{
    practising *free = newWindow();
    free->LogPractiseResults();
    free->LogPractiseResults();
    QCOMPARE(activityRows().size(), 1);
    // A count of 1 would still show second 0 and give the same result as before; 2 is the smallest
    // count that changes the stored time.
    free->SecondsCount = 2;
    free->LogPractiseResults();
    QCOMPARE(activityRows().size(), 2);

    // A window from a lesson compares with its own last key and leaves the shared one alone.
    practising *fromLesson = newWindow(1, 1);
    // Its result would be a new row in any case, as the last one written by the free window has
    // another time. The key it leaves goes into LessonPractiseKey.
    fromLesson->LogPractiseResults();
    QCOMPARE(activityRows().size(), 3);
    QCOMPARE(LessonPractiseKey.left(11), QStringLiteral("Practise 1 "));
    // Remembered to show that the repeated call neither writes a row nor changes the key that free
    // practice compares with.
    const QString sharedKey = LastActivityKey;
    fromLesson->LogPractiseResults();
    QCOMPARE(activityRows().size(), 3);
    QCOMPARE(LastActivityKey, sharedKey);
}

QTEST_MAIN(tst_practising)
#include "tst_practising.moc"

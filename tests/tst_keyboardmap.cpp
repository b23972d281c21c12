/*
 * Checks KeyBoardMap in its two forms: built with false it holds just the tables of scan codes,
 * key names and captions; built with true it is also the window in which keys are chosen. Captions
 * are fixed at construction from the translation then in use, so a test selects a .qm file through
 * the shared translations member before it builds the object. The Captions table is the common
 * expected value: for the translation files, for the button texts in both layers and for what a
 * click selects. Clicks, key groups and Shift all act on SelectedKeyList and its label, and
 * ExitKbMap hands the result on.
 */
#include "keyboard/keyboardmap.h"
#include "keyboard/keynames.h"
#include "keyboard/scancode.h"
#include "support/keyevents.h"
#include "support/modalresponder.h"
#include "support/testinit.h"
#include "support/translationswitch.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <memory>

namespace {

// Expected captions of one key in both layers of both layouts. The key field is the part its names
// share: R1_8 stands for the translation sources key_R1_8 and Shift_R1_8 and for the button
// PushButton_R1_8.
struct CaptionRow
{
    const char *key;
    const char16_t *pcPlain;
    // A doubled ampersand, as in R1_8, is how a button text spells one visible ampersand; a single
    // one would mark a shortcut letter.
    const char16_t *pcShifted;
    const char16_t *macPlain;
    // Some entries are one space. That is a real caption, which is looked up and shown like the
    // others, and not the same as an empty string.
    const char16_t *macShifted;
};

// The captions of the 48 letter keys: the PC Arabic layout (English and Arabic interface) and the Macintosh one.
const CaptionRow Captions[] = {
    { "R1_1", u"\u0630", u"\u0651", u"\u00A7", u"\u00B1" },
    { "R1_2", u"1", u"!", u"1", u"!" },
    { "R1_3", u"2", u"@", u"2", u"@" },
    { "R1_4", u"3", u"#", u"3", u"#" },
    { "R1_5", u"4", u"$", u"4", u"$" },
    { "R1_6", u"5", u"\u066A", u"5", u"\u066A" },
    { "R1_7", u"6", u"^", u"6", u"^" },
    { "R1_8", u"7", u"&&", u"7", u"&&" },
    { "R1_9", u"8", u"*", u"8", u"*" },
    { "R1_10", u"9", u")", u"9", u")" },
    { "R1_11", u"0", u"(", u"0", u"(" },
    { "R1_12", u"-", u"\u0640", u"-", u"\u0640" },
    { "R1_13", u"=", u"+", u"=", u"+" },
    { "R2_1", u"\u0636", u"\u064E", u"\u0636", u"\u064E" },
    { "R2_2", u"\u0635", u"\u064B", u"\u0635", u"\u064B" },
    { "R2_3", u"\u062B", u"\u064F", u"\u062B", u"\u0650" },
    { "R2_4", u"\u0642", u"\u064C", u"\u0642", u"\u064D" },
    { "R2_5", u"\u0641", u"\u0644", u"\u0641", u"\u064F" },
    { "R2_6", u"\u063A", u"\u0625", u"\u063A", u"\u064C" },
    { "R2_7", u"\u0639", u"\u2018", u"\u0639", u"\u0652" },
    { "R2_8", u"\u0647", u"\u00F7", u"\u0647", u"\u0651" },
    { "R2_9", u"\u062E", u"\u00D7", u"\u062E", u"]" },
    { "R2_10", u"\u062D", u"\u061B", u"\u062D", u"[" },
    { "R2_11", u"\u062C", u"<", u"\u062C", u"}" },
    { "R2_12", u"\u062F", u">", u"\u0629", u"{" },
    { "R3_1", u"\u0634", u"\u0650", u"\u0634", u"\u00AB" },
    { "R3_2", u"\u0633", u"\u064D", u"\u0633", u"\u00BB" },
    { "R3_3", u"\u064A", u"]", u"\u064A", u"\u0649" },
    { "R3_4", u"\u0628", u"[", u"\u0628", u" " },
    { "R3_5", u"\u0644", u"\u0644", u"\u0644", u" " },
    { "R3_6", u"\u0627", u"\u0623", u"\u0627", u"\u0622" },
    { "R3_7", u"\u062A", u"\u0640", u"\u062A", u" " },
    { "R3_8", u"\u0646", u"\u060C", u"\u0646", u"\u066B" },
    { "R3_9", u"\u0645", u"/", u"\u0645", u"\u066C" },
    { "R3_10", u"\u0643", u":", u"\u0643", u":" },
    { "R3_11", u"\u0637", u"\"", u"\u061B", u"\"" },
    { "R3_12", u"\\", u"|", u"\\", u"|" },
    { "R4_1", u"\u066B", u"\u066C", u"\u0640", u" " },
    { "R4_2", u"\u0626", u"~", u"\u0638", u"'" },
    { "R4_3", u"\u0621", u"\u0652", u"\u0637", u" " },
    { "R4_4", u"\u0624", u"}", u"\u0630", u"\u0626" },
    { "R4_5", u"\u0631", u"{", u"\u062F", u"\u0621" },
    { "R4_6", u"\u0644\u0627", u"\u0644\u0627", u"\u0632", u"\u0623" },
    { "R4_7", u"\u0649", u"\u0622", u"\u0631", u"\u0625" },
    { "R4_8", u"\u0629", u"\u2019", u"\u0648", u"\u0624" },
    { "R4_9", u"\u0648", u",", u"\u060C", u">" },
    { "R4_10", u"\u0632", u".", u".", u"<" },
    { "R4_11", u"\u0638", u"\u061F", u"/", u"\u061F" },
};

QString text(const char16_t *s)
{
    // Without a length, fromUtf16 reads up to the terminating null, so captions of two characters,
    // such as R4_6, need no special care.
    return QString::fromUtf16(s);
}

QPushButton *buttonOf(KeyBoardMap &picker, const QString &name)
{
    // Gives null when no child button has this name. The click helper checks for that; tests that
    // use the result directly rely on the name being in the form.
    return picker.findChild<QPushButton *>(name);
}

// A click on an on-screen key: the picker reacts on the press.
void click(KeyBoardMap &picker, const QString &name)
{
    QPushButton *button = buttonOf(picker, name);
    // A failed check returns from click alone, and the calling test runs on. It also keeps a null
    // button from reaching mouseClick.
    QVERIFY2(button, qPrintable(name));
    // One mouseClick is a press and a release, and it must count as a single toggle of the key.
    QTest::mouseClick(button, Qt::LeftButton);
}

QString shownKeys(KeyBoardMap &picker)
{
    // The label text tells how it was filled: after a click each caption is followed by a space,
    // while a freshly chosen key group has no space at the end.
    return picker.findChild<QLabel *>(QStringLiteral("gameletterstxt"))->text();
}

QComboBox *groupsOf(KeyBoardMap &picker)
{
    // findChild compares object names exactly, so this spelling has to match the one in the form.
    return picker.findChild<QComboBox *>(QStringLiteral("lessonkeyofinterst"));
}

// Compared as a whole with the message box text, so its wording and spelling are part of the
// expected value.
const QString NoKeysMessage = QStringLiteral("No keys were selected, please select keys either from the dropdown list "
                                             "or by clicking required keys in the keyboard, note that double "
                                             "clickings keys deselects them");

} // namespace

// QtTest pairs rows and tests by name: the slot ending in _data fills the rows for the slot
// without that ending, so both have to be renamed together.
class tst_KeyBoardMap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everyFileHoldsTheCaptionsOfItsLayout_data();
    void everyFileHoldsTheCaptionsOfItsLayout();
    void scanCodesNameTheirKeys_data();
    void scanCodesNameTheirKeys();
    void tablesHoldScanCodesUpTo54();
    void captionFromScanCodeFollowsItsTable_data();
    void captionFromScanCodeFollowsItsTable();
    void withShiftLetterKeysGiveTheirShiftedCaption_data();
    void withShiftLetterKeysGiveTheirShiftedCaption();
    void secondBuildAppendsARepeat();
    void captionsFollowTheTranslatorOfConstructionTime();

    void pickerIsAWindowWithItsTranslatedForm_data();
    void pickerIsAWindowWithItsTranslatedForm();
    void keyButtonsShowTheCaptionsOfTheirLayer();
    void pressingAKeyTwiceRemovesIt();
    void everyKeyChoosesItsOwnCaption();
    void keysHeldWithShiftAddTheirShiftedCaption();
    void keysClickedWithTheKeyboardsShiftAddTheirShiftedCaption_data();
    void keysClickedWithTheKeyboardsShiftAddTheirShiftedCaption();
    void spaceBarAndDummyKeysChooseNothing();
    void keysOfTheKeyboardChooseNothing();
    void keyGroupsComeFromTheLessonsKeyLists_data();
    void keyGroupsComeFromTheLessonsKeyLists();
    void aKeyGroupReplacesTheSelection();
    void aRepeatedKeyInAGroupIsRemovedOnceAtATime();
    void selectKeyGroupsEntryChangesNothing();
    void startWithoutKeysOnlyExplains();
    void startHandsTheKeysOnOnce();
    void closingWithoutStartReportsEveryTime();
    void tablesOnlyObjectHasNoPicker();

private:
    // Declared outside the slots section, as QtTest would otherwise take a private slot for a test
    // of its own.
    std::unique_ptr<KeyBoardMap> picker(const QString &file);

    TranslationSwitch translations;
};

void tst_KeyBoardMap::initTestCase()
{
    initHarfixTest();
    // When this fails, QtTest runs none of the test functions, so missing translation files show
    // up as one failure here and not as many wrong captions.
    QVERIFY(translations.load());
}

void tst_KeyBoardMap::cleanup()
{
    // Runs after each test function and each data row, also after a failed one, so no translation
    // leaks into the next.
    translations.use(QString());
}

void tst_KeyBoardMap::everyFileHoldsTheCaptionsOfItsLayout_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("shifted");
    for (const char *file : { "ar_en_us", "ar_ar_ar", "ar_ar_eg" }) {
        // Two files share the PC columns and ar_ar_eg alone takes the Macintosh ones. With 48 keys
        // for each of three files this makes 144 rows, tagged for example "ar_ar_eg R2_12".
        const bool macLayout = qstrcmp(file, "ar_ar_eg") == 0;
        for (const CaptionRow &row : Captions) {
            QTest::addRow("%s %s", file, row.key)
                << QString::fromLatin1(file) << QString::fromLatin1(row.key)
                << text(macLayout ? row.macPlain : row.pcPlain) << text(macLayout ? row.macShifted : row.pcShifted);
        }
    }
}

void tst_KeyBoardMap::everyFileHoldsTheCaptionsOfItsLayout()
{
    QFETCH(QString, file);
    QFETCH(QString, key);
    QFETCH(QString, plain);
    QFETCH(QString, shifted);
    // Loaded but not installed: the file is asked directly, so the result depends neither on the
    // translations member nor on KeyBoardMap.
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/tr/lang/%1.qm").arg(file)));
    // A source text missing from the file gives an empty string, which matches no row of the
    // table. The temporary byte array lives until the comparison is over, so the pointer into it
    // stays valid.
    QCOMPARE(translator.translate("KeyBoardMap", QString("key_" + key).toUtf8().constData()), plain);
    QCOMPARE(translator.translate("KeyBoardMap", QString("Shift_" + key).toUtf8().constData()), shifted);
}

void tst_KeyBoardMap::scanCodesNameTheirKeys_data()
{
    QTest::addColumn<int>("scanCode");
    QTest::addColumn<QString>("name");
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("Esc") << 1 << "ESC";
    // Within a row the column follows from the code: 2 to 13 are R1_2 to R1_13, 16 to 27 subtract
    // 15, 30 to 40 subtract 29, and 44 to 53 subtract 42. So 53 gives R4_11. The codes 41, 43 and
    // 86 fall outside this pattern and have rows of their own.
    QTest::newRow("digit 1") << 2 << "R1_2";
    QTest::newRow("equals") << 13 << "R1_13";
    QTest::newRow("Backspace") << 14 << QString();
    QTest::newRow("Tab") << 15 << QString();
    QTest::newRow("Q") << 16 << "R2_1";
    QTest::newRow("right bracket") << 27 << "R2_12";
    QTest::newRow("Enter") << 28 << "Enter";
    QTest::newRow("left Ctrl") << 29 << "Ctrl";
    QTest::newRow("A") << 30 << "R3_1";
    QTest::newRow("quote") << 40 << "R3_11";
    QTest::newRow("backquote") << 41 << "R1_1";
    QTest::newRow("left Shift") << 42 << "Shift";
    QTest::newRow("backslash") << 43 << "R3_12";
    QTest::newRow("Z") << 44 << "R4_2";
    QTest::newRow("slash") << 53 << "R4_11";
    QTest::newRow("right Shift") << 54 << "Shift";
    QTest::newRow("keypad star") << 55 << QString();
    QTest::newRow("left Alt") << 56 << "ALT";
    QTest::newRow("space") << 57 << "R5_5";
    // Caps Lock answers with the name of the A key, so the name alone does not tell the two apart;
    // their captions do.
    QTest::newRow("Caps Lock") << 58 << "R3_1";
    QTest::newRow("F1") << 59 << QString();
    QTest::newRow("extra key") << 86 << "R4_1";
    // Extended keys carry 0x100 on top of the base code: 0x11D is 0x1D, or 29, with that bit. The
    // bit must not be dropped, or right Ctrl would be named like left Ctrl.
    QTest::newRow("right Ctrl") << 0x11D << QString();
    QTest::newRow("right Alt") << 0x138 << QString();
    QTest::newRow("Home") << 0x147 << QString();
    QTest::newRow("Up") << 0x148 << "Arrow Up";
    QTest::newRow("Left") << 0x14B << "Arrow Left";
    QTest::newRow("Right") << 0x14D << "Arrow Right";
    QTest::newRow("Down") << 0x150 << "Arrow Down";
    QTest::newRow("0x146") << 0x146 << QString();
    QTest::newRow("left Windows") << 0x15B << "Start";
    QTest::newRow("right Windows") << 0x15C << QString();
}

void tst_KeyBoardMap::scanCodesNameTheirKeys()
{
    QFETCH(int, scanCode);
    QFETCH(QString, name);
    // Called without an object: key names do not depend on a translation, captions do.
    QCOMPARE(KeyBoardMap::KeyNameFromScanCode(scanCode), name);
}

void tst_KeyBoardMap::tablesHoldScanCodesUpTo54()
{
    translations.use(QStringLiteral("ar_en_us"));
    KeyBoardMap map(false);
    // Codes 0 to 54 make 55 entries, and in a table built once the index is the scan code itself.
    // The lookups by code below rest on that.
    QCOMPARE(map.ScanCodeList.size(), 55);
    QCOMPARE(map.KeyNameList.size(), 55);
    QCOMPARE(map.CaptionList.size(), 55);
    for (int code = 0; code <= 54; ++code) {
        QCOMPARE(map.ScanCodeList.at(code), code);
        QCOMPARE(map.KeyNameList.at(code), KeyBoardMap::KeyNameFromScanCode(code));
    }
    // Keys without a translated caption keep the source text.
    for (int code : { 0, 14, 15 })
        QCOMPARE(map.CaptionList.at(code), QStringLiteral("key_"));
    // Enter and Ctrl have key names but no translated caption, so the lookup returns its source
    // text: the prefix key_ and the name. For the codes 0, 14 and 15 above the name is empty and
    // the prefix alone remains.
    QCOMPARE(map.CaptionList.at(28), QStringLiteral("key_Enter"));
    QCOMPARE(map.CaptionList.at(29), QStringLiteral("key_Ctrl"));
    QCOMPARE(map.CaptionList.at(30), QString(u'\u0634'));
    // Code 48 is R4_6, whose caption is two characters long, so a caption must be handled as a
    // string and never as one character.
    QCOMPARE(map.CaptionList.at(48), QStringLiteral("\u0644\u0627"));
}

void tst_KeyBoardMap::captionFromScanCodeFollowsItsTable_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("scanCode");
    QTest::addColumn<QString>("caption");
    QTest::newRow("A") << "ar_en_us" << 30 << QString(u'\u0634');
    // Code 58 lies beyond the table and shares its key name with A, yet it has to show its own
    // text and not the letter.
    QTest::newRow("Caps Lock") << "ar_en_us" << 58 << "Caps";
    QTest::newRow("Esc") << "ar_en_us" << 1 << "ESC";
    // Backspace has no key name, so what comes back is the bare prefix, the same as entry 14 of
    // the table.
    QTest::newRow("Backspace") << "ar_en_us" << 14 << "key_";
    QTest::newRow("Tab") << "ar_en_us" << 15 << "key_";
    QTest::newRow("Enter") << "ar_en_us" << 28 << "key_Enter";
    // Differs from entry 29 of CaptionList, which is key_Ctrl: for some keys CaptionFromScanCode
    // has texts of its own that take precedence over the table.
    QTest::newRow("left Ctrl") << "ar_en_us" << 29 << "ctrl";
    QTest::newRow("left Shift") << "ar_en_us" << 42 << "Shift";
    QTest::newRow("right Shift") << "ar_en_us" << 54 << "Shift";
    QTest::newRow("left Alt") << "ar_en_us" << 56 << "Alt";
    QTest::newRow("space") << "ar_en_us" << 57 << "R5_5";
    QTest::newRow("left Windows") << "ar_en_us" << 0x15B << "Start";
    QTest::newRow("right Ctrl") << "ar_en_us" << 0x11D << QString();
    QTest::newRow("right Alt") << "ar_en_us" << 0x138 << QString();
    // Down has the key name "Arrow Down" but no caption. A name does not imply a caption.
    QTest::newRow("Down") << "ar_en_us" << 0x150 << QString();
    // Code 0 gives an empty caption although CaptionList holds key_ at index 0, so the method is
    // not a plain index into the list.
    QTest::newRow("none") << "ar_en_us" << 0 << QString();
    QTest::newRow("PC comma") << "ar_en_us" << 51 << QString(u'\u0648');
    QTest::newRow("PC dot") << "ar_en_us" << 52 << QString(u'\u0632');
    QTest::newRow("PC slash") << "ar_en_us" << 53 << QString(u'\u0638');
    // Code 86 is past the last table index, 54, and still has to give the caption of R4_1.
    QTest::newRow("PC extra key") << "ar_en_us" << 86 << QString(u'\u066B');
    QTest::newRow("Mac comma") << "ar_ar_eg" << 51 << QString(u'\u060C');
    QTest::newRow("Mac dot") << "ar_ar_eg" << 52 << ".";
    QTest::newRow("Mac slash") << "ar_ar_eg" << 53 << "/";
    QTest::newRow("Mac extra key") << "ar_ar_eg" << 86 << QString(u'\u0640');
    QTest::newRow("Mac right bracket") << "ar_ar_eg" << 27 << QString(u'\u0629');
    QTest::newRow("Mac quote") << "ar_ar_eg" << 40 << QString(u'\u061B');
    // With no translation in use the source text itself comes back, here key_ and the name R3_1 of
    // code 30.
    QTest::newRow("no translation") << QString() << 30 << "key_R3_1";
}

void tst_KeyBoardMap::captionFromScanCodeFollowsItsTable()
{
    QFETCH(QString, file);
    QFETCH(int, scanCode);
    QFETCH(QString, caption);
    translations.use(file);
    const KeyBoardMap map(false);
    QCOMPARE(map.CaptionFromScanCode(scanCode), caption);
}

void tst_KeyBoardMap::withShiftLetterKeysGiveTheirShiftedCaption_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("scanCode");
    QTest::addColumn<QString>("caption");
    QTest::newRow("H") << "ar_en_us" << 35 << QString(u'\u0623');
    // Both layers of R3_5 hold the same letter, so this row would also pass without Shift; the H
    // row is the one that tells the layers apart.
    QTest::newRow("G, the same in both layers") << "ar_en_us" << 34 << QString(u'\u0644');
    QTest::newRow("backquote") << "ar_en_us" << 41 << QString(u'\u0651');
    QTest::newRow("PC extra key") << "ar_en_us" << 86 << QString(u'\u066C');
    QTest::newRow("Mac N") << "ar_ar_eg" << 49 << QString(u'\u0625');
    // The expected value is one space, which a test for an empty result would not accept.
    QTest::newRow("Mac F, a blank") << "ar_ar_eg" << 33 << " ";
    // Keys without a letter layer keep their own texts.
    QTest::newRow("left Shift") << "ar_en_us" << 42 << "Shift";
    QTest::newRow("Caps Lock") << "ar_en_us" << 58 << "Caps";
    QTest::newRow("space") << "ar_en_us" << 57 << "R5_5";
    QTest::newRow("Enter") << "ar_en_us" << 28 << "key_Enter";
    QTest::newRow("right Ctrl") << "ar_en_us" << 0x11D << QString();
}

void tst_KeyBoardMap::withShiftLetterKeysGiveTheirShiftedCaption()
{
    QFETCH(QString, file);
    QFETCH(int, scanCode);
    QFETCH(QString, caption);
    translations.use(file);
    const KeyBoardMap map(false);
    // The second argument asks for the shifted layer. Keys that have none give the same result as
    // without it.
    QCOMPARE(map.CaptionFromScanCode(scanCode, true), caption);
}

void tst_KeyBoardMap::secondBuildAppendsARepeat()
{
    translations.use(QStringLiteral("ar_en_us"));
    KeyBoardMap map(false);
    // The constructor has already filled the tables once. A further call appends and does not
    // clear, so the lists grow from 55 to 110 entries.
    map.BuildKeyTables();
    QCOMPARE(map.ScanCodeList.size(), 110);
    QCOMPARE(map.KeyNameList.size(), 110);
    QCOMPARE(map.CaptionList.size(), 110);
    QCOMPARE(map.CaptionList.at(30), QString(u'\u0634'));
    // The repeat of a code lies 55 places further on: code 30 is at index 30 and again at 85. The
    // first copy keeps its place, so lookups by index still work.
    QCOMPARE(map.ScanCodeList.at(55 + 30), 30);
    QCOMPARE(map.KeyNameList.at(55 + 30), QStringLiteral("R3_1"));
    QCOMPARE(map.CaptionList.at(55 + 30), QString(u'\u0634'));
}

void tst_KeyBoardMap::captionsFollowTheTranslatorOfConstructionTime()
{
    translations.use(QStringLiteral("ar_ar_ar"));
    const KeyBoardMap before(false);
    translations.use(QStringLiteral("ar_ar_eg"));
    // From here on the Macintosh file is in use, but the first object must keep its PC captions.
    // The codes 27, 40 and 86 are compared because their captions differ between the two layouts.
    const KeyBoardMap after(false);

    QCOMPARE(before.CaptionList.at(27), QString(u'\u062F'));
    QCOMPARE(before.CaptionList.at(40), QString(u'\u0637'));
    // Code 86 has no entry in CaptionList. The call comes after the switch and still gives the PC
    // caption, so this one too is fixed at construction.
    QCOMPARE(before.CaptionFromScanCode(86), QString(u'\u066B'));
    QCOMPARE(after.CaptionList.at(27), QString(u'\u0629'));
    QCOMPARE(after.CaptionList.at(40), QString(u'\u061B'));
    QCOMPARE(after.CaptionFromScanCode(86), QString(u'\u0640'));
}

std::unique_ptr<KeyBoardMap> tst_KeyBoardMap::picker(const QString &file)
{
    // The translation has to be in use before the constructor runs, since form texts and captions
    // are taken from it there. The test owns the returned window, which is destroyed when the test
    // returns, before cleanup takes the translation away.
    translations.use(file);
    auto map = std::make_unique<KeyBoardMap>(true);
    map->show();
    return map;
}

void tst_KeyBoardMap::pickerIsAWindowWithItsTranslatedForm_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("start");
    QTest::newRow("English interface") << "ar_en_us"
                                       << "Letter Selection Window"
                                       << "BACK"
                                       << "Start the Game";
    QTest::newRow("Arabic interface") << "ar_ar_ar" << QStringLiteral("نافذة اختيار الحروف") << QStringLiteral("حذف")
                                      << QStringLiteral("ابدا اللعبه");
    QTest::newRow("Macintosh layout") << "ar_ar_eg" << QStringLiteral("نافذة اختيار الحروف") << QStringLiteral("حذف")
                                      << QStringLiteral("ابدا اللعبه");
    // With no translation the texts of the form itself appear. The title is then "Dialog", so even
    // the English interface gets its title from a translation file.
    QTest::newRow("no translation") << QString() << "Dialog"
                                    << "BACK"
                                    << "Start the Game";
}

void tst_KeyBoardMap::pickerIsAWindowWithItsTranslatedForm()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QString, back);
    QFETCH(QString, start);
    const auto map = picker(file);
    QCOMPARE(map->size(), QSize(774, 234));
    QCOMPARE(map->windowTitle(), title);
    QVERIFY(!map->isModal());
    QVERIFY(map->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!map->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(buttonOf(*map, QStringLiteral("pushButton_16"))->text(), back);
    QCOMPARE(buttonOf(*map, QStringLiteral("StartButton"))->text(), start);
    // This text is the same for all four rows, whatever the language of the other buttons.
    QCOMPARE(buttonOf(*map, QStringLiteral("PushButton_CTRL"))->text(), QStringLiteral("CTRL"));
    QCOMPARE(buttonOf(*map, QStringLiteral("PushButton_R4_11"))->geometry(), QRect(427, 117, 32, 32));
    // The pattern wants a row and a column number, which leaves out PushButton_CTRL,
    // PushButton_Shift and the pushButton_ names. The four rows have 13, 12, 12 and 11 letter
    // keys, 48 together.
    QCOMPARE(map->findChildren<QPushButton *>(QRegularExpression(QStringLiteral("^PushButton_R\\d_\\d+$"))).size(), 48);
    // The tables are built alongside the form.
    QCOMPARE(map->CaptionList.size(), 55);
    QCOMPARE(map->GameType(), 0);
}

void tst_KeyBoardMap::keyButtonsShowTheCaptionsOfTheirLayer()
{
    const auto map = picker(QStringLiteral("ar_ar_eg"));
    for (const CaptionRow &row : Captions) {
        const QString name = KeyButtonName(QLatin1String(row.key));
        // text() returns the string as it was set, so R1_8 in the shifted layer is compared with
        // both of its ampersands.
        QCOMPARE(buttonOf(*map, name)->text(), text(row.macPlain));
    }
    // Layer 1 is the shifted one and layer 0 the plain one. After the return to 0 below, R2_12
    // must show its letter again and not the brace.
    map->SetKeyCaptions(1);
    for (const CaptionRow &row : Captions) {
        const QString name = KeyButtonName(QLatin1String(row.key));
        QCOMPARE(buttonOf(*map, name)->text(), text(row.macShifted));
    }
    map->SetKeyCaptions(0);
    QCOMPARE(buttonOf(*map, QStringLiteral("PushButton_R2_12"))->text(), QString(u'\u0629'));
}

void tst_KeyBoardMap::pressingAKeyTwiceRemovesIt()
{
    const auto map = picker(QStringLiteral("ar_en_us"));
    click(*map, QStringLiteral("PushButton_R3_1"));
    click(*map, QStringLiteral("PushButton_R3_2"));
    // The list keeps the order of the clicks, and the label follows it.
    QCOMPARE(map->SelectedKeyList, QStringList({ QStringLiteral("\u0634"), QStringLiteral("\u0633") }));
    QCOMPARE(shownKeys(*map), QStringLiteral("\u0634 \u0633 "));
    click(*map, QStringLiteral("PushButton_R3_1"));
    // A second click on a key takes out its caption and leaves the rest in order; the label is
    // built anew from what remains.
    QCOMPARE(map->SelectedKeyList, QStringList({ QStringLiteral("\u0633") }));
    QCOMPARE(shownKeys(*map), QStringLiteral("\u0633 "));
    click(*map, QStringLiteral("PushButton_R3_2"));
    QVERIFY(map->SelectedKeyList.isEmpty());
    QCOMPARE(shownKeys(*map), QString());
}

// Each of the 48 keys has its own hand-named slot: each must choose the caption of its own key, and every slot
// the form wires must find its signal.
void tst_KeyBoardMap::everyKeyChoosesItsOwnCaption()
{
    // A message handler is a plain function pointer, so the lambda may not capture anything. A
    // static variable can be used without a capture, but it has to be emptied at the start of each
    // run.
    static QStringList unwired;
    unwired.clear();
    const auto record = [](QtMsgType, const QMessageLogContext &, const QString &message) {
        if (message.contains(QLatin1String("connectSlotsByName")))
            unwired.append(message);
    };
    // Must be in place before the picker is built, because connectSlotsByName reports unmatched
    // slots while the form is set up. Other messages are swallowed meanwhile, so the previous
    // handler goes back in directly afterwards.
    const QtMessageHandler previous = qInstallMessageHandler(record);
    const auto map = picker(QStringLiteral("ar_en_us"));
    qInstallMessageHandler(previous);
    QCOMPARE(unwired, QStringList());

    for (const CaptionRow &row : Captions) {
        const QString name = KeyButtonName(QLatin1String(row.key));
        click(*map, name);
        // A slot bound to the wrong key shows up as another key's caption. The second click
        // empties the list again, so each key starts from nothing.
        QCOMPARE(map->SelectedKeyList, QStringList(text(row.pcPlain)));
        click(*map, name);
        QVERIFY2(map->SelectedKeyList.isEmpty(), qPrintable(name));
    }
}

void tst_KeyBoardMap::keysHeldWithShiftAddTheirShiftedCaption()
{
    const auto map = picker(QStringLiteral("ar_en_us"));
    QPushButton *shift = buttonOf(*map, QStringLiteral("PushButton_Shift"));
    // The on-screen Shift works only while it is pressed. QTest sends its events straight to a
    // widget, so other keys can be clicked before the release.
    QTest::mousePress(shift, Qt::LeftButton);
    QCOMPARE(buttonOf(*map, QStringLiteral("PushButton_R1_8"))->text(), QStringLiteral("&&"));
    click(*map, QStringLiteral("PushButton_R1_8"));
    click(*map, QStringLiteral("PushButton_R2_1"));
    QTest::mouseRelease(shift, Qt::LeftButton);
    QCOMPARE(buttonOf(*map, QStringLiteral("PushButton_R2_1"))->text(), QStringLiteral("\u0636"));
    click(*map, QStringLiteral("PushButton_R2_1"));
    // The two captions of R2_1 count as two keys: the click after the release adds the plain one
    // and does not remove the shifted one. What is toggled is the caption shown, not the button.
    QCOMPARE(map->SelectedKeyList,
        QStringList({ QStringLiteral("&&"), QStringLiteral("\u064e"), QStringLiteral("\u0636") }));
}

void tst_KeyBoardMap::keysClickedWithTheKeyboardsShiftAddTheirShiftedCaption_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("shifted");
    // The key R2_9 and its two captions; the shifted R1_8, a doubled ampersand, is chosen as well.
    QTest::newRow("PC layout") << "ar_en_us" << QStringLiteral("\u062e") << QStringLiteral("\u00d7");
    QTest::newRow("Macintosh layout") << "ar_ar_eg" << QStringLiteral("\u062e") << QStringLiteral("]");
}

void tst_KeyBoardMap::keysClickedWithTheKeyboardsShiftAddTheirShiftedCaption()
{
    QFETCH(QString, file);
    QFETCH(QString, plain);
    QFETCH(QString, shifted);
    const auto map = picker(file);
    // A key press goes to the widget with the focus, or to the window itself when nothing has it;
    // the picker must notice Shift in both cases.
    QWidget *focused = map->focusWidget() ? map->focusWidget() : map.get();
    QPushButton *key = buttonOf(*map, QStringLiteral("PushButton_R2_9"));
    QPushButton *ampersand = buttonOf(*map, QStringLiteral("PushButton_R1_8"));

    // The keys show the shifted layer while the keyboard's Shift is held, and a click then chooses from it.
    pressKey(focused, ScanCode::LeftShift, QString(), Qt::Key_Shift, Qt::ShiftModifier);
    QCOMPARE(key->text(), shifted);
    // The modifier is passed with each click, because a click without it tells the picker that
    // Shift is up and brings the plain layer back.
    QTest::mouseClick(ampersand, Qt::LeftButton, Qt::ShiftModifier);
    QTest::mouseClick(key, Qt::LeftButton, Qt::ShiftModifier);
    releaseKey(focused, ScanCode::LeftShift, QString(), Qt::Key_Shift, Qt::NoModifier);
    QCOMPARE(key->text(), plain);
    click(*map, QStringLiteral("PushButton_R2_9"));
    QCOMPARE(map->SelectedKeyList, QStringList({ QStringLiteral("&&"), shifted, plain }));
    // The label shows the captions as the keys print them.
    QCOMPARE(ampersand->text(), QStringLiteral("7"));
    // The list keeps the doubled ampersand of the button text, while the label shows a single one.
    QCOMPARE(shownKeys(*map), QStringLiteral("& ") + shifted + QLatin1Char(' ') + plain + QLatin1Char(' '));

    // Shift held with no press of it seen here (pressed in another window): the click itself tells, both ways.
    QTest::mouseClick(key, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(key->text(), shifted);
    // The click first switches to the shifted layer and then toggles. As the shifted caption was
    // already chosen, it is removed and the plain one stays.
    QCOMPARE(map->SelectedKeyList, QStringList({ QStringLiteral("&&"), plain }));
    click(*map, QStringLiteral("PushButton_R2_9"));
    QCOMPARE(key->text(), plain);
    // Without the modifier the layer goes back to plain before the toggle, so this click removes
    // the plain caption and the ampersand is all that is left.
    QCOMPARE(map->SelectedKeyList, QStringList({ QStringLiteral("&&") }));
}

void tst_KeyBoardMap::spaceBarAndDummyKeysChooseNothing()
{
    const auto map = picker(QStringLiteral("ar_en_us"));
    click(*map, QStringLiteral("PushButton_R3_1"));
    // A letter is chosen first, so these clicks are seen neither to add nor to remove anything.
    // This includes pushButton_16, the button labelled BACK.
    for (const char *name : { "Space", "pushButton_48", "pushButton_16", "pushButton_19", "pushButton_24",
             "pushButton_38", "PushButton_CTRL", "PushButton_Shift" })
        click(*map, QString::fromLatin1(name));
    // Called directly with numbers that belong to no letter key, ToggleKey has to leave the list
    // and the label alone.
    map->ToggleKey(0, 0);
    map->ToggleKey(5, 5);
    QCOMPARE(map->SelectedKeyList, QStringList({ QStringLiteral("\u0634") }));
    QCOMPARE(shownKeys(*map), QStringLiteral("\u0634 "));
}

// Keys are chosen with the mouse alone: no on-screen key takes the focus or is a default button, so Return, Enter
// and Space reach the other controls of the picker (the start button, the key groups), never a key.
void tst_KeyBoardMap::keysOfTheKeyboardChooseNothing()
{
    const auto map = picker(QStringLiteral("ar_en_us"));
    // The start button opens a modal box when no keys are chosen, and Return may reach it in the
    // first round. The responder therefore exists before the first key is pressed.
    ModalResponder responder;
    for (QPushButton *button : map->findChildren<QPushButton *>()) {
        if (button->objectName() == QLatin1String("StartButton"))
            continue;
        QVERIFY2(button->focusPolicy() == Qt::NoFocus, qPrintable(button->objectName()));
        // Push buttons in a dialog are autoDefault unless told otherwise, and Return can then
        // press one that does not have the focus. The focus policy alone would not rule that out.
        QVERIFY2(!button->autoDefault() && !button->isDefault(), qPrintable(button->objectName()));
    }
    const auto pressKeys = [&map](const QStringList &chosen) {
        for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space }) {
            // Asked anew for every key, since the key before may have moved the focus.
            QWidget *focused = map->focusWidget();
            QTest::keyClick(focused ? focused : map.get(), key);
            // Space opens the list of the key groups when that has the focus. An open list would
            // catch the next key, so it is closed after each one.
            groupsOf(*map)->hidePopup();
            QCOMPARE(map->SelectedKeyList, chosen);
        }
    };
    pressKeys(QStringList());
    // QCOMPARE inside the lambda returns from the lambda alone, so the failure has to be passed on
    // here.
    if (QTest::currentTestFailed())
        return;
    click(*map, QStringLiteral("PushButton_R3_1"));
    click(*map, QStringLiteral("PushButton_R3_2"));
    // With two keys chosen, a key press that reached an on-screen key would add or remove a
    // caption, so the list has to stay exactly as it was.
    pressKeys(QStringList({ QStringLiteral("\u0634"), QStringLiteral("\u0633") }));
}

void tst_KeyBoardMap::keyGroupsComeFromTheLessonsKeyLists_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("items");
    // Lessons 1 to 18 have key lists; lesson 0 and 19 to 33 have none and get no item.
    const QStringList english = {
        "Select Key groups",
        "1) \u0634 \u0633 \u064a \u0628 \u062a \u0646 \u0645 \u0643",
        "2) \u062b \u0647 \u064a \u0646",
        "3) \u062a \u0649 \u0628 \u0641",
        "4) \u0642 \u0632 \u0645 \u0628",
        "5) \u062a \u0629 \u0645 \u062e",
        "6) \u0643 \u062c \u0627 \u062a",
        "7) \u0639 \u0624 \u062a \u064a",
        "8) \u0644 \u0635 \u0628 \u0635 \u0633",
        "9) \u062d \u0648 \u0631 \u0628 \u0646 \u0643",
        "10) \u0637 \u062f \u063a \u0643 \u0628 \u062a",
        "11) \u0636 \u0630 \u0638 \u0634 \u0643",
        "12) \u0621 \u0626 \u0631 \u0628 \u0633 \u064a",
        "13) Shift \u0636 \u0635 \u0634 \u0633",
        "14) Shift \u062b \u0642 \u064a \u0628",
        "15) Shift \u0634 \u0633",
        "16) Shift \u0621 \u0630 \u064a \u0634",
        "17) Shift \u062a \u063a \u0628",
        "18) Shift \u0646 \u0648 \u062d \u0638",
    };
    // The Macintosh file lists other keys for some lessons, with the captions of its layout.
    const QStringList mac = {
        "Select Key groups",
        "1) \u0634 \u0633 \u064a \u0628 \u062a \u0646 \u0645 \u0643",
        "2) \u062b \u0647 \u064a \u0646",
        "3) Shift \u062a \u064a \u0628 \u0641",
        "4) \u0642 \u0632 \u0645 \u0628 \u062a",
        "5) \u062a \u0629 \u0645 \u062e \u0643",
        "6) \u0643 \u062c \u0627 \u062a",
        "7) Shift \u0639 \u0648 \u062a",
        "8) \u0644 \u0635 \u0628 \u0635 \u0633",
        "9) \u062d \u0646 \u0643 \u062a \u0648",
        "10) \u064a \u0637 \u062a \u063a \u0628 \u062f",
        "11) \u0636 \u0634 \u0633 \u0638 \u0628 \u0630 \u064a",
        "12) Shift \u0628 \u062f \u0630 \u062a \u0631 \u064a",
        "13) Shift \u0636 \u0635 \u0634 \u0633",
        "14) Shift \u062b \u0642 \u064a \u0628",
        "15) Shift \u0634 \u0633",
        "16) Shift \u0637 \u00a7 \u064a \u0634",
        "17) Shift \u062a \u063a \u0628",
        "18) Shift \u0646 \u060c \u062d /",
    };
    QTest::newRow("English interface") << "ar_en_us" << english;
    QTest::newRow("Arabic interface") << "ar_ar_ar" << english;
    QTest::newRow("Macintosh layout") << "ar_ar_eg" << mac;
    // The key lists come from the translation too: without one, the heading is the only entry.
    QTest::newRow("no translation") << QString() << QStringList({ "Select Key groups" });
}

void tst_KeyBoardMap::keyGroupsComeFromTheLessonsKeyLists()
{
    QFETCH(QString, file);
    QFETCH(QStringList, items);
    const auto map = picker(file);
    QComboBox *groups = groupsOf(*map);
    QStringList shown;
    for (int i = 0; i < groups->count(); ++i)
        shown.append(groups->itemText(i));
    // Entry 0 is the heading and lesson N stands at index N, as lesson 0 gets no item. The tests
    // below choose groups by that index.
    QCOMPARE(shown, items);
    // Filling the list leaves nothing chosen.
    QVERIFY(map->SelectedKeyList.isEmpty());
    QCOMPARE(shownKeys(*map), QString());
}

void tst_KeyBoardMap::aKeyGroupReplacesTheSelection()
{
    const auto map = picker(QStringLiteral("ar_en_us"));
    click(*map, QStringLiteral("PushButton_R1_2"));
    // Index 13 is the item that starts with "13) Shift". The number is cut off and the rest split
    // at the spaces, giving five keys; the digit clicked before is gone.
    groupsOf(*map)->setCurrentIndex(13);
    const QStringList group = { "Shift", "\u0636", "\u0635", "\u0634", "\u0633" };
    QCOMPARE(map->SelectedKeyList, group);
    // The label shows the group as the list spells it, with no space at the end. The clicks below
    // rebuild it, and then each key is followed by one.
    QCOMPARE(shownKeys(*map), QStringLiteral("Shift \u0636 \u0635 \u0634 \u0633"));
    click(*map, QStringLiteral("PushButton_R3_2"));
    click(*map, QStringLiteral("PushButton_R3_3"));
    // Keys from a group and keys from clicks are in one list. Clicking R3_2 therefore removes a
    // key the group brought in, and R3_3 joins at the end.
    QCOMPARE(map->SelectedKeyList, QStringList({ "Shift", "\u0636", "\u0635", "\u0634", "\u064a" }));
    QCOMPARE(shownKeys(*map), QStringLiteral("Shift \u0636 \u0635 \u0634 \u064a "));
}

void tst_KeyBoardMap::aRepeatedKeyInAGroupIsRemovedOnceAtATime()
{
    const auto map = picker(QStringLiteral("ar_en_us"));
    groupsOf(*map)->setCurrentIndex(8);
    QCOMPARE(map->SelectedKeyList, QStringList({ "\u0644", "\u0635", "\u0628", "\u0635", "\u0633" }));
    click(*map, QStringLiteral("PushButton_R2_2"));
    // Lesson 8 lists the letter of R2_2 twice, at positions 1 and 3. One click removes the first
    // of them, and the second stays in its place.
    QCOMPARE(map->SelectedKeyList, QStringList({ "\u0644", "\u0628", "\u0635", "\u0633" }));
    QCOMPARE(shownKeys(*map), QStringLiteral("\u0644 \u0628 \u0635 \u0633 "));
}

void tst_KeyBoardMap::selectKeyGroupsEntryChangesNothing()
{
    const auto map = picker(QStringLiteral("ar_en_us"));
    groupsOf(*map)->setCurrentIndex(2);
    const QStringList chosen = map->SelectedKeyList;
    const QString label = shownKeys(*map);
    // Makes sure that lesson 2 did select its four keys; otherwise the comparisons below could
    // pass with two empty lists.
    QCOMPARE(chosen.size(), 4);
    groupsOf(*map)->setCurrentIndex(0);
    QCOMPARE(map->SelectedKeyList, chosen);
    QCOMPARE(shownKeys(*map), label);
}

void tst_KeyBoardMap::startWithoutKeysOnlyExplains()
{
    const auto map = picker(QStringLiteral("ar_ar_ar"));
    QSignalSpy exits(map.get(), &KeyBoardMap::ExitKbMap);
    ModalResponder responder;
    QWidget *owner = nullptr;
    // Runs while the box is open, as the click on the start button returns only after it has
    // closed. The handler must accept the box and can read its parent only here.
    responder.handleNext([&owner](QDialog *box) {
        owner = box->parentWidget();
        box->accept();
    });
    QTest::mouseClick(buttonOf(*map, QStringLiteral("StartButton")), Qt::LeftButton);
    QCOMPARE(responder.count(), 1);
    QCOMPARE(responder.last().icon, QMessageBox::Information);
    QCOMPARE(responder.last().title, QString());
    // The message is fixed, whatever the interface language.
    QCOMPARE(responder.last().text, NoKeysMessage);
    // The box belongs to the picker, which keeps it in front of that window.
    QCOMPARE(owner, map.get());
    QCOMPARE(exits.count(), 0);
    QVERIFY(!map->StartedFlag);
    QVERIFY(map->isVisible());
}

void tst_KeyBoardMap::startHandsTheKeysOnOnce()
{
    const auto map = picker(QStringLiteral("ar_en_us"));
    map->SetGameType(2);
    QCOMPARE(map->GameType(), 2);
    QSignalSpy exits(map.get(), &KeyBoardMap::ExitKbMap);
    click(*map, QStringLiteral("PushButton_R3_1"));
    click(*map, QStringLiteral("PushButton_R4_6"));
    QTest::mouseClick(buttonOf(*map, QStringLiteral("StartButton")), Qt::LeftButton);
    QCOMPARE(exits.count(), 1);
    // The signal carries whether the game was started, the chosen captions in click order and the
    // game type. R4_6 is one entry although its caption has two characters.
    QCOMPARE(exits.at(0).at(0).toBool(), true);
    QCOMPARE(exits.at(0).at(1).toStringList(), QStringList({ "\u0634", "\u0644\u0627" }));
    QCOMPARE(exits.at(0).at(2).toInt(), 2);
    QVERIFY(map->StartedFlag);
    // The popup deletes the picker; it does not hide itself.
    QVERIFY(map->isVisible());
    map->close();
    // Closing normally reports too, but after a start the keys have already been handed on, so no
    // second signal may follow.
    QCOMPARE(exits.count(), 1);
}

void tst_KeyBoardMap::closingWithoutStartReportsEveryTime()
{
    const auto map = picker(QStringLiteral("ar_en_us"));
    map->SetGameType(1);
    QSignalSpy exits(map.get(), &KeyBoardMap::ExitKbMap);
    click(*map, QStringLiteral("PushButton_R3_4"));
    QVERIFY(map->close());
    QVERIFY(!map->isVisible());
    map->show();
    // Escape closes it as the close button does.
    QTest::keyClick(map.get(), Qt::Key_Escape);
    QVERIFY(!map->isVisible());
    // One signal for close() and one for Escape: without a start each closing reports, also when
    // the same window is shown again.
    QCOMPARE(exits.count(), 2);
    for (const QList<QVariant> &exit : qAsConst(exits)) {
        QCOMPARE(exit.at(0).toBool(), false);
        // The first argument is false, yet the selection and the game type still come along, the
        // same both times.
        QCOMPARE(exit.at(1).toStringList(), QStringList({ "\u0628" }));
        QCOMPARE(exit.at(2).toInt(), 1);
    }
    // Hidden, not deleted: the selection is kept for the next time.
    QCOMPARE(shownKeys(*map), QStringLiteral("\u0628 "));
}

void tst_KeyBoardMap::tablesOnlyObjectHasNoPicker()
{
    translations.use(QStringLiteral("ar_en_us"));
    KeyBoardMap map(false);
    // Built with false there are no child widgets, hence no buttons, label or group list. The
    // three calls below have to cope with that and leave the selection empty.
    QVERIFY(map.findChildren<QWidget *>().isEmpty());
    map.SetKeyCaptions(1);
    map.ToggleKey(3, 1);
    map.FillKeyGroups();
    QVERIFY(map.SelectedKeyList.isEmpty());
}

// The tests create widgets, so the main function made here must set up an application object
// before they run. The .moc include has to follow the class, which is declared in this .cpp.
QTEST_MAIN(tst_KeyBoardMap)
#include "tst_keyboardmap.moc"

/*
 * Runs the real login window against SQLite files in a scratch data folder and checks its widgets,
 * its message boxes, the program's globals and the rows left in the files. A test builds the
 * window, works it through child widgets found by object name, then compares the boxes recorded by
 * the ModalResponder and the database contents. A click that opens a modal dialog does not return
 * until the dialog is closed, so the dialog's answer has to be queued before the click. Settings
 * changed behind the window's back show up only after the window is built again or its lists are
 * reloaded. Globals, application properties and the language outlive a window, so they are put
 * back between tests.
 */
#include "app/browse.h"
#include "app/harfixmain.h"
#include "app/locationlist.h"
#include "app/login.h"
#include "app/translate.h"
#include "harfixconfig.h"
#include "storage/dbstuff.h"
#include "storage/globals.h"
#include "storage/tables.h"
#include "support/databases.h"
#include "support/eventcounter.h"
#include "support/filefaults.h"
#include "support/modalresponder.h"
#include "support/testinit.h"
#include "support/widgetprobes.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtMath>
#include <QtTest>

#include <algorithm>

namespace {
// A macro supplies the password, so the hashes and the hint text expected below follow a changed
// default.
const QString DefaultPassword = QStringLiteral(HARFIX_DEFAULT_PASSWORD);
// These must match the entries of langlist letter for letter: the tests pick a language by its
// text, and a text that is not in the list selects nothing.
const QString EnglishEntry = QStringLiteral("Arabic Typing - English GUI");
const QString ArabicEntry = QStringLiteral("Arabic Typing - Arabic GUI");
const QString MacEntry = QStringLiteral("Arabic Typing - Arabic GUI-MAC");

// Hashes with the program's own function, so the tests compare stored passwords without fixing
// what a hash looks like.
QString hashOf(const QString &text)
{
    return dB_Stuff::HashText(text);
}
} // namespace

// The login window: first start, language switch, repair, login, accounts, database locations and start-up failure.
class tst_Login : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around each data row and not just around each test
    // function, so one row cannot lean on what another row left behind.
    void init();
    void cleanup();

    void firstStartMakesBothFilesFromTheTemplateForTheOwnerOnly();
    void firstStartListsTheDefaultAccountInEnglishWithTheHint();
    // Qt Test calls the slot ending in _data to fill a table, then runs the slot of the same name
    // without that ending once for each row.
    void hintIsOnlyForTheUnchangedDefaultAccount_data();
    void hintIsOnlyForTheUnchangedDefaultAccount();
    void languageEntrySetsTextsAndDirection_data();
    void languageEntrySetsTextsAndDirection();
    void messageBoxButtonsFollowTheInterfaceLanguage_data();
    void messageBoxButtonsFollowTheInterfaceLanguage();
    void englishEntryIsSelectedAtStart_data();
    void englishEntryIsSelectedAtStart();
    void missingTableIsRepairedAtStartAndAtReload_data();
    void missingTableIsRepairedAtStartAndAtReload();
    void failedRepairNamesTheTable_data();
    void failedRepairNamesTheTable();
    void enterInThePasswordFieldLogsIn_data();
    void enterInThePasswordFieldLogsIn();
    void closingTheStartMenuShowsTheLoginAgain();
    void createUser_data();
    void createUser();
    void accountDialogClosedWithoutOkDoesNothing();
    void changePassword_data();
    void changePassword();
    void deleteUser_data();
    void deleteUser();
    void locationSameAsLocalhostIsRefused_data();
    void locationSameAsLocalhostIsRefused();
    void locationAlreadyListedIsRefused_data();
    void locationAlreadyListedIsRefused();
    void newLocationIsAppendedRememberedAndUsed();
    void locationWithoutVersionIsUsedButNotRemembered();
    void rememberedLocationsAreFilteredByExistenceAndSuffix();
    void disabledOkOfTheBrowserIsReadable();
    void dataFolderThatCannotTakeTheFilesGivesOneMessageAndNoWindow();

private:
    // The helpers from here on are plain private methods; as slots, those without arguments would
    // be run as tests.
    Login *start();
    Login *restart();
    QStringList messages();
    // Gives null when no child has both this name and this type. Most callers use the result at
    // once, while the hint tests rely on the null to tell that the label was not made at all.
    template <typename T> T *child(const char *name) { return login->findChild<T *>(QLatin1String(name)); }
    QString makeUsersDatabase(const QString &name);
    void remember(const QString &path);
    void pickInBrowser(const QString &folder);
    void answerAccountDialog(const QString &name, const QString &password, const QString &confirmation);

    ModalResponder *responder = nullptr;
    // A QPointer turns null if the window is deleted elsewhere, so the deletes in restart() and
    // cleanup() cannot hit it twice.
    QPointer<Login> login;
    // Holds the databases that stand for other locations, apart from the data folder, which must
    // not exist before the first start.
    QTemporaryDir *elsewhere = nullptr;
};

void tst_Login::initTestCase()
{
    initHarfixTest();
    // Done once for the whole run. cleanup() sets the language in use back but does not load the
    // translations again.
    translate::LoadTranslations(QStringLiteral(":/tr/lang/"));
}

void tst_Login::init()
{
    // A new responder for each row starts with no recorded boxes and no queued answers.
    responder = new ModalResponder;
    elsewhere = new QTemporaryDir;
}

void tst_Login::cleanup()
{
    // An answer still queued means that a dialog the test counted on did not open, so this check
    // fails the test.
    QCOMPARE(responder->pending(), 0);
    // The start menu has no parent, so deleting the login window would leave it alive for the next
    // row.
    if (StartMenuWindow)
        delete StartMenuWindow.data();
    delete login.data();
    delete responder;
    delete elsewhere;
    // The data folder's path may hold a plain file, as the last test puts there. This removes such
    // a file and fails without harm on a folder, which the next line then removes with its
    // contents.
    QFile::remove(dataFolder());
    QDir(dataFolder()).removeRecursively();
    // The property, the language and the layout direction belong to the whole process. Left alone,
    // a row that ends in Arabic would hand its right-to-left layout to the next one.
    qApp->setProperty("Error", QVariant());
    translate::setLanguage(QString());
    translate::SetQtLanguage(QLocale(QLocale::English));
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

Login *tst_Login::start()
{
    // The window is built but not shown. Tests that ask for isVisible() must call show() first;
    // the others ask isVisibleTo(login), which tells whether a child would be seen if the window
    // were.
    login = new Login(0, nullptr);
    // Set only after the constructor has returned, so the global does not point to the new window
    // while that is still being built.
    LoginWindow = login;
    return login;
}

// Stands for closing the program and starting it again: the files stay as they are and a new
// window reads them. The record of boxes is cleared, so messages() then tells only of the second
// start.
Login *tst_Login::restart()
{
    delete login.data();
    responder->clear();
    return start();
}

// The message boxes seen since the last call, as "title|text"; the account dialog and the browser are left out.
QStringList tst_Login::messages()
{
    QStringList result;
    for (const ModalResponder::Box &box : responder->take()) {
        // A box titled "Error" with the text "False password" becomes "Error|False password", so
        // one comparison covers title, text, number and order of the boxes.
        if (box.className == QLatin1String("QMessageBox"))
            result << box.title + QLatin1Char('|') + box.text;
    }
    return result;
}

// Makes a users database in a folder of its own under the temporary folder, with one more account
// whose password is its own name. For "shared" the file is shared/Users.dB and holds user1 and
// shared, the latter with the password "shared". Returns an empty string if the database cannot be
// made.
QString tst_Login::makeUsersDatabase(const QString &name)
{
    const QString folder = elsewhere->filePath(name);
    QDir().mkpath(folder);
    // The browser picks a folder and not a file, and the path it adds to the list ends in this
    // file name, so a database under another name could not be picked.
    const QString path = folder + QStringLiteral("/Users.dB");
    if (!createUsersDatabase(path))
        return QString();
    // readRows() also serves for statements that change data; these give back an empty list.
    readRows(path, QStringLiteral("insert into user values ('%1', '%2')").arg(name, hashOf(name)));
    return path;
}

// Writes a location straight into the settings file, past the window. The file must exist, so
// start() has to come first, and the list shows the location only after restart().
void tst_Login::remember(const QString &path)
{
    readRows(localSettings(), QStringLiteral("insert into setting values ('%1')").arg(path));
}

// Opens the browser from the login window, chooses the folder and confirms. When it returns, the
// dialog is closed and the window has dealt with the choice, so callers can check the outcome at
// once.
void tst_Login::pickInBrowser(const QString &folder)
{
    responder->handleNext([folder](QDialog *dialog) {
        auto *browse = qobject_cast<Browse *>(dialog);
        // A failed check inside the lambda returns from the lambda only; it marks the test as
        // failed, but the test function itself runs on.
        QVERIFY(browse);
        QCOMPARE(browse->objectName(), QStringLiteral("MyBrowse"));
        // The slot is called with the folder's index in place of a mouse click on the view. It has
        // to come before the button, which stays disabled until a folder with a database is
        // chosen, and click() does nothing on a disabled button.
        browse->on_dirview_clicked(browse->findChild<QFileSystemModel *>()->index(folder));
        browse->findChild<QPushButton *>()->click();
    });
    child<QPushButton>("loginbrowse")->click();
}

// Queues the answer for the next account dialog; the caller then clicks the button that opens it.
void tst_Login::answerAccountDialog(const QString &name, const QString &password, const QString &confirmation)
{
    // The arguments are captured by value because the handler runs after this function has
    // returned, when references to them would dangle.
    responder->handleNext([=](QDialog *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("mywindow"));
        auto *nameField = dialog->findChild<QLineEdit *>(QStringLiteral("newusername"));
        // The dialog for changing a password has the name field too, but hidden. The name is then
        // left out, so such callers can pass an empty one.
        if (nameField->isVisibleTo(dialog))
            nameField->setText(name);
        dialog->findChild<QLineEdit *>(QStringLiteral("newpassword"))->setText(password);
        dialog->findChild<QLineEdit *>(QStringLiteral("confirmpassword"))->setText(confirmation);
        dialog->findChild<QPushButton *>()->click();
    });
}

void tst_Login::firstStartMakesBothFilesFromTheTemplateForTheOwnerOnly()
{
    // Makes sure that no earlier test has left a folder behind, as the files found later would
    // then prove nothing about a first start.
    QVERIFY(!QFile::exists(dataFolder()));
    start();
    QCOMPARE(messages(), QStringList());
    QCOMPARE(DataFolderPath, dataFolder());
    QCOMPARE(UsersDbPath, localUsers());
    QCOMPARE(SettingsDbPath, localSettings());

    // The table names are compared as one string in which capitals sort before small letters, so
    // INFOBase comes ahead of activitylog.
    QCOMPARE(tables(localUsers()), QStringLiteral("INFOBase,activitylog,info,setting,user"));
    // A row's columns are joined by a bar: the value 1 and the parameter "version" read
    // "1|version".
    QCOMPARE(readRows(localUsers(), QStringLiteral("select value, parameter from info")), QStringList("1|version"));
    QCOMPARE(readRows(localUsers(), QStringLiteral("select username, password from user")),
        QStringList(QStringLiteral("user1|") + hashOf(DefaultPassword)));
    // The settings file has neither accounts nor an activity log, and its setting table starts
    // empty, which means that no other location is remembered.
    QCOMPARE(tables(localSettings()), QStringLiteral("INFOBase,info,setting"));
    QCOMPARE(readRows(localSettings(), QStringLiteral("select value, parameter from info")), QStringList("1|version"));
    QCOMPARE(readRows(localSettings(), QStringLiteral("select count(*) from setting")), QStringList("0"));

    // Password hashes are for the owner's eyes only.
    for (const QString &path : { localUsers(), localSettings() }) {
        const QFile::Permissions permissions = QFile::permissions(path);
        QVERIFY2(permissions & QFile::ReadOwner && permissions & QFile::WriteOwner, qPrintable(path));
        // Mode 0600 passes and 0640 fails on ReadGroup. Execute bits are not looked at.
        QVERIFY2(!(permissions & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)),
            qPrintable(path));
    }
}

void tst_Login::firstStartListsTheDefaultAccountInEnglishWithTheHint()
{
    start();
    QCOMPARE(items(child<QComboBox>("logincurrentusers")), QStringList("user1"));
    QCOMPARE(items(child<QComboBox>("logindBList")), QStringList("Localhost"));
    auto *languages = child<QComboBox>("langlist");
    QCOMPARE(items(languages), QStringList({ ArabicEntry, MacEntry, EnglishEntry }));
    QCOMPARE(languages->currentText(), EnglishEntry);
    QCOMPARE(languages->maxVisibleItems(), 3);
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(child<QLabel>("titleLabel")->text(), QStringLiteral("Arabic Harfix"));
    QCOMPARE(child<QLabel>("versionLabel")->text(), QStringLiteral("Ver 6.3 R2018"));
    QCOMPARE(login->windowTitle(), QStringLiteral("Login"));
    QVERIFY(!(login->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!child<QPushButton>("key")->isEnabled());
    QCOMPARE(child<QLineEdit>("loginpassword")->property("mandatoryField").toBool(), true);
    // The focus chain is a ring, so the walk starts at the location list and ends on reaching it
    // again. The test stands at the end of the loop because the first widget is also the stop
    // mark.
    QStringList tabOrder;
    QWidget *next = child<QWidget>("logindBList");
    do {
        // Only the focus policy counts here. The key button is therefore expected in the list
        // although it is disabled, when the Tab key would pass it by.
        if (next->focusPolicy() & Qt::TabFocus)
            tabOrder << next->objectName();
        next = next->nextInFocusChain();
    } while (next != child<QWidget>("logindBList"));
    QCOMPARE(tabOrder,
        QStringList({ "logindBList", "loginbrowse", "logincurrentusers", "loginpassword", "logincreateuser",
            "logindeleteuser", "loginchangepassword", "loginbutton", "langlist", "key" }));
    QVERIFY(ListsLoaded);
    QVERIFY(qApp->property("Error").toString().isEmpty());

    auto *hint = child<QLabel>("defaultAccountHint");
    QVERIFY(hint);
    // The window was not shown, so isVisible() would be false even for a hint that is in place.
    QVERIFY(hint->isVisibleTo(login));
    QCOMPARE(hint->text(),
        QStringLiteral("Default password for User1 is ") + DefaultPassword
            + QStringLiteral(" and to avoid this hint change the password or delete User1 and "
                             "create another one with different name. This hint stays 10 sec"));
    auto *timer = child<QTimer>("defaultAccountHintTimer");
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    // The interval is in milliseconds and must agree with the 10 seconds named in the hint's text.
    // It is checked before the timer is restarted, because start(0) overwrites it.
    QCOMPARE(timer->interval(), 10000);
    // Lets the timer run out on the next pass of the event loop, so the hiding is tested without a
    // wait of ten seconds.
    timer->start(0);
    QTRY_VERIFY(!hint->isVisibleTo(login));
}

void tst_Login::hintIsOnlyForTheUnchangedDefaultAccount_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("password changed") << QStringLiteral("update user set password = '%1'").arg(hashOf("7"));
    QTest::newRow("account deleted") << QStringLiteral("delete from user");
    // The default password is still in place here and only the name differs, so this row fails if
    // the window compares names without regard to letter case.
    QTest::newRow("only a name in other letter case") << QStringLiteral("update user set username = 'User1'");
}

void tst_Login::hintIsOnlyForTheUnchangedDefaultAccount()
{
    QFETCH(QString, change);
    // The first start makes the users file and proves that the hint is there to begin with. The
    // change is then made in the file, and the second start has to notice it.
    start();
    QVERIFY(child<QLabel>("defaultAccountHint"));
    QCOMPARE(readRows(localUsers(), change), QStringList());
    restart();
    // Null means that the label was not made, which is more than its being hidden.
    QCOMPARE(child<QLabel>("defaultAccountHint"), nullptr);
}

void tst_Login::languageEntrySetsTextsAndDirection_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("loginText");
    QTest::addColumn<QString>("databaseText");
    QTest::addColumn<QString>("emptyPasswordTitle");
    QTest::newRow("English") << EnglishEntry << Qt::LeftToRight << "Login"
                             << "LOGIN"
                             << "Database"
                             << "Current password";
    QTest::newRow("Arabic") << ArabicEntry << Qt::RightToLeft << "الدخول Windows KB"
                            << "الدخول"
                            << "قاعدة البيانات"
                            << "كلمة السر الحالية";
    // Differs from the Arabic row only in the window's title, which names the keyboard layout.
    QTest::newRow("Macintosh") << MacEntry << Qt::RightToLeft << "الدخول لوحة مفاتيح ماكينتوش"
                               << "الدخول"
                               << "قاعدة البيانات"
                               << "كلمة السر الحالية";
}

void tst_Login::languageEntrySetsTextsAndDirection()
{
    QFETCH(QString, entry);
    start();
    auto *languages = child<QComboBox>("langlist");
    // Start from another entry, so that every row really switches.
    languages->setCurrentText(entry == EnglishEntry ? ArabicEntry : EnglishEntry);
    languages->setCurrentText(entry);
    // QTEST compares with the column of that name in the current row, so these columns need no
    // QFETCH.
    QTEST(QApplication::layoutDirection(), "direction");
    QTEST(login->windowTitle(), "title");
    QTEST(child<QPushButton>("loginbutton")->text(), "loginText");
    QTEST(child<QLabel>("label_3")->text(), "databaseText");
    // The browse button and the program's name keep the same text in all three languages.
    QCOMPARE(child<QPushButton>("loginbrowse")->text(), QStringLiteral("..."));
    QCOMPARE(child<QLabel>("titleLabel")->text(), QStringLiteral("Arabic Harfix"));

    // The password field is empty, so this raises a message box. Its title shows that texts
    // fetched at the time of use follow the switch as well as the labels already on screen.
    child<QPushButton>("loginbutton")->click();
    const QList<ModalResponder::Box> boxes = responder->take();
    QCOMPARE(boxes.size(), 1);
    QTEST(boxes.first().title, "emptyPasswordTitle");
}

void tst_Login::messageBoxButtonsFollowTheInterfaceLanguage_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("arabicButtons");
    QTest::newRow("English") << QStringList(EnglishEntry) << false;
    QTest::newRow("Arabic") << QStringList(ArabicEntry) << true;
    QTest::newRow("Macintosh") << QStringList(MacEntry) << true;
    // Going back to English must take Qt's Arabic button texts away again.
    QTest::newRow("Arabic, then English") << QStringList({ ArabicEntry, EnglishEntry }) << false;
}

void tst_Login::messageBoxButtonsFollowTheInterfaceLanguage()
{
    // Qt's own button texts come from Qt's translation of the interface language (Debian's qttranslations5-l10n).
    QFETCH(QStringList, entries);
    QFETCH(bool, arabicButtons);
    start();
    auto *languages = child<QComboBox>("langlist");
    for (const QString &entry : entries)
        languages->setCurrentIndex(languages->findText(entry));
    QString okText;
    // okText can be captured by reference, because the handler runs during the click below, while
    // this function is still active.
    responder->handleNext([&okText](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box && box->button(QMessageBox::Ok));
        okText = box->button(QMessageBox::Ok)->text();
        box->accept();
    });
    child<QPushButton>("loginbutton")->click(); // with an empty password
    QCOMPARE(messages().size(), 1);
    // In Arabic one letter of that script is enough, since the exact wording belongs to Qt's
    // translation. English is compared in full.
    if (arabicButtons)
        QVERIFY2(okText.contains(QRegularExpression(QStringLiteral("\\p{Arabic}"))), qPrintable(okText));
    else
        QCOMPARE(okText, QStringLiteral("OK"));
}

void tst_Login::englishEntryIsSelectedAtStart_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("title");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("installed");
    // Without an English entry no translator is installed, and the direction follows the first file name.
    QTest::newRow("no English entry") << QStringList({ "AR_ar_EG", "AR_ar_AR" }) << -1 << " Harfix" << Qt::RightToLeft
                                      << QString();
    QTest::newRow("only the English entry")
        << QStringList("AR_en_US") << 0 << "Arabic Harfix" << Qt::LeftToRight << "AR_en_US";
    // The codes come in hash order; the entry added first is selected while filling, wherever sorting puts it.
    QTest::newRow("English entry added first")
        << QStringList({ "AR_en_US", "AR_ar_AR" }) << 1 << "Arabic Harfix" << Qt::LeftToRight << "AR_en_US";
    // "Arabic Typing - Arabic GUI" sorts before "Arabic Typing - English GUI", so the English
    // entry ends at index 1 here as in the row before, though it was added in the other order.
    QTest::newRow("English entry added last")
        << QStringList({ "AR_ar_AR", "AR_en_US" }) << 1 << "Arabic Harfix" << Qt::LeftToRight << "AR_en_US";
}

void tst_Login::englishEntryIsSelectedAtStart()
{
    QFETCH(QStringList, codes);
    // The list of codes is a global that cleanup() does not restore, so it is kept here and put
    // back as soon as the window is built.
    const QStringList carried = translate::LanguageCodes;
    translate::LanguageCodes = codes;
    // Starts from the opposite direction. After cleanup() that is right to left, so the rows that
    // expect left to right pass only if the window sets the direction itself.
    QApplication::setLayoutDirection(
        Qt::LeftToRight == QApplication::layoutDirection() ? Qt::RightToLeft : Qt::LeftToRight);
    start();
    translate::LanguageCodes = carried;
    QTEST(child<QComboBox>("langlist")->currentIndex(), "selected");
    QTEST(child<QLabel>("titleLabel")->text(), "title");
    QTEST(QApplication::layoutDirection(), "direction");
    QFETCH(QString, installed);
    // A code that Translators does not hold gives null, which must equal the current translator
    // when none is installed.
    QCOMPARE(translate::CurrentTranslator, translate::Translators.value(installed, nullptr));
}

void tst_Login::missingTableIsRepairedAtStartAndAtReload_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("definition");
    // The rows come from the program's own table of repairs, so a table added there is tested
    // without a change here.
    for (const TableDefinition &table : RepairedUsersTables)
        QTest::newRow(table.name) << QString::fromLatin1(table.name) << QString::fromLatin1(table.columns);
}

void tst_Login::missingTableIsRepairedAtStartAndAtReload()
{
    QFETCH(QString, table);
    QFETCH(QString, definition);
    start();
    // Dropped twice in this test: first between two starts, then under an open window, because
    // both the start and LoadDatabaseLists() have to repair it.
    const QString drop = QStringLiteral("drop table ") + table;
    const QString schema = QStringLiteral("select sql from sqlite_master where name = '%1'").arg(table);
    QCOMPARE(readRows(localUsers(), drop), QStringList());
    restart();
    QCOMPARE(messages(), QStringList());
    const QStringList repaired = readRows(localUsers(), schema);
    QCOMPARE(repaired.size(), 1);
    // SQLite keeps the text of the statement that made a table. Comparing its end checks the name
    // and the columns and leaves aside how the statement begins.
    QVERIFY2(repaired.first().endsWith(table + definition), qPrintable(repaired.first()));
    // A repaired table is empty: no version row, no default account.
    QCOMPARE(readRows(localUsers(), QStringLiteral("select count(*) from ") + table), QStringList("0"));

    // The window from restart() is still open, so this repair can only come from the reload on the
    // next line.
    QCOMPARE(readRows(localUsers(), drop), QStringList());
    login->LoadDatabaseLists(2);
    QCOMPARE(messages(), QStringList());
    QCOMPARE(readRows(localUsers(), schema).size(), 1);
}

void tst_Login::failedRepairNamesTheTable_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("message");
    // The messages are written out in full, closing blank included, because the names in them
    // follow no rule: activitylog appears as "activity log", info as "INFO" and setting as
    // "Setting".
    QTest::newRow("activitylog")
        << "activitylog"
        << "Couldn't create activity log table in users database, please check and restart the program ";
    QTest::newRow("setting") << "setting"
                             << "Couldn't create Setting table in users database, please check and restart the "
                                "program ";
    QTest::newRow("info") << "info"
                          << "Couldn't create INFO table in users database, please check and restart the program ";
    QTest::newRow("user") << "user"
                          << "Couldn't create USER table in users database, please check and restart the program ";
}

void tst_Login::failedRepairNamesTheTable()
{
    QFETCH(QString, table);
    QFETCH(QString, message);
    start();
    // A table whose name differs in letter case is not the table looked for, yet blocks creating it.
    readRows(localUsers(), QStringLiteral("alter table %1 rename to %1_old").arg(table));
    // Two renames are needed because SQLite ignores letter case in table names and would refuse to
    // rename user to USER as already taken. The name stored in sqlite_master keeps its case, so a
    // search there for "user" finds nothing, while creating user still fails.
    readRows(localUsers(), QStringLiteral("alter table %1_old rename to %2").arg(table, table.toUpper()));
    // Without this check a rename that failed would go unnoticed, and the test would then fail
    // further on for another reason.
    QCOMPARE(tables(localUsers()).split(QLatin1Char(',')).count(table.toUpper()), 1);
    login->LoadDatabaseLists(2);
    QCOMPARE(messages(), QStringList(QStringLiteral("Error|") + message));
}

void tst_Login::enterInThePasswordFieldLogsIn_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("unreachable");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("right password") << DefaultPassword << false << QStringList();
    QTest::newRow("wrong password") << DefaultPassword + QStringLiteral("0") << false
                                    << QStringList("Error|Wrong login password, please correct it");
    QTest::newRow("empty password") << QString() << false
                                    << QStringList("Current password|Your current password in the password field "
                                                   "is empty");
    // Two boxes in this order: the first gives the cause of the failed opening, the second is the
    // login's own.
    QTest::newRow("database unreachable")
        << DefaultPassword << true
        << QStringList({ "Error|Couldn't open users database file.\n" + CauseNote::CannotOpen,
               "Error|Could not connect to database" });
}

void tst_Login::enterInThePasswordFieldLogsIn()
{
    QFETCH(QString, password);
    QFETCH(bool, unreachable);
    QFETCH(QStringList, expected);
    start();
    login->show();
    // The key press below needs a window that is really on screen, and so do the checks with
    // isVisible().
    QVERIFY(QTest::qWaitForWindowExposed(login));
    // cleanup() does not reset this global, so a name left by an earlier login could hide that
    // this one set none, or set one where it should not.
    CurrentUserName.clear();
    // SQLite would create a missing file but not a missing folder, so opening this path fails. It
    // is set after the start, when the user list has already been filled from the good file.
    if (unreachable)
        UsersDbPath = elsewhere->filePath(QStringLiteral("missing/Users.dB"));
    auto *field = child<QLineEdit>("loginpassword");
    field->setText(password);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(messages(), expected);

    // A login counts as successful when no message is expected; the login window then gives way to
    // the start menu, and otherwise it stays.
    const bool loggedIn = expected.isEmpty();
    QCOMPARE(login->isVisible(), !loggedIn);
    QCOMPARE(!StartMenuWindow.isNull(), loggedIn);
    QCOMPARE(CurrentUserName, loggedIn ? QStringLiteral("user1") : QString());
    if (loggedIn) {
        QVERIFY(StartMenuWindow->isVisible());
        // Without a parent the menu is a window of its own, and this attribute makes closing it
        // also delete it, which the next test relies on.
        QVERIFY(StartMenuWindow->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!StartMenuWindow->parent());
    }
}

void tst_Login::closingTheStartMenuShowsTheLoginAgain()
{
    start();
    login->show();
    child<QLineEdit>("loginpassword")->setText(DefaultPassword);
    child<QPushButton>("loginbutton")->click();
    QPointer<HarfixMain> menu = StartMenuWindow;
    QVERIFY(menu);
    QVERIFY(menu->close());
    QVERIFY(login->isVisible());
    // Closing deletes the menu through the event loop, so the pointer turns null only once events
    // have been run; the login window, in contrast, must be back at once.
    QTRY_VERIFY(menu.isNull());
    QVERIFY(StartMenuWindow.isNull());
    // The same user and password stay filled in, so LOGIN opens a new menu at once.
    QCOMPARE(child<QComboBox>("logincurrentusers")->currentText(), QStringLiteral("user1"));
    QCOMPARE(child<QLineEdit>("loginpassword")->text(), DefaultPassword);
    child<QPushButton>("loginbutton")->click();
    QVERIFY(StartMenuWindow);
    QVERIFY(!login->isVisible());
    QCOMPARE(messages(), QStringList());
}

void tst_Login::createUser_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("users");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("passwordField");
    // The last column tells how far an attempt came. Once the name is looked up, whether it is
    // then created or found to exist, the password field is emptied. An attempt refused over what
    // was typed keeps the "x" put there beforehand.
    const QStringList created("Done|New username has been created");
    QTest::newRow("new name") << "pupil"
                              << "abc"
                              << "abc" << created << QStringList({ "user1", "pupil" }) << "pupil"
                              << "";
    // Names are not trimmed: two blanks are a name like any other and can be selected.
    QTest::newRow("blanks only") << "  "
                                 << "abc"
                                 << "abc" << created << QStringList({ "user1", "  " }) << "  "
                                 << "";
    QTest::newRow("existing name") << "user1"
                                   << "abc"
                                   << "abc" << QStringList("Error|Username already exists") << QStringList("user1")
                                   << "user1"
                                   << "";
    // The account is added beside user1, so names that differ only in letter case are two
    // accounts. The list still ends on user1 and not on the new entry, unlike in the row for
    // pupil.
    QTest::newRow("name in other letter case") << "USER1"
                                               << "abc"
                                               << "abc" << created << QStringList({ "user1", "USER1" }) << "user1"
                                               << "";
    QTest::newRow("empty password") << "pupil"
                                    << ""
                                    << "" << QStringList("Error|Password can not be empty") << QStringList("user1")
                                    << "user1"
                                    << "x";
    QTest::newRow("empty confirmation") << "pupil"
                                        << "abc"
                                        << "" << QStringList("Error|Password can not be empty") << QStringList("user1")
                                        << "user1"
                                        << "x";
    QTest::newRow("different confirmation")
        << "pupil"
        << "abc"
        << "abd" << QStringList("Error|Password and password confirmation are not identical.") << QStringList("user1")
        << "user1"
        << "x";
    QTest::newRow("empty name") << ""
                                << "abc"
                                << "abc" << QStringList("Error|New user name can not be empty") << QStringList("user1")
                                << "user1"
                                << "x";
}

void tst_Login::createUser()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    start();
    // A mark that shows afterwards whether the window emptied the field or left it alone.
    child<QLineEdit>("loginpassword")->setText(QStringLiteral("x"));
    responder->handleNext([=](QDialog *dialog) {
        // A new account asks for the name first.
        auto *grid = qobject_cast<QGridLayout *>(dialog->layout());
        // The name takes row 1 and moves the button to row 4. In changePassword() the password
        // stands in row 1 and the button in row 3.
        QCOMPARE(qobject_cast<QLabel *>(grid->itemAtPosition(1, 0)->widget())->text(), QStringLiteral("New user name"));
        QCOMPARE(grid->itemAtPosition(4, 2)->widget(), dialog->findChild<QPushButton *>());
        for (QLineEdit *field : dialog->findChildren<QLineEdit *>())
            QVERIFY(field->property("mandatoryField").toBool());
        dialog->findChild<QLineEdit *>(QStringLiteral("newusername"))->setText(name);
        dialog->findChild<QLineEdit *>(QStringLiteral("newpassword"))->setText(password);
        dialog->findChild<QLineEdit *>(QStringLiteral("confirmpassword"))->setText(confirmation);
        dialog->findChild<QPushButton *>()->click();
    });
    child<QPushButton>("logincreateuser")->click();
    QTEST(messages(), "expected");
    QTEST(items(child<QComboBox>("logincurrentusers")), "users");
    QTEST(child<QComboBox>("logincurrentusers")->currentText(), "selected");
    QTEST(child<QLineEdit>("loginpassword")->text(), "passwordField");
}

void tst_Login::accountDialogClosedWithoutOkDoesNothing()
{
    start();
    responder->handleNext([](QDialog *dialog) {
        // All fields get the same text, so OK would have made an account. That none appears is
        // then due to the closing alone.
        for (QLineEdit *field : dialog->findChildren<QLineEdit *>())
            field->setText(QStringLiteral("pupil"));
        dialog->close();
    });
    child<QPushButton>("logincreateuser")->click();
    QCOMPARE(messages(), QStringList());
    QCOMPARE(readRows(localUsers(), QStringLiteral("select username from user")), QStringList("user1"));
}

void tst_Login::changePassword_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<bool>("dialogOpens");
    QTest::addColumn<QStringList>("expected");
    // The password that must be in the file afterwards, in plain text; the test hashes it before
    // comparing.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("passwordField");
    QTest::newRow("right current password")
        << DefaultPassword << "s3cret" << true << QStringList("Done|Password changed sucessfully") << "s3cret"
        << "s3cret";
    // The handler types "s3cret" as the new password, so "s3cre" differs by its last letter.
    QTest::newRow("different confirmation")
        << DefaultPassword << "s3cre" << true
        << QStringList("Error|Password and password confirmation are not identical.") << DefaultPassword
        << DefaultPassword;
    // The current password is checked before the dialog opens, so the confirmation in this row and
    // the next is not used.
    QTest::newRow("wrong current password")
        << "nope"
        << "s3cret" << false << QStringList("Error|Wrong login password, please correct it") << DefaultPassword
        << "nope";
    QTest::newRow("empty current password")
        << ""
        << "s3cret" << false << QStringList("Current password|Your current password in the password field is empty")
        << DefaultPassword << "";
}

void tst_Login::changePassword()
{
    QFETCH(QString, current);
    QFETCH(QString, confirmation);
    QFETCH(bool, dialogOpens);
    start();
    child<QLineEdit>("loginpassword")->setText(current);
    // An answer is queued only where a dialog is expected, since one left over would fail the
    // check in cleanup().
    if (dialogOpens) {
        responder->handleNext([=](QDialog *dialog) {
            // Changing a password asks for no name.
            QVERIFY(!dialog->findChild<QLineEdit *>(QStringLiteral("newusername"))->isVisibleTo(dialog));
            auto *grid = qobject_cast<QGridLayout *>(dialog->layout());
            QCOMPARE(
                qobject_cast<QLabel *>(grid->itemAtPosition(1, 0)->widget())->text(), QStringLiteral("New password"));
            QCOMPARE(grid->itemAtPosition(3, 2)->widget(), dialog->findChild<QPushButton *>());
            dialog->findChild<QLineEdit *>(QStringLiteral("newpassword"))->setText(QStringLiteral("s3cret"));
            dialog->findChild<QLineEdit *>(QStringLiteral("confirmpassword"))->setText(confirmation);
            dialog->findChild<QPushButton *>()->click();
        });
    }
    child<QPushButton>("loginchangepassword")->click();
    // boxes() leaves the record in place, so it has to be read before messages(), which takes the
    // boxes away.
    const QList<ModalResponder::Box> boxes = responder->boxes();
    const bool opened = std::any_of(boxes.begin(), boxes.end(),
        [](const ModalResponder::Box &box) { return box.objectName == QLatin1String("mywindow"); });
    QCOMPARE(opened, dialogOpens);
    QTEST(messages(), "expected");
    QFETCH(QString, stored);
    QCOMPARE(readRows(localUsers(), QStringLiteral("select password from user where username = 'user1'")),
        QStringList(hashOf(stored)));
    QTEST(child<QLineEdit>("loginpassword")->text(), "passwordField");
    // Only the successful row gets here. The hint is decided at the start, so a new start has to
    // show that it is gone.
    if (stored != DefaultPassword) {
        restart();
        QCOMPARE(child<QLabel>("defaultAccountHint"), nullptr);
    }
}

void tst_Login::deleteUser_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("users");
    QTest::addColumn<QString>("passwordField");
    QTest::newRow("right password") << DefaultPassword << QStringList("Succeed|Username removed successfully")
                                    << QStringList("pupil") << "";
    QTest::newRow("wrong password") << "nope" << QStringList("Error|False password")
                                    << QStringList({ "user1", "pupil" }) << "nope";
    // Deleting treats an empty password like a wrong one, whereas logging in has a message of its
    // own for it.
    QTest::newRow("empty password") << "" << QStringList("Error|False password") << QStringList({ "user1", "pupil" })
                                    << "";
}

void tst_Login::deleteUser()
{
    QFETCH(QString, password);
    start();
    // A second account makes the list non-empty after user1 is deleted. It is written straight to
    // the file, so the window needs the reload on the next line to show it.
    readRows(localUsers(), QStringLiteral("insert into user values ('pupil', '%1')").arg(hashOf("pupil")));
    login->LoadDatabaseLists(2);
    child<QLineEdit>("loginpassword")->setText(password);
    child<QPushButton>("logindeleteuser")->click();
    QTEST(messages(), "expected");
    QTEST(items(child<QComboBox>("logincurrentusers")), "users");
    // Index 0 is pupil once user1 is deleted and still user1 after a refusal.
    QCOMPARE(child<QComboBox>("logincurrentusers")->currentIndex(), 0);
    QTEST(child<QLineEdit>("loginpassword")->text(), "passwordField");
}

void tst_Login::locationSameAsLocalhostIsRefused_data()
{
    QTest::addColumn<bool>("backslashes");
    QTest::newRow("same separators") << false;
    QTest::newRow("other separators") << true;
}

void tst_Login::locationSameAsLocalhostIsRefused()
{
    QFETCH(bool, backslashes);
    start();
    const QString folder = DataFolderPath;
    // Only the program's idea of the data folder is changed: /tmp/data becomes \tmp\data, while
    // the copy taken before keeps its slashes and is what the browser picks. The window must see
    // both as one place.
    if (backslashes)
        DataFolderPath.replace(QLatin1Char('/'), QLatin1Char('\\'));
    pickInBrowser(folder);
    QCOMPARE(messages(), QStringList("Already Exist|Selected file is the same as Localhost in the drop list"));
    QCOMPARE(items(child<QComboBox>("logindBList")), QStringList("Localhost"));
    QCOMPARE(readRows(localSettings(), QStringLiteral("select count(*) from setting")), QStringList("0"));
}

void tst_Login::locationAlreadyListedIsRefused_data()
{
    // The first column is how many locations the settings file holds, the second the index of the
    // one picked again, counted from 0. In the drop list it stands one further down, after
    // Localhost.
    QTest::addColumn<int>("remembered");
    QTest::addColumn<int>("picked");
    QTest::newRow("one listed") << 1 << 0;
    QTest::newRow("two listed, the second") << 2 << 1;
    QTest::newRow("many listed, the first") << 4 << 0;
    QTest::newRow("many listed, the last") << 4 << 3;
}

void tst_Login::locationAlreadyListedIsRefused()
{
    QFETCH(int, remembered);
    QFETCH(int, picked);
    start();
    QStringList paths;
    for (int i = 0; i < remembered; ++i) {
        paths << makeUsersDatabase(QStringLiteral("shared%1").arg(i));
        remember(paths.last());
    }
    // The rows were added behind the window's back, so the list shows them only after a new start.
    restart();
    QCOMPARE(items(child<QComboBox>("logindBList")), QStringList("Localhost") + paths);
    pickInBrowser(QFileInfo(paths.at(picked)).path());
    QCOMPARE(messages(), QStringList("Already Exist|Selected file already exists in the drop list"));
    QCOMPARE(items(child<QComboBox>("logindBList")), QStringList("Localhost") + paths);
    // A refused choice must not switch databases: Localhost stays selected, the path in use stays
    // the local one and no second row is written.
    QCOMPARE(child<QComboBox>("logindBList")->currentIndex(), 0);
    QCOMPARE(UsersDbPath, localUsers());
    QCOMPARE(readRows(localSettings(), QStringLiteral("select count(*) from setting")),
        QStringList(QString::number(remembered)));
}

void tst_Login::newLocationIsAppendedRememberedAndUsed()
{
    start();
    const QString first = makeUsersDatabase(QStringLiteral("first"));
    const QString second = makeUsersDatabase(QStringLiteral("second"));
    const QString added = makeUsersDatabase(QStringLiteral("shared"));
    // Two locations are there from the settings file, so the one picked later has to be put after
    // them and not just after Localhost.
    remember(first);
    remember(second);
    restart();
    pickInBrowser(QFileInfo(added).path());
    QCOMPARE(messages(), QStringList());
    auto *locations = child<QComboBox>("logindBList");
    QCOMPARE(items(locations), QStringList({ "Localhost", first, second, added }));
    // Localhost is 0, first is 1 and second is 2, so the new location gets 3 and is selected
    // without a further click.
    QCOMPARE(locations->currentIndex(), 3);
    QCOMPARE(locations->itemData(3, Qt::ToolTipRole).toString(), added);
    QCOMPARE(UsersDbPath, added);
    QCOMPARE(
        readRows(localSettings(), QStringLiteral("select dBpath from setting")), QStringList({ first, second, added }));
    QCOMPARE(items(child<QComboBox>("logincurrentusers")), QStringList({ "user1", "shared" }));

    // Logging in and creating users now work on the picked database.
    child<QComboBox>("logincurrentusers")->setCurrentText(QStringLiteral("shared"));
    // makeUsersDatabase() gives the account its own name as password, and the window asks for the
    // current password before it changes one.
    child<QLineEdit>("loginpassword")->setText(QStringLiteral("shared"));
    answerAccountDialog(QString(), QStringLiteral("new"), QStringLiteral("new"));
    child<QPushButton>("loginchangepassword")->click();
    QCOMPARE(messages(), QStringList("Done|Password changed sucessfully"));
    // Read from the picked file itself, which shows that the change went there and not into the
    // local database.
    QCOMPARE(readRows(added, QStringLiteral("select password from user where username = 'shared'")),
        QStringList(hashOf("new")));

    // Choosing another location changes the path in use and fills the user list again from that
    // file.
    locations->setCurrentIndex(0);
    QCOMPARE(UsersDbPath, localUsers());
    QCOMPARE(items(child<QComboBox>("logincurrentusers")), QStringList("user1"));
    locations->setCurrentIndex(1);
    QCOMPARE(UsersDbPath, first);
    QCOMPARE(items(child<QComboBox>("logincurrentusers")), QStringList({ "user1", "first" }));

    restart();
    QCOMPARE(items(child<QComboBox>("logindBList")), QStringList({ "Localhost", first, second, added }));
}

void tst_Login::locationWithoutVersionIsUsedButNotRemembered()
{
    start();
    const QString foreign = makeUsersDatabase(QStringLiteral("foreign"));
    // Takes away the version row, the one thing that sets this database apart from those that are
    // accepted without a message.
    readRows(foreign, QStringLiteral("delete from info"));
    pickInBrowser(QFileInfo(foreign).path());
    QCOMPARE(messages(), QStringList("Error|database file version does not match"));
    auto *locations = child<QComboBox>("logindBList");
    QCOMPARE(items(locations), QStringList({ "Localhost", foreign }));
    // The message does not stop the choice: the location is listed, selected and in use for as
    // long as this window lives, but with no row in the settings file it is gone after the
    // restart.
    QCOMPARE(locations->currentIndex(), 1);
    QCOMPARE(UsersDbPath, foreign);
    QCOMPARE(items(child<QComboBox>("logincurrentusers")), QStringList({ "user1", "foreign" }));
    QCOMPARE(readRows(localSettings(), QStringLiteral("select count(*) from setting")), QStringList("0"));
    restart();
    QCOMPARE(items(child<QComboBox>("logindBList")), QStringList("Localhost"));
}

void tst_Login::rememberedLocationsAreFilteredByExistenceAndSuffix()
{
    start();
    const QString lower = makeUsersDatabase(QStringLiteral("lower"));
    const QString upper = elsewhere->filePath(QStringLiteral("upper.DB"));
    const QString mixed = elsewhere->filePath(QStringLiteral("mixed.Db"));
    const QString sqlite = elsewhere->filePath(QStringLiteral("users.sqlite"));
    // These are copies of a valid database, so only the suffix can decide which are listed.
    for (const QString &path : { upper, mixed, sqlite })
        QVERIFY(QFile::copy(lower, path));
    const QString missing = elsewhere->filePath(QStringLiteral("gone/Users.dB"));
    const QStringList rows { lower, upper, missing, sqlite, mixed, lower };
    for (const QString &path : rows)
        remember(path);
    restart();
    QCOMPARE(messages(), QStringList());
    // Of the six rows, the missing file and users.sqlite are left out. The suffix passes as dB, DB
    // and Db alike, the order is that of the rows, and lower, stored twice, is listed twice.
    QCOMPARE(items(child<QComboBox>("logindBList")), QStringList({ "Localhost", lower, upper, mixed, lower }));
    QCOMPARE(child<QComboBox>("logindBList")->currentIndex(), 0);
    // Each listed path reads left to right in either direction and carries itself as its tooltip.
    QVERIFY(child<LocationList>("logindBList"));
    QCOMPARE(child<QComboBox>("logindBList")->itemData(2, Qt::ToolTipRole).toString(), upper);
    // Leaving a location out of the list does not delete it from the settings, so a file that is
    // only away for a time can come back.
    QCOMPARE(readRows(localSettings(), QStringLiteral("select dBpath from setting")), rows);
}

void tst_Login::disabledOkOfTheBrowserIsReadable()
{
    // The browser's OK stays disabled until a folder with a users database is clicked; under the login window's
    // style sheet its text must still stand out from its face: a contrast of at least 4.5 to 1, as asked of text.
    start();
    // Stays 0 if the browser does not open or its button is not found, so the check at the end
    // fails then too.
    double contrast = 0;
    responder->handleNext([&contrast](QDialog *dialog) {
        auto *ok = dialog->findChild<QPushButton *>();
        QVERIFY(ok && !ok->isEnabled());
        const QImage face = ok->grab().toImage();
        // The middle of the face, where the text is, without the frame.
        const QRect middle(face.width() / 4, face.height() / 4, face.width() / 2, face.height() / 2);
        // Gives a colour's relative luminance, from 0 for black to 1 for white. Each channel is
        // turned from its stored value to linear light before the three are weighted.
        const auto luminance = [](QRgb pixel) {
            const auto linear = [](int channel) {
                const double c = channel / 255.0;
                return c <= 0.03928 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
        };
        // The corner of the middle part is taken as the background, which holds as long as the
        // text does not reach it.
        const double background = luminance(face.pixel(middle.left(), middle.top()));
        // The bounds are inclusive, as QRect's right() and bottom() name the last pixel inside: a
        // face 80 pixels wide gives 20 to 59.
        for (int y = middle.top(); y <= middle.bottom(); ++y) {
            for (int x = middle.left(); x <= middle.right(); ++x) {
                const double text = luminance(face.pixel(x, y));
                // The lighter of the two goes on top, so dark on light and light on dark count
                // alike. Equal colours give 1, black on white 1.05 / 0.05 = 21, and a grey of 118
                // on white about 4.54, just enough. The greatest value is kept because the blurred
                // edges of letters contrast less than their full strokes.
                contrast = qMax(contrast, (qMax(text, background) + 0.05) / (qMin(text, background) + 0.05));
            }
        }
        // Ends the modal dialog so that the click below can return.
        dialog->reject();
    });
    child<QPushButton>("loginbrowse")->click();
    QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
}

void tst_Login::dataFolderThatCannotTakeTheFilesGivesOneMessageAndNoWindow()
{
    // The folder above must exist for the blocking file to be made. With a plain file at the data
    // folder's own path, that folder can be neither made nor opened.
    QDir().mkpath(QFileInfo(dataFolder()).path());
    QFile blocker(dataFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.write("not a folder");
    blocker.close();
    EventCounter closes(QEvent::Close);

    login = new Login(0, nullptr);
    // The constructor has raised its message by now but only queued the close, so a filter
    // installed after it still sees the close event.
    login->installEventFilter(&closes);
    const QList<ModalResponder::Box> boxes = responder->take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().icon, QMessageBox::NoIcon);
    QVERIFY(boxes.first().title.isEmpty());
    QCOMPARE(boxes.first().text,
        QStringLiteral("Setting file does not exist in program folder and extraction failed, please reinstall\n"
                       "The data folder %1 cannot be made or opened (a file may stand in its place). Please check it "
                       "and start the program again.")
            .arg(dataFolder()));
    // The failure is also left in an application property, which is why cleanup() has to clear it.
    QCOMPARE(qApp->property("Error").toString(), QStringLiteral("Setting file does not exist"));
    // The close is queued; once run it leaves no window, which ends the program's event loop.
    QCOMPARE(closes.count, 0);
    QTRY_COMPARE(closes.count, 1);
    QVERIFY(!login->isVisible());
    // The file in the way must still be there: the start reports it and does not delete or replace
    // it.
    QVERIFY(QFileInfo(dataFolder()).isFile());
}

// Provides main() with a QApplication, which must exist before the first widget. As the class with
// Q_OBJECT stands in a .cpp file, its moc file is included after it.
QTEST_MAIN(tst_Login)
#include "tst_login.moc"

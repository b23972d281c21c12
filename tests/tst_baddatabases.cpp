/*
 * Drives the login window over users and settings databases that are damaged, locked, missing or
 * oddly filled, and compares the boxes it shows and the contents left in the files with exact
 * expectations. init() makes both files new and points the global paths at them before every data
 * row, so no case inherits another's rows. A case queues the answer to a dialog first, then
 * clicks, then reads the outcome with boxes(), which empties the record for the next comparison.
 * Rows or bytes are captured before an operation and compared after it. cleanup() removes the
 * windows and checks that no queued answer and no connection flag is left over.
 */
#include "app/harfixmain.h"
#include "app/login.h"
#include "app/translate.h"
#include "harfixconfig.h"
#include "storage/datafolder.h"
#include "storage/dbstuff.h"
#include "storage/globals.h"
#include "storage/tables.h"
#include "support/databases.h"
#include "support/filefaults.h"
#include "support/modalresponder.h"
#include "support/storm.h"
#include "support/testinit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {
// Typed only where the login cannot succeed: on a file that does not open, or on an empty user
// table.
const QString DefaultPassword = QStringLiteral(HARFIX_DEFAULT_PASSWORD);
// In the "title|text" form of boxes(). The cases append a line break and the cause, so the wording
// and both spaces have to match exactly.
const QString UsersDbOpenFailure = QStringLiteral("Error|Couldn't open database file  Users database");

// Another program holding the users database in a write transaction, as `sqlite3 Users.dB` after
// `BEGIN EXCLUSIVE` does, until it is let go.
class LockingProcess
{
public:
    // EXCLUSIVE keeps out readers too; IMMEDIATE only writers.
    bool lock(const QString &path, const QByteArray &kind = "EXCLUSIVE")
    {
        // Runs the sqlite3 command-line shell, which initTestCase() has checked to be on the
        // search path.
        process.start(QStringLiteral("sqlite3"), { path });
        if (!process.waitForStarted())
            return false;
        // The shell works through its input in order, so the word comes back only after BEGIN has
        // been run. Without waiting for it, the window could reach the file before the other
        // program does.
        process.write("BEGIN " + kind + ";\nSELECT 'locked';\n");
        // Each turn waits up to five seconds for more output; a timeout or an ended process makes
        // lock() return false.
        while (!process.readAllStandardOutput().contains("locked")) {
            if (!process.waitForReadyRead(5000))
                return false;
        }
        return true;
    }
    void unlock()
    {
        // The transaction is rolled back, so the other program leaves no change in the file.
        // Waiting for the process to end means its lock is gone when unlock() returns.
        process.write("ROLLBACK;\n.quit\n");
        process.closeWriteChannel();
        process.waitForFinished();
    }
    ~LockingProcess()
    {
        // A failed check returns from the test function before unlock(), so the shell may still
        // hold the file here. It is ended and waited for, so that the next init() can replace the
        // file. After unlock() it has normally ended already and nothing is left to do.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

private:
    QProcess process;
};
} // namespace

// Users databases as users meet them broken: a text file, a table missing, no version row, a file locked by
// another program, a remembered file that has gone, and names and passwords that are long, Arabic or full of
// SQL's own characters. Every case goes through the login window: the user is told clearly, the program goes
// on, and no row that was there is lost or changed.
class tst_BadDatabases : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void textFileAsUsersDatabaseIsReportedOnceAndLeftAsItIs();
    void missingTableIsRepairedAndEveryOtherRowKept_data();
    void missingTableIsRepairedAndEveryOtherRowKept();
    void otherLocationWithoutVersionRowIsRefusedAndNotRemembered();
    void lockedUsersDatabaseIsReportedAsLockedAndLosesNothing();
    void changesRefusedByALockAreReportedAsLocked();
    void rememberedLocationWhoseFileHasGoneIsLeftOut();
    void locationWhoseFileGoesDuringTheRunIsReportedAndNotRecreated();
    void unusualNamesAndPasswordsWorkThroughTheWindows_data();
    void unusualNamesAndPasswordsWorkThroughTheWindows();
    void everyRefusedWriteIsReportedWithItsCauseAndLosesNothing_data();
    void everyRefusedWriteIsReportedWithItsCauseAndLosesNothing();
    void causeIsNamedInTheInterfaceLanguage_data();
    void causeIsNamedInTheInterfaceLanguage();
    void unreadableUsersTableIsNoWrongPassword_data();
    void unreadableUsersTableIsNoWrongPassword();
    void namesWithControlOrDirectionCharactersAreRefused_data();
    void namesWithControlOrDirectionCharactersAreRefused();

private:
    // "title|text" of every box shown since the last call.
    QStringList boxes();
    // Starts the login window as the program does.
    void startLogin();
    // Fills the account dialog that the next exec() opens and presses its OK button.
    void answerAccountDialog(const QString &name, const QString &password, const QString &confirmation);
    // True only when the start menu opened with the login window hidden, and closing the menu
    // brought the login window back with name as the current user.
    bool logInAs(const QString &name, const QString &password);
    // LOGIN with the password gives the storage class's message (with the note) and the login window's own.
    void loginIsRefusedAsUnopenable(const QString &pass, const QString &note = QString());
    // These four look the widgets up by object name in the present login window, so startLogin()
    // has to run first. A widget renamed in the form gives a null pointer here.
    QComboBox *users() const { return login->findChild<QComboBox *>(QStringLiteral("logincurrentusers")); }
    QComboBox *locations() const { return login->findChild<QComboBox *>(QStringLiteral("logindBList")); }
    QLineEdit *password() const { return login->findChild<QLineEdit *>(QStringLiteral("loginpassword")); }
    QPushButton *button(const char *name) const { return login->findChild<QPushButton *>(QLatin1String(name)); }

    // Made in init() and reset after the window in cleanup(), so it is there for as long as a
    // login window is.
    std::unique_ptr<ModalResponder> responder;
    // Owns the window; the global LoginWindow points at the same object.
    std::unique_ptr<Login> login;
    // The folder and both paths are filled once by GetDataFolder() in initTestCase() and stay the
    // same for the whole run; only the files behind them are replaced.
    QString folder;
    QString usersDb;
    QString settingsDb;
};

void tst_BadDatabases::initTestCase()
{
    initHarfixTest();
    quietPlatformWarnings();
    // The path lies in the resource collection that initHarfixTest() registers, so this has to
    // come after it.
    translate::LoadTranslations(QStringLiteral(":/tr/lang/"));
    folder = GetDataFolder(settingsDb, usersDb);
    // A failed check in initTestCase() keeps every test function from running, so a machine
    // without the shell is told the reason here and not by a puzzling failure in a lock case.
    QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty());
}

void tst_BadDatabases::init()
{
    // Every case starts from fresh files with rows in every table of the users database.
    QFile::remove(usersDb);
    // remove() returns false when there is no such file, as on a first run, so neither result is
    // checked.
    QFile::remove(settingsDb);
    QVERIFY(createUsersDatabase(usersDb));
    QVERIFY(createSettingsDatabase(settingsDb));
    // A case may have switched to another location, as
    // locationWhoseFileGoesDuringTheRunIsReportedAndNotRecreated() does, so the global paths are
    // set back each time.
    UsersDbPath = usersDb;
    SettingsDbPath = settingsDb;
    dB_Stuff db;
    db.CreateUser(QStringLiteral("huda"), dB_Stuff::HashText(QStringLiteral("secret")), true);
    // Activity rows are filed under the hash of the current user's name, so the name has to be set
    // before the row is added.
    CurrentUserName = QStringLiteral("huda");
    db.AddActivityLog(QStringLiteral("Lesson"), QStringLiteral("3"), QStringLiteral("40"), QString(), QString(),
        QString(), QString());
    // readRows() also runs statements that change the file. They yield no rows, so an empty list
    // is what is expected.
    QVERIFY(readRows(usersDb,
        QStringLiteral("INSERT INTO setting (username, item, setting) VALUES ('%1', 'font', 'large')")
            .arg(dB_Stuff::HashText(QStringLiteral("huda"))))
                .isEmpty());
    responder = std::make_unique<ModalResponder>();
}

void tst_BadDatabases::cleanup()
{
    // Usually gone by now, because logInAs() closes the menu and has its deferred deletion carried
    // out. A case that stopped halfway can leave it open.
    if (StartMenuWindow)
        delete StartMenuWindow.data();
    login.reset();
    // A login window reports its start in the language installed when it is made: the next one starts in English.
    translate::setLanguage(QStringLiteral("AR_en_US"));
    // An answer queued for a dialog that never opened would still be pending. When this check
    // fails, cleanup() returns at once, and the next init() replaces the responder.
    QCOMPARE(responder->pending(), 0);
    responder.reset();
    // Checked after every case, so a refused open or write may not leave the global flag set
    // either.
    QVERIFY(!DbConnectionAdded);
}

QStringList tst_BadDatabases::boxes()
{
    // A box titled "Error" with the text "x" becomes "Error|x". The account and folder dialogs
    // appear as a bare "|", which is why the expected lists start with it wherever such a dialog
    // was answered.
    QStringList seen;
    const QList<ModalResponder::Box> shown = responder->take();
    for (const ModalResponder::Box &box : shown)
        seen << box.title + QLatin1Char('|') + box.text;
    return seen;
}

void tst_BadDatabases::startLogin()
{
    // Boxes shown during the start stay in the record, so a case that expects them reads them
    // before its first click. A failed check in here returns only from this helper: the test
    // function is marked as failed but goes on.
    login = std::make_unique<Login>(0, nullptr);
    LoginWindow = login.get();
    login->show();
    // The program goes on: no start-up failure, and the window is there to be used.
    QVERIFY(qApp->property("Error").toString().isEmpty());
    QVERIFY(login->isVisible());
}

void tst_BadDatabases::answerAccountDialog(const QString &name, const QString &pass, const QString &confirmation)
{
    // The answer runs later, while the dialog is open inside the click that follows, so it
    // captures copies of the texts. It has to be queued before that click, because the click does
    // not return until the dialog is closed.
    responder->handleNext([name, pass, confirmation](QDialog *dialog) {
        // The name field is optional: the cases that change a password pass an empty name. The two
        // password fields and the button are taken to be in every account dialog.
        if (auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("newusername")))
            field->setText(name);
        dialog->findChild<QLineEdit *>(QStringLiteral("newpassword"))->setText(pass);
        dialog->findChild<QLineEdit *>(QStringLiteral("confirmpassword"))->setText(confirmation);
        dialog->findChild<QPushButton *>(QStringLiteral("okbutton"))->click();
    });
}

bool tst_BadDatabases::logInAs(const QString &name, const QString &pass)
{
    // Exact and case-sensitive, so a name that contains or resembles another is not picked in its
    // place. A name that is not listed gives -1, and the login fails without a click.
    const int index = users()->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    users()->setCurrentIndex(index);
    password()->setText(pass);
    button("loginbutton")->click();
    // click() runs the connected slots before it returns, so the outcome can be read at once.
    if (!StartMenuWindow || !StartMenuWindow->isVisible() || login->isVisible())
        return false;
    StartMenuWindow->close();
    // No event loop runs between these lines, so a deletion that close() has posted must be
    // delivered by hand. Otherwise the old menu could still be there when the next check looks at
    // StartMenuWindow.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return login->isVisible() && CurrentUserName == name;
}

void tst_BadDatabases::loginIsRefusedAsUnopenable(const QString &pass, const QString &note)
{
    password()->setText(pass);
    button("loginbutton")->click();
    // The cause belongs to the first box alone. With the note "\nX" the pair is "Error|Couldn't
    // open users database file.\nX" and then "Error|Could not connect to database", in that order.
    QCOMPARE(boxes(),
        QStringList({ QStringLiteral("Error|Couldn't open users database file.") + note,
            QStringLiteral("Error|Could not connect to database") }));
    QVERIFY(!StartMenuWindow);
}

void tst_BadDatabases::textFileAsUsersDatabaseIsReportedOnceAndLeftAsItIs()
{
    const QByteArray text = "These are my notes, not a database.\n";
    // The text lacks the header that SQLite databases start with, so the file exists and can be
    // read, but not as a database.
    QVERIFY(writeFile(usersDb, text));
    const QString damaged = QLatin1Char('\n') + CauseNote::Damaged;
    startLogin();
    // The whole list is compared, so a second report of the same file would fail here as well.
    QCOMPARE(boxes(), QStringList { UsersDbOpenFailure + damaged });
    QCOMPARE(users()->count(), 0);

    // Logging in and creating a user are refused with the storage class's messages; the file stays as it was.
    loginIsRefusedAsUnopenable(DefaultPassword, damaged);
    answerAccountDialog(QStringLiteral("sara"), QStringLiteral("pw"), QStringLiteral("pw"));
    button("logincreateuser")->click();
    // Three boxes in order: the account dialog itself, the refused creation, and the failure to
    // read the user list again afterwards.
    QCOMPARE(boxes(),
        QStringList({ QStringLiteral("|"), QStringLiteral("Error|Couldn't open users database file.") + damaged,
            UsersDbOpenFailure + damaged }));
    // Compared as bytes, since a text file has no rows to read.
    QCOMPARE(fileBytes(usersDb), text);
}

void tst_BadDatabases::missingTableIsRepairedAndEveryOtherRowKept_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("repairedDefinition");
    // The rows come from the program's own list of repaired tables, so a table added there gets
    // its case without a change here.
    for (const TableDefinition &table : RepairedUsersTables)
        QTest::newRow(table.name) << QString::fromLatin1(table.name) << QString::fromLatin1(table.columns);
}

void tst_BadDatabases::missingTableIsRepairedAndEveryOtherRowKept()
{
    QFETCH(QString, table);
    QFETCH(QString, repairedDefinition);
    QVERIFY(readRows(usersDb, QStringLiteral("DROP TABLE %1").arg(table)).isEmpty());
    // Taken after the drop, so it holds what the repair must leave alone and not the rows that
    // went with the table.
    QStringList kept = allRows(usersDb);
    startLogin();
    QCOMPARE(boxes(), QStringList());
    // sqlite_master keeps the statement that made each table, so this compares the column
    // definitions too. The definition follows the name without a space, because its text is
    // appended directly.
    QCOMPARE(readRows(usersDb, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(table)),
        QStringList { QStringLiteral("CREATE TABLE %1%2").arg(table, repairedDefinition) });
    // The repaired table starts empty and so adds nothing to allRows(), which is why the next
    // comparison can use the list taken before the repair.
    QCOMPARE(readRows(usersDb, QStringLiteral("SELECT count(*) FROM %1").arg(table)), QStringList { "0" });
    QCOMPARE(allRows(usersDb), kept);

    if (table == QLatin1String("user")) {
        // Nobody is left to log in: the login window says so and goes on.
        QCOMPARE(users()->count(), 0);
        // The repaired table can be read but holds no account, so the login ends in the
        // wrong-password message and not in the one about the connection.
        password()->setText(DefaultPassword);
        button("loginbutton")->click();
        QCOMPARE(boxes(), QStringList { QStringLiteral("Error|Wrong login password, please correct it") });
        return;
    }
    QVERIFY(logInAs(QStringLiteral("huda"), QStringLiteral("secret")));
    if (table == QLatin1String("activitylog")) {
        // The repaired log takes the user's rows again.
        dB_Stuff().AddActivityLog(QStringLiteral("Lesson"), QStringLiteral("1"), QStringLiteral("5"), QString(),
            QString(), QString(), QString());
        // The log holds the hash of the name, not the name, and readRows() joins the columns with
        // "|", so the row reads hash, "Lesson", "1".
        QCOMPARE(readRows(usersDb, QStringLiteral("SELECT username, topic, log1 FROM activitylog")),
            QStringList { dB_Stuff::HashText(QStringLiteral("huda")) + QStringLiteral("|Lesson|1") });
    }
    QCOMPARE(boxes(), QStringList());
}

void tst_BadDatabases::otherLocationWithoutVersionRowIsRefusedAndNotRemembered()
{
    const QString otherFolder = QDir(folder).filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(otherFolder));
    const QString other = otherFolder + QStringLiteral("/Users.dB");
    QVERIFY(createUsersDatabase(other));
    // The file is complete apart from this row, so nothing but the missing version can be the
    // reason for the refusal.
    QVERIFY(readRows(other, QStringLiteral("DELETE FROM info")).isEmpty());
    const QStringList otherRows = allRows(other);
    const QStringList settingsRows = allRows(settingsDb);
    startLogin();
    QCOMPARE(boxes(), QStringList());

    responder->handleNext([otherFolder](QDialog *dialog) {
        auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("dirview"));
        auto *model = qobject_cast<QFileSystemModel *>(tree->model());
        // Calls the dialog's slot by name, as a click on that folder would. The folder was created
        // above, because the model has a valid index only for a path that exists.
        QMetaObject::invokeMethod(dialog, "on_dirview_clicked", Q_ARG(QModelIndex, model->index(otherFolder)));
        dialog->findChild<QPushButton *>(QStringLiteral("ok_pushbutton"))->click();
    });
    button("loginbrowse")->click();
    QCOMPARE(
        boxes(), QStringList({ QStringLiteral("|"), QStringLiteral("Error|database file version does not match") }));
    // The entry stays for this run, but Setting.dB does not remember it, and neither file changed.
    QCOMPARE(locations()->currentText(), other);
    QCOMPARE(allRows(settingsDb), settingsRows);
    QCOMPARE(allRows(other), otherRows);
}

void tst_BadDatabases::lockedUsersDatabaseIsReportedAsLockedAndLosesNothing()
{
    const QString locked = QLatin1Char('\n') + CauseNote::Locked;
    // Read before the lock is taken, since an exclusive transaction keeps this reader out too.
    const QStringList kept = allRows(usersDb);
    LockingProcess other;
    QVERIFY(other.lock(usersDb));
    startLogin();
    QCOMPARE(boxes(), QStringList { UsersDbOpenFailure + locked });

    // The list is empty because the names could not be read, so one is added by hand to give LOGIN
    // a user.
    users()->addItem(QStringLiteral("huda"));
    loginIsRefusedAsUnopenable(QStringLiteral("secret"), locked);

    // Once the other program lets go, picking the location again lists the users, and logging in works.
    other.unlock();
    // The slot is called directly: this location is already the current one, and choosing it again
    // would emit no change signal.
    login->on_logindBList_currentIndexChanged(locations()->currentText());
    QVERIFY(logInAs(QStringLiteral("huda"), QStringLiteral("secret")));
    QCOMPARE(boxes(), QStringList());
    QCOMPARE(allRows(usersDb), kept);
}

void tst_BadDatabases::changesRefusedByALockAreReportedAsLocked()
{
    const QStringList kept = allRows(usersDb);
    LockingProcess other;
    // Reading stays possible under this lock, so the start shows no box and the password checks
    // succeed. Only the writes that follow are refused.
    QVERIFY(other.lock(usersDb, "IMMEDIATE"));
    startLogin();
    QCOMPARE(boxes(), QStringList());
    const QString locked = QLatin1Char('\n') + CauseNote::Locked;

    answerAccountDialog(QStringLiteral("sara"), QStringLiteral("pw"), QStringLiteral("pw"));
    button("logincreateuser")->click();
    QCOMPARE(
        boxes(), QStringList({ QStringLiteral("|"), QStringLiteral("Error|The new user was not created.") + locked }));

    users()->setCurrentIndex(users()->findText(QStringLiteral("huda")));
    password()->setText(QStringLiteral("secret"));
    answerAccountDialog(QString(), QStringLiteral("new"), QStringLiteral("new"));
    button("loginchangepassword")->click();
    QCOMPARE(
        boxes(), QStringList({ QStringLiteral("|"), QStringLiteral("Error|The password was not changed.") + locked }));
    // The refused change leaves the old password in the field, and the deletion below uses it as
    // it stands.
    QCOMPARE(password()->text(), QStringLiteral("secret"));

    // Not a "False password": the password was right, the file was locked.
    button("logindeleteuser")->click();
    // There is no "|" in this list, as deleting opens no dialog of its own.
    QCOMPARE(boxes(), QStringList { QStringLiteral("Error|The user was not removed.") + locked });
    QVERIFY(users()->findText(QStringLiteral("huda")) >= 0);
    other.unlock();
    QCOMPARE(allRows(usersDb), kept);
}

void tst_BadDatabases::rememberedLocationWhoseFileHasGoneIsLeftOut()
{
    const QString gone = QDir(folder).filePath(QStringLiteral("gone/Users.dB"));
    // The path is stored although no file is there; the folder "gone" is never created.
    dB_Stuff().AddDbPath(gone, settingsDb);
    const QStringList settingsRows = allRows(settingsDb);
    startLogin();
    QCOMPARE(boxes(), QStringList());
    QCOMPARE(locations()->count(), 1);
    QCOMPARE(locations()->itemText(0), QStringLiteral("Localhost"));
    // Leaving the entry out of the list does not delete it from the settings file.
    QCOMPARE(allRows(settingsDb), settingsRows);
    QVERIFY(!QFile::exists(gone));
}

void tst_BadDatabases::locationWhoseFileGoesDuringTheRunIsReportedAndNotRecreated()
{
    const QString otherFolder = QDir(folder).filePath(QStringLiteral("usb"));
    QVERIFY(QDir().mkpath(otherFolder));
    const QString other = otherFolder + QStringLiteral("/Users.dB");
    QVERIFY(createUsersDatabase(other));
    dB_Stuff().AddDbPath(other, settingsDb);
    startLogin();
    QCOMPARE(locations()->count(), 2);
    // Localhost is entry 0 and the remembered location entry 1. Choosing it emits the change
    // signal, which moves UsersDbPath to the other file.
    locations()->setCurrentIndex(1);
    QCOMPARE(UsersDbPath, other);
    // user1 comes with createUsersDatabase(), while huda was added only to the Localhost file.
    QVERIFY(users()->findText(QStringLiteral("user1")) >= 0);

    // The stick is pulled: logging in and reloading the list report the file, and nothing new appears there.
    QVERIFY(QFile::remove(other));
    const QString gone = QLatin1Char('\n') + CauseNote::CannotOpen;
    loginIsRefusedAsUnopenable(DefaultPassword, gone);
    login->on_logindBList_currentIndexChanged(other);
    QCOMPARE(boxes(), QStringList { UsersDbOpenFailure + gone });
    QCOMPARE(users()->count(), 0);
    // SQLite creates a missing file when it is opened for reading and writing with the usual
    // flags, so a plain attempt to open it again could leave an empty database here.
    QVERIFY(!QFile::exists(other));

    // The Localhost database is still there to use.
    locations()->setCurrentIndex(0);
    QVERIFY(logInAs(QStringLiteral("huda"), QStringLiteral("secret")));
    QCOMPARE(boxes(), QStringList());
}

void tst_BadDatabases::unusualNamesAndPasswordsWorkThroughTheWindows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pass");
    QTest::newRow("10000 characters") << QString(10000, QLatin1Char('n')) << QString(10000, QLatin1Char('p'));
    QTest::newRow("arabic") << QStringLiteral("مريم") << QStringLiteral("كلمة سر");
    // A single quote ends a text in SQL, so a statement pasted together from the name would break
    // at O'Neil.
    QTest::newRow("quotes") << QStringLiteral("O'Neil \"the\" typist") << QStringLiteral("it's \"mine\"");
    QTest::newRow("sql") << QStringLiteral("x'; DROP TABLE user; --") << QStringLiteral("' OR '1'='1'; --");
    // A text used as a pattern for QString::arg() would have its %1 replaced, and %s and %n are
    // places in a printf format, so the name and password must only ever be passed as data.
    QTest::newRow("percent") << QStringLiteral("100% %s %n") << QStringLiteral("%1%%");
    // These letters take two bytes each in UTF-8, so 10000 characters are 20000 bytes; a limit
    // counted in bytes would show here and not in the Latin row.
    QTest::newRow("arabic of 10000") << QString(10000, QChar(0x0645)) << QString(10000, QChar(0x0633));
}

void tst_BadDatabases::unusualNamesAndPasswordsWorkThroughTheWindows()
{
    QFETCH(QString, name);
    QFETCH(QString, pass);
    const QStringList kept = allRows(usersDb);
    startLogin();
    responder->clear();

    answerAccountDialog(name, pass, pass);
    button("logincreateuser")->click();
    QCOMPARE(boxes(), QStringList({ QStringLiteral("|"), QStringLiteral("Done|New username has been created") }));
    QCOMPARE(users()->currentText(), name);
    // The quotes are doubled for the SQL text, so O'Neil is looked up as 'O''Neil'. The password
    // column holds the hash of what was typed.
    QCOMPARE(readRows(usersDb,
                 QStringLiteral("SELECT password FROM user WHERE username = '%1'")
                     .arg(QString(name).replace(QLatin1Char('\''), QStringLiteral("''")))),
        QStringList { dB_Stuff::HashText(pass) });

    // A second account of the same name is refused.
    answerAccountDialog(name, pass, pass);
    button("logincreateuser")->click();
    QCOMPARE(boxes(), QStringList({ QStringLiteral("|"), QStringLiteral("Error|Username already exists") }));

    QVERIFY(logInAs(name, pass));
    // logInAs() has left the new account as the current user, so this row is filed under its hash.
    dB_Stuff().AddActivityLog(
        QStringLiteral("Lesson"), QStringLiteral("1"), QStringLiteral("9"), QString(), QString(), QString(), QString());
    QCOMPARE(
        readRows(usersDb,
            QStringLiteral("SELECT count(*) FROM activitylog WHERE username = '%1'").arg(dB_Stuff::HashText(name))),
        QStringList { "1" });

    // The password changes to itself reversed, and the user is deleted with it; every earlier row stays.
    QString reversed(pass);
    std::reverse(reversed.begin(), reversed.end());
    // Makes the new password differ from the old one even when the text reads the same backwards:
    // 10000 times "p" reversed is still the same password, and the change would prove nothing.
    reversed += QLatin1Char('!');
    answerAccountDialog(QString(), reversed, reversed);
    button("loginchangepassword")->click();
    QCOMPARE(boxes(), QStringList({ QStringLiteral("|"), QStringLiteral("Done|Password changed sucessfully") }));
    QVERIFY(logInAs(name, reversed));
    // The deletion works with the name and the new password that logInAs() entered.
    button("logindeleteuser")->click();
    QCOMPARE(boxes(), QStringList { QStringLiteral("Succeed|Username removed successfully") });
    QCOMPARE(users()->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive), -1);
    // Each earlier row is taken out once, so equal rows are counted properly, and what remains is
    // what this case added. The account's own row went with the deletion. A failure message shows
    // 200 characters of the row, as a name alone can have 10000.
    QStringList after = allRows(usersDb);
    for (const QString &row : kept)
        QVERIFY2(after.removeOne(row), qPrintable(row.left(200)));
    QCOMPARE(after.size(), 1); // the activity row written above
}

namespace {
// The table's causes: each a mechanism of FileFault, or another program's lock.
constexpr int LockedByAnotherProgram = -1;

struct Cause
{
    const char *name;
    // Held as int so that LockedByAnotherProgram fits in the same column. That value has to be
    // told apart before the number is cast back to a FileFault::Mechanism.
    int mechanism;
    // A reference, so the array holds no copy and the text is read only when the data rows are
    // built, after static initialisation. Whatever it is bound to has to outlive the array.
    const QString &note;
};

// Several mechanisms may share one note: the three read-only ones tell the user the same thing,
// and so do damaged pages and a file that is no database.
const Cause Causes[] = {
    { "disk full", FileFault::FullFileSystem, CauseNote::Full },
    { "read-only file", FileFault::ReadOnlyFile, CauseNote::ReadOnly },
    { "read-only folder", FileFault::ReadOnlyFolder, CauseNote::ReadOnly },
    { "read-only file system", FileFault::ReadOnlyFileSystem, CauseNote::ReadOnly },
    { "I/O error", FileFault::IoError, CauseNote::IoError },
    { "damaged pages", FileFault::DamagedPages, CauseNote::Damaged },
    { "not a database", FileFault::NotADatabase, CauseNote::Damaged },
    { "file gone", FileFault::FileGone, CauseNote::CannotOpen },
    { "locked by another program", LockedByAnotherProgram, CauseNote::Locked },
};

// The names serve as row tags and also choose the branch in the test. A new one needs its own
// branch there, since the last else takes whatever is left.
const char *const WritingOperations[] = { "create user", "change password", "delete user", "activity row", "location" };
} // namespace

// Every operation that writes, on a file that refuses the write for each cause a user meets: the operation's own
// message with the cause, no confirmation and no "False password", and every row as it was.
void tst_BadDatabases::everyRefusedWriteIsReportedWithItsCauseAndLosesNothing_data()
{
    QTest::addColumn<int>("mechanism");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("note");
    for (const Cause &cause : Causes) {
        for (const char *operation : WritingOperations) {
            // The window's operations under a lock: changesRefusedByALockAreReportedAsLocked.
            const bool inWindow = qstrcmp(operation, "activity row") != 0 && qstrcmp(operation, "location") != 0;
            // Nine causes times five operations make 45 rows; the three window operations under a
            // lock are left out, so 42 remain.
            if (cause.mechanism == LockedByAnotherProgram && inWindow)
                continue;
            QTest::addRow("%s, %s", cause.name, operation) << cause.mechanism << operation << cause.note;
        }
    }
}

void tst_BadDatabases::everyRefusedWriteIsReportedWithItsCauseAndLosesNothing()
{
    QFETCH(int, mechanism);
    QFETCH(QString, operation);
    QFETCH(QString, note);
    const bool location = operation == QLatin1String("location");
    const bool inWindow = !location && operation != QLatin1String("activity row");
    // Remembering a location writes to the settings file; the other operations write to the users
    // file.
    const QString target = location ? settingsDb : usersDb;
    const QString cause = QLatin1Char('\n') + note;
    if (inWindow) {
        // The window starts while the file is still whole, so the start shows nothing and the
        // operation under test is the first to meet the cause.
        startLogin();
        QCOMPARE(boxes().size(), 0);
        users()->setCurrentIndex(users()->findText(QStringLiteral("huda")));
        password()->setText(QStringLiteral("secret"));
    }
    // Both files are read before the cause is applied, since under some causes the rows cannot be
    // read at all.
    const QStringList usersRows = allRows(usersDb);
    const QStringList settingsRows = allRows(settingsDb);

    FileFault fault;
    LockingProcess other;
    if (mechanism == LockedByAnotherProgram) {
        QVERIFY(other.lock(target, "IMMEDIATE"));
    } else {
        // apply() returns an empty text once the cause is in place, otherwise the reason why it
        // cannot be made here, and that becomes the skip message.
        const QString unavailable = fault.apply(FileFault::Mechanism(mechanism), target);
        if (!unavailable.isEmpty())
            QSKIP(qPrintable(QStringLiteral("cannot reproduce the cause here: ") + unavailable));
    }
    // Decides which message is expected: a file that does not open gives the storage class's text,
    // one that opens gives the operation's own. A lock counts as opening, because an immediate
    // transaction refuses only writers.
    const bool opens = mechanism == LockedByAnotherProgram || !FileFault::failsOnOpen(FileFault::Mechanism(mechanism));
    // Damaged pages let the file open, but not the user table be read.
    const bool readable = opens && mechanism != FileFault::DamagedPages;
    // Taken with the cause already in place, since applying it can itself change the bytes.
    const QByteArray faultyBytes = fileBytes(target);
    const QString usersUnopenable = QStringLiteral("Error|Couldn't open users database file.") + cause;

    if (operation == QLatin1String("create user")) {
        answerAccountDialog(QStringLiteral("sara"), QStringLiteral("pw"), QStringLiteral("pw"));
        button("logincreateuser")->click();
        // With a read-only file that still opens, two boxes are expected: the dialog and the
        // refused creation. With damaged pages there are three, as the list cannot be read again
        // either.
        QStringList expected { QStringLiteral("|"),
            opens ? QStringLiteral("Error|The new user was not created.") + cause : usersUnopenable };
        // Reloading the user list meets the same cause.
        if (!readable)
            expected << UsersDbOpenFailure + cause;
        QCOMPARE(boxes(), expected);
        // The user list keeps the user selected before, so LOGIN goes on as it would have.
        QCOMPARE(users()->currentText(), readable ? QStringLiteral("huda") : QString());
    } else if (operation == QLatin1String("change password")) {
        // The current password is checked first, which a file whose user table cannot be read already fails.
        if (readable)
            answerAccountDialog(QString(), QStringLiteral("new"), QStringLiteral("new"));
        // An unreadable table is reported before any dialog opens, so no answer was queued for
        // that case; cleanup() would find it still pending.
        button("loginchangepassword")->click();
        QCOMPARE(boxes(),
            readable
                ? QStringList({ QStringLiteral("|"), QStringLiteral("Error|The password was not changed.") + cause })
                : QStringList({ usersUnopenable, QStringLiteral("Error|Could not connect to database") }));
        QCOMPARE(password()->text(), QStringLiteral("secret"));
    } else if (operation == QLatin1String("delete user")) {
        button("logindeleteuser")->click();
        // This depends on opens alone: with damaged pages the deletion still gives its own
        // message, whereas changing the password stops at the check before it.
        QCOMPARE(boxes(),
            QStringList { opens ? QStringLiteral("Error|The user was not removed.") + cause : usersUnopenable });
        QCOMPARE(users()->currentText(), QStringLiteral("huda"));
    } else if (operation == QLatin1String("activity row")) {
        CurrentUserName = QStringLiteral("huda");
        QVERIFY(!dB_Stuff().AddActivityLog(QStringLiteral("Practise"), QStringLiteral("1"), QStringLiteral("summary"),
            QStringLiteral("latency"), QStringLiteral("fingers"), QString(), QString()));
        QCOMPARE(boxes(),
            QStringList { opens ? QStringLiteral("Error|This activity was not saved in the activity log.") + cause
                                : usersUnopenable });
    } else {
        // The location itself need not exist; only the write to the settings file is under test.
        QVERIFY(!dB_Stuff().AddDbPath(QDir(folder).filePath(QStringLiteral("shared/Users.dB")), settingsDb));
        // The brackets make the cause follow whichever message is chosen. Without them it would be
        // added to the second one only.
        QCOMPARE(boxes(),
            QStringList { (opens ? QStringLiteral("Error|The location was not remembered for the next start.")
                                 : QStringLiteral("Error|Couldn't open the database file."))
                + cause });
    }

    // Nothing changed while the cause was there, and nothing is lost once it has gone.
    QCOMPARE(fileBytes(target), faultyBytes);
    if (mechanism == LockedByAnotherProgram)
        other.unlock();
    // Has to come before the rows are read, because some causes keep the file from being opened or
    // read. In the lock case no mechanism was applied, and unlock() has already freed the file.
    fault.remove();
    // SQLite answers this check with the single row "ok" when it finds nothing wrong.
    QCOMPARE(readRows(target, QStringLiteral("PRAGMA integrity_check")), QStringList { "ok" });
    QCOMPARE(allRows(usersDb), usersRows);
    QCOMPARE(allRows(settingsDb), settingsRows);
}

void tst_BadDatabases::causeIsNamedInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    // The expected text includes the title, because "Error" is translated as well.
    QTest::newRow("english") << "Arabic Typing - English GUI"
                             << QStringLiteral("Error|The new user was not created.\n") + CauseNote::ReadOnly;
    // One text for both Arabic interfaces. It is written out and not looked up, so a missing
    // translation fails the case instead of being compared with itself.
    const QString arabic = QStringLiteral(
        "خطأ|لم يُنشأ المستخدم الجديد.\nالملف أو المجلد الذي يحويه للقراءة فقط (attempt to write a readonly "
        "database)، لذلك لم يتغير شيء. من فضلك اسمح بالكتابة فيهما وحاول مرة أخرى.");
    QTest::newRow("arabic") << "Arabic Typing - Arabic GUI" << arabic;
    QTest::newRow("arabic, macintosh") << "Arabic Typing - Arabic GUI-MAC" << arabic;
}

void tst_BadDatabases::causeIsNamedInTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, shown);
    startLogin();
    auto *languages = login->findChild<QComboBox *>(QStringLiteral("langlist"));
    // The window has started in English, as cleanup() sets that language after each case, so the
    // message has to follow a choice made while the window is open.
    languages->setCurrentIndex(languages->findText(language));
    FileFault fault;
    const QString unavailable = fault.apply(FileFault::ReadOnlyFile, usersDb);
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(QStringLiteral("cannot reproduce the cause here: ") + unavailable));
    answerAccountDialog(QStringLiteral("sara"), QStringLiteral("pw"), QStringLiteral("pw"));
    button("logincreateuser")->click();
    QCOMPARE(boxes(), QStringList({ QStringLiteral("|"), shown }));
}

// A users table that cannot be read is "Could not connect to database", never "Wrong login password".
void tst_BadDatabases::unreadableUsersTableIsNoWrongPassword_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QStringList>("atStart");
    QTest::addColumn<QString>("note");
    // The names cannot be read from damaged pages, so here it is the user list that fails at the
    // start.
    QTest::newRow("damaged pages") << "damaged pages" << QStringList { UsersDbOpenFailure + "\n" + CauseNote::Damaged }
                                   << CauseNote::Damaged;
    // The words in brackets are SQLite's own error for a statement that names a column the table
    // does not have.
    const QString noColumn
        = QStringLiteral("The database refused the statement (no such column: password), so nothing was changed.");
    // The names list; the check of the default account's password is what fails at start.
    QTest::newRow("no password column") << "no password column"
                                        << QStringList { "Error|Couldn't open users database file.\n" + noColumn }
                                        << noColumn;
}

void tst_BadDatabases::unreadableUsersTableIsNoWrongPassword()
{
    QFETCH(QString, damage);
    QFETCH(QStringList, atStart);
    QFETCH(QString, note);
    FileFault fault;
    // Here the damage must take effect: a reason returned by apply() fails the case and does not
    // skip it.
    if (damage == QLatin1String("damaged pages"))
        QCOMPARE(fault.apply(FileFault::DamagedPages, usersDb), QString());
    else
        QCOMPARE(readRows(usersDb, QStringLiteral("ALTER TABLE user DROP COLUMN password")), QStringList());
    // Taken after the damage, so the last comparison shows that neither the start nor the refused
    // login wrote to the file.
    const QByteArray bytes = fileBytes(usersDb);
    startLogin();
    QCOMPARE(boxes(), atStart);

    // Damaged pages leave the list empty, so huda is added by hand. Without the password column
    // the names are still listed and huda is already there.
    if (users()->count() == 0)
        users()->addItem(QStringLiteral("huda"));
    users()->setCurrentIndex(users()->findText(QStringLiteral("huda")));
    loginIsRefusedAsUnopenable(QStringLiteral("secret"), QLatin1Char('\n') + note);
    QCOMPARE(fileBytes(usersDb), bytes);
}

void tst_BadDatabases::namesWithControlOrDirectionCharactersAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    // The NUL is joined on as a QChar, so it counts as a character and does not end the text: the
    // name is five characters long.
    QTest::newRow("NUL") << QStringLiteral("sa") + QChar(0) + QStringLiteral("ra") << true;
    // Controls (Cc).
    for (const ushort control : { 0x09, 0x0a, 0x0d, 0x1b, 0x7f, 0x85 }) {
        // The tag shows the code point in four digits, so 0x85 gives "control U+0085" and a
        // failing row can be told from the others.
        QTest::addRow("control U+%04X", control)
            << QStringLiteral("sa") + QChar(control) + QStringLiteral("ra") << true;
    }
    // Format characters (Cf): the direction marks and embeddings, the Arabic letter mark, the invisible ones that
    // make "user1" list twice, the soft hyphen and the byte-order mark.
    for (const ushort format : { 0x200e, 0x200f, 0x202a, 0x202b, 0x202c, 0x202d, 0x202e, 0x2066, 0x2067, 0x2068, 0x2069,
             0x061c, 0x200b, 0x2060, 0xfeff, 0x00ad, 0x180e })
        QTest::addRow("format U+%04X", format) << QStringLiteral("user1") + QChar(format) << true;
    // In a QString this character is the surrogate pair DB40 DC41, so the name has seven units. A
    // check of single units would see two surrogates and no format character; the pair has to be
    // read as one code point.
    QTest::newRow("format character outside the first plane, a tag letter")
        << QStringLiteral("user1") + QString::fromUcs4(U"\U000E0041") << true;
    // The line separator (Zl) and the paragraph separator (Zp) break the user list's line.
    QTest::newRow("line separator U+2028") << QStringLiteral("sa") + QChar(0x2028) + QStringLiteral("ra") << true;
    QTest::newRow("paragraph separator U+2029") << QStringLiteral("sa") + QChar(0x2029) + QStringLiteral("ra") << true;
    // Joiners shape Arabic and Persian names and reorder nothing.
    QTest::newRow("zero-width non-joiner") << QStringLiteral("مي") + QChar(0x200c) + QStringLiteral("رة") << false;
    QTest::newRow("zero-width joiner") << QStringLiteral("هـ") + QChar(0x200d) + QStringLiteral("دى") << false;
    QTest::newRow("Arabic name") << QStringLiteral("هدى الكاتب") << false;
    QTest::newRow("Latin name with accent") << QStringLiteral("Zoë") << false;
}

void tst_BadDatabases::namesWithControlOrDirectionCharactersAreRefused()
{
    QFETCH(QString, name);
    QFETCH(bool, refused);
    // A name of that kind already in the file stays listed and usable.
    const QString existing = QStringLiteral("old\tname");
    // Written straight into the file, since the dialog would refuse this name. The compiler turns
    // \t into a real tab, and the values follow the order of the table's columns: the name, then
    // the password's hash.
    QVERIFY(readRows(usersDb,
        QStringLiteral("INSERT INTO user VALUES ('old\tname', '%1')").arg(dB_Stuff::HashText(QStringLiteral("pw"))))
                .isEmpty());
    const QStringList kept = allRows(usersDb);
    startLogin();
    // Selected so that the check after a refusal can tell that the selection has not moved; an
    // accepted name becomes the selected one.
    users()->setCurrentIndex(users()->findText(QStringLiteral("huda")));

    answerAccountDialog(name, QStringLiteral("pw"), QStringLiteral("pw"));
    button("logincreateuser")->click();
    // An accepted name adds a row, so the comparison with the earlier rows below applies only to a
    // refusal.
    if (!refused) {
        QCOMPARE(boxes(), QStringList({ QStringLiteral("|"), QStringLiteral("Done|New username has been created") }));
        QCOMPARE(users()->currentText(), name);
        return;
    }
    QCOMPARE(boxes(),
        QStringList({ QStringLiteral("|"),
            QStringLiteral("Error|A user name may not hold control characters (such as a line break or a tab) or "
                           "hidden text-direction marks. Please type the name again without them.") }));
    QCOMPARE(users()->currentText(), QStringLiteral("huda"));
    QCOMPARE(allRows(usersDb), kept);
    QVERIFY(logInAs(existing, QStringLiteral("pw")));
}

// Makes the application object that widgets need and runs the slots. The moc output is included
// after it because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(tst_BadDatabases)
#include "tst_baddatabases.moc"

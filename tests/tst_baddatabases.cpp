#include "app/harfixmain.h"
#include "app/login.h"
#include "app/translate.h"
#include "harfixconfig.h"
#include "storage/datafolder.h"
#include "storage/dbstuff.h"
#include "storage/globals.h"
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
const QString DefaultPassword = QStringLiteral(HARFIX_DEFAULT_PASSWORD);
const QString UsersDbOpenFailure = QStringLiteral("Error|Couldn't open database file  Users database");

// Another program holding the users database in a write transaction, as `sqlite3 Users.dB` after
// `BEGIN EXCLUSIVE` does, until it is let go.
class LockingProcess
{
public:
    // EXCLUSIVE keeps out readers too; IMMEDIATE only writers.
    bool lock(const QString &path, const QByteArray &kind = "EXCLUSIVE")
    {
        process.start(QStringLiteral("sqlite3"), {path});
        if (!process.waitForStarted())
            return false;
        process.write("BEGIN " + kind + ";\nSELECT 'locked';\n");
        while (!process.readAllStandardOutput().contains("locked")) {
            if (!process.waitForReadyRead(5000))
                return false;
        }
        return true;
    }
    void unlock()
    {
        process.write("ROLLBACK;\n.quit\n");
        process.closeWriteChannel();
        process.waitForFinished();
    }
    ~LockingProcess()
    {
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

private:
    // "title|text" of every box shown since the last call.
    QStringList boxes();
    // Starts the login window as the program does.
    void startLogin();
    // Fills the account dialog that the next exec() opens and presses its OK button.
    void answerAccountDialog(const QString &name, const QString &password, const QString &confirmation);
    bool logInAs(const QString &name, const QString &password);
    // LOGIN with the password gives the storage class's message (with the note) and the login window's own.
    void loginIsRefusedAsUnopenable(const QString &pass, const QString &note = QString());
    QComboBox *users() const { return login->findChild<QComboBox *>(QStringLiteral("logincurrentusers")); }
    QComboBox *locations() const { return login->findChild<QComboBox *>(QStringLiteral("logindBList")); }
    QLineEdit *password() const { return login->findChild<QLineEdit *>(QStringLiteral("loginpassword")); }
    QPushButton *button(const char *name) const { return login->findChild<QPushButton *>(QLatin1String(name)); }

    std::unique_ptr<ModalResponder> responder;
    std::unique_ptr<Login> login;
    QString folder;
    QString usersDb;
    QString settingsDb;
};

void tst_BadDatabases::initTestCase()
{
    initHarfixTest();
    quietPlatformWarnings();
    translate::LoadTranslations(QStringLiteral(":/tr/lang/"));
    folder = GetDataFolder(settingsDb, usersDb);
    QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty());
}

void tst_BadDatabases::init()
{
    // Every case starts from fresh files with rows in every table of the users database.
    QFile::remove(usersDb);
    QFile::remove(settingsDb);
    QVERIFY(createUsersDatabase(usersDb));
    QVERIFY(createSettingsDatabase(settingsDb));
    UsersDbPath = usersDb;
    SettingsDbPath = settingsDb;
    dB_Stuff db;
    db.CreateUser(QStringLiteral("huda"), dB_Stuff::HashText(QStringLiteral("secret")), true);
    CurrentUserName = QStringLiteral("huda");
    db.AddActivityLog(QStringLiteral("Lesson"), QStringLiteral("3"), QStringLiteral("40"), QString(), QString(),
        QString(), QString());
    QVERIFY(readRows(usersDb,
        QStringLiteral("INSERT INTO setting (username, item, setting) VALUES ('%1', 'font', 'large')")
            .arg(dB_Stuff::HashText(QStringLiteral("huda"))))
                .isEmpty());
    responder = std::make_unique<ModalResponder>();
}

void tst_BadDatabases::cleanup()
{
    if (StartMenuWindow)
        delete StartMenuWindow.data();
    login.reset();
    QCOMPARE(responder->pending(), 0);
    responder.reset();
    QVERIFY(!DbConnectionAdded);
}

QStringList tst_BadDatabases::boxes()
{
    QStringList seen;
    const QList<ModalResponder::Box> shown = responder->take();
    for (const ModalResponder::Box &box : shown)
        seen << box.title + QLatin1Char('|') + box.text;
    return seen;
}

void tst_BadDatabases::startLogin()
{
    login = std::make_unique<Login>(0, nullptr);
    LoginWindow = login.get();
    login->show();
    // The program goes on: no start-up failure, and the window is there to be used.
    QVERIFY(qApp->property("Error").toString().isEmpty());
    QVERIFY(login->isVisible());
}

void tst_BadDatabases::answerAccountDialog(const QString &name, const QString &pass, const QString &confirmation)
{
    responder->handleNext([name, pass, confirmation](QDialog *dialog) {
        if (auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("newusername")))
            field->setText(name);
        dialog->findChild<QLineEdit *>(QStringLiteral("newpassword"))->setText(pass);
        dialog->findChild<QLineEdit *>(QStringLiteral("confirmpassword"))->setText(confirmation);
        dialog->findChild<QPushButton *>(QStringLiteral("okbutton"))->click();
    });
}

bool tst_BadDatabases::logInAs(const QString &name, const QString &pass)
{
    const int index = users()->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    users()->setCurrentIndex(index);
    password()->setText(pass);
    button("loginbutton")->click();
    if (!StartMenuWindow || !StartMenuWindow->isVisible() || login->isVisible())
        return false;
    StartMenuWindow->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return login->isVisible() && CurrentUserName == name;
}

void tst_BadDatabases::loginIsRefusedAsUnopenable(const QString &pass, const QString &note)
{
    password()->setText(pass);
    button("loginbutton")->click();
    QCOMPARE(boxes(),
        QStringList({QStringLiteral("Error|Couldn't open users database file.") + note,
            QStringLiteral("Error|Could not connect to database")}));
    QVERIFY(!StartMenuWindow);
}

void tst_BadDatabases::textFileAsUsersDatabaseIsReportedOnceAndLeftAsItIs()
{
    const QByteArray text = "These are my notes, not a database.\n";
    QVERIFY(writeFile(usersDb, text));
    const QString damaged = QLatin1Char('\n') + CauseNote::Damaged;
    startLogin();
    QCOMPARE(boxes(), QStringList{UsersDbOpenFailure + damaged});
    QCOMPARE(users()->count(), 0);

    // Logging in and creating a user are refused with the storage class's messages; the file stays as it was.
    loginIsRefusedAsUnopenable(DefaultPassword, damaged);
    answerAccountDialog(QStringLiteral("sara"), QStringLiteral("pw"), QStringLiteral("pw"));
    button("logincreateuser")->click();
    QCOMPARE(boxes(),
        QStringList({QStringLiteral("|"), QStringLiteral("Error|Couldn't open users database file.") + damaged,
            UsersDbOpenFailure + damaged}));
    QCOMPARE(fileBytes(usersDb), text);
}

void tst_BadDatabases::missingTableIsRepairedAndEveryOtherRowKept_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("repairedDefinition");
    QTest::newRow("activitylog") << "activitylog"
                                 << "(username varchar(255), entrydate DATETIME, topic varchar(50), log1 TEXT, "
                                    "log2 TEXT, log3 TEXT, log4 TEXT, log5 TEXT, log6 TEXT)";
    QTest::newRow("setting") << "setting" << "(username varchar(255),item varchar(50), setting varchar(50))";
    QTest::newRow("info") << "info" << "(value varchar(50),parameter varchar(50))";
    QTest::newRow("user") << "user" << "(username varchar(50),password varchar(50))";
}

void tst_BadDatabases::missingTableIsRepairedAndEveryOtherRowKept()
{
    QFETCH(QString, table);
    QFETCH(QString, repairedDefinition);
    QVERIFY(readRows(usersDb, QStringLiteral("DROP TABLE %1").arg(table)).isEmpty());
    QStringList kept = allRows(usersDb);
    startLogin();
    QCOMPARE(boxes(), QStringList());
    QCOMPARE(readRows(usersDb, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(table)),
        QStringList{QStringLiteral("CREATE TABLE %1%2").arg(table, repairedDefinition)});
    QCOMPARE(readRows(usersDb, QStringLiteral("SELECT count(*) FROM %1").arg(table)), QStringList{"0"});
    QCOMPARE(allRows(usersDb), kept);

    if (table == QLatin1String("user")) {
        // Nobody is left to log in: the login window says so and goes on.
        QCOMPARE(users()->count(), 0);
        password()->setText(DefaultPassword);
        button("loginbutton")->click();
        QCOMPARE(boxes(), QStringList{QStringLiteral("Error|Wrong login password, please correct it")});
        return;
    }
    QVERIFY(logInAs(QStringLiteral("huda"), QStringLiteral("secret")));
    if (table == QLatin1String("activitylog")) {
        // The repaired log takes the user's rows again.
        dB_Stuff().AddActivityLog(QStringLiteral("Lesson"), QStringLiteral("1"), QStringLiteral("5"), QString(),
            QString(), QString(), QString());
        QCOMPARE(readRows(usersDb, QStringLiteral("SELECT username, topic, log1 FROM activitylog")),
            QStringList{dB_Stuff::HashText(QStringLiteral("huda")) + QStringLiteral("|Lesson|1")});
    }
    QCOMPARE(boxes(), QStringList());
}

void tst_BadDatabases::otherLocationWithoutVersionRowIsRefusedAndNotRemembered()
{
    const QString otherFolder = QDir(folder).filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(otherFolder));
    const QString other = otherFolder + QStringLiteral("/Users.dB");
    QVERIFY(createUsersDatabase(other));
    QVERIFY(readRows(other, QStringLiteral("DELETE FROM info")).isEmpty());
    const QStringList otherRows = allRows(other);
    const QStringList settingsRows = allRows(settingsDb);
    startLogin();
    QCOMPARE(boxes(), QStringList());

    responder->handleNext([otherFolder](QDialog *dialog) {
        auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("dirview"));
        auto *model = qobject_cast<QFileSystemModel *>(tree->model());
        QMetaObject::invokeMethod(dialog, "on_dirview_clicked", Q_ARG(QModelIndex, model->index(otherFolder)));
        dialog->findChild<QPushButton *>(QStringLiteral("ok_pushbutton"))->click();
    });
    button("loginbrowse")->click();
    QCOMPARE(boxes(),
        QStringList({QStringLiteral("|"), QStringLiteral("Error|database file version does not match")}));
    // The entry stays for this run, but Setting.dB does not remember it, and neither file changed.
    QCOMPARE(locations()->currentText(), other);
    QCOMPARE(allRows(settingsDb), settingsRows);
    QCOMPARE(allRows(other), otherRows);
}

void tst_BadDatabases::lockedUsersDatabaseIsReportedAsLockedAndLosesNothing()
{
    const QString locked = QLatin1Char('\n') + CauseNote::Locked;
    const QStringList kept = allRows(usersDb);
    LockingProcess other;
    QVERIFY(other.lock(usersDb));
    startLogin();
    QCOMPARE(boxes(), QStringList{UsersDbOpenFailure + locked});

    users()->addItem(QStringLiteral("huda"));
    loginIsRefusedAsUnopenable(QStringLiteral("secret"), locked);

    // Once the other program lets go, picking the location again lists the users, and logging in works.
    other.unlock();
    login->on_logindBList_currentIndexChanged(locations()->currentText());
    QVERIFY(logInAs(QStringLiteral("huda"), QStringLiteral("secret")));
    QCOMPARE(boxes(), QStringList());
    QCOMPARE(allRows(usersDb), kept);
}

void tst_BadDatabases::changesRefusedByALockAreReportedAsLocked()
{
    const QStringList kept = allRows(usersDb);
    LockingProcess other;
    QVERIFY(other.lock(usersDb, "IMMEDIATE"));
    startLogin();
    QCOMPARE(boxes(), QStringList());
    const QString locked = QLatin1Char('\n') + CauseNote::Locked;

    answerAccountDialog(QStringLiteral("sara"), QStringLiteral("pw"), QStringLiteral("pw"));
    button("logincreateuser")->click();
    QCOMPARE(boxes(), QStringList({QStringLiteral("|"), QStringLiteral("Error|The new user was not created.") + locked}));

    users()->setCurrentIndex(users()->findText(QStringLiteral("huda")));
    password()->setText(QStringLiteral("secret"));
    answerAccountDialog(QString(), QStringLiteral("new"), QStringLiteral("new"));
    button("loginchangepassword")->click();
    QCOMPARE(boxes(), QStringList({QStringLiteral("|"), QStringLiteral("Error|The password was not changed.") + locked}));
    QCOMPARE(password()->text(), QStringLiteral("secret"));

    // Not a "False password": the password was right, the file was locked.
    button("logindeleteuser")->click();
    QCOMPARE(boxes(), QStringList{QStringLiteral("Error|The user was not removed.") + locked});
    QVERIFY(users()->findText(QStringLiteral("huda")) >= 0);
    other.unlock();
    QCOMPARE(allRows(usersDb), kept);
}

void tst_BadDatabases::rememberedLocationWhoseFileHasGoneIsLeftOut()
{
    const QString gone = QDir(folder).filePath(QStringLiteral("gone/Users.dB"));
    dB_Stuff().AddDbPath(gone, settingsDb);
    const QStringList settingsRows = allRows(settingsDb);
    startLogin();
    QCOMPARE(boxes(), QStringList());
    QCOMPARE(locations()->count(), 1);
    QCOMPARE(locations()->itemText(0), QStringLiteral("Localhost"));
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
    locations()->setCurrentIndex(1);
    QCOMPARE(UsersDbPath, other);
    QVERIFY(users()->findText(QStringLiteral("user1")) >= 0);

    // The stick is pulled: logging in and reloading the list report the file, and nothing new appears there.
    QVERIFY(QFile::remove(other));
    const QString gone = QLatin1Char('\n') + CauseNote::CannotOpen;
    loginIsRefusedAsUnopenable(DefaultPassword, gone);
    login->on_logindBList_currentIndexChanged(other);
    QCOMPARE(boxes(), QStringList{UsersDbOpenFailure + gone});
    QCOMPARE(users()->count(), 0);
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
    QTest::newRow("quotes") << QStringLiteral("O'Neil \"the\" typist") << QStringLiteral("it's \"mine\"");
    QTest::newRow("sql") << QStringLiteral("x'; DROP TABLE user; --") << QStringLiteral("' OR '1'='1'; --");
    QTest::newRow("percent") << QStringLiteral("100% %s %n") << QStringLiteral("%1%%");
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
    QCOMPARE(boxes(), QStringList({QStringLiteral("|"), QStringLiteral("Done|New username has been created")}));
    QCOMPARE(users()->currentText(), name);
    QCOMPARE(readRows(usersDb, QStringLiteral("SELECT password FROM user WHERE username = '%1'")
                                   .arg(QString(name).replace(QLatin1Char('\''), QStringLiteral("''")))),
        QStringList{dB_Stuff::HashText(pass)});

    // A second account of the same name is refused.
    answerAccountDialog(name, pass, pass);
    button("logincreateuser")->click();
    QCOMPARE(boxes(), QStringList({QStringLiteral("|"), QStringLiteral("Error|Username already exists")}));

    QVERIFY(logInAs(name, pass));
    dB_Stuff().AddActivityLog(QStringLiteral("Lesson"), QStringLiteral("1"), QStringLiteral("9"), QString(), QString(),
        QString(), QString());
    QCOMPARE(readRows(usersDb, QStringLiteral("SELECT count(*) FROM activitylog WHERE username = '%1'")
                                   .arg(dB_Stuff::HashText(name))),
        QStringList{"1"});

    // The password changes to itself reversed, and the user is deleted with it; every earlier row stays.
    QString reversed(pass);
    std::reverse(reversed.begin(), reversed.end());
    reversed += QLatin1Char('!');
    answerAccountDialog(QString(), reversed, reversed);
    button("loginchangepassword")->click();
    QCOMPARE(boxes(), QStringList({QStringLiteral("|"), QStringLiteral("Done|Password changed sucessfully")}));
    QVERIFY(logInAs(name, reversed));
    button("logindeleteuser")->click();
    QCOMPARE(boxes(), QStringList{QStringLiteral("Succeed|Username removed successfully")});
    QCOMPARE(users()->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive), -1);
    QStringList after = allRows(usersDb);
    for (const QString &row : kept)
        QVERIFY2(after.removeOne(row), qPrintable(row.left(200)));
    QCOMPARE(after.size(), 1); // the activity row written above
}

QTEST_MAIN(tst_BadDatabases)
#include "tst_baddatabases.moc"

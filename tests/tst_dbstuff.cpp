/*
 * Exercises dB_Stuff against real SQLite files in a temporary folder, checking what its methods
 * return, which message boxes they show and what the files hold afterwards. The class under test
 * finds its files and the current user through the globals UsersDbPath, SettingsDbPath and
 * CurrentUserName, so init() points these at new databases before a test or data row runs. Message
 * boxes are collected by a ModalResponder and compared through verifyBoxes(), while readRows()
 * looks into the files without going through dB_Stuff. After the run, cleanup() insists that no
 * default database connection is left, and then removes the folder.
 */
#include "harfixconfig.h"
#include "storage/dbstuff.h"
#include "storage/globals.h"
#include "support/databases.h"
#include "support/filefaults.h"
#include "support/modalresponder.h"
#include "support/testinit.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQueryModel>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>

using Box = ModalResponder::Box;
Q_DECLARE_METATYPE(QMessageBox::Icon)

namespace {
// Initialised before main(), so HashText() has to work without an application object. It equals
// the password stored for "user1" in a newly made users database, which the tests below rely on.
const QString DefaultHash = dB_Stuff::HashText(QStringLiteral(HARFIX_DEFAULT_PASSWORD));

// Reads column 0 of the rows the model holds at this moment. It never calls fetchMore(), so rows
// the model has not fetched yet are missing from the result.
QStringList modelRows(QSqlQueryModel *model)
{
    QStringList result;
    for (int row = 0; row < model->rowCount(); ++row)
        result << model->data(model->index(row, 0)).toString();
    return result;
}
} // namespace

// Qt Test runs the private slots in their order of declaration and calls a slot once for each row
// of its _data() partner, with init() and cleanup() around each such run. No row therefore sees
// the database changes of another.
class tst_dB_Stuff : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initHarfixTest(); }
    void init();
    void cleanup();

    void hashTextKeepsLatin1DigestsAndSeparatesOtherTexts_data();
    void hashTextKeepsLatin1DigestsAndSeparatesOtherTexts();
    void checkPasswordComparesExactly_data();
    void checkPasswordComparesExactly();
    void namesAndPasswordsWithQuotesAndSqlAreStoredLikeAnyText_data();
    void namesAndPasswordsWithQuotesAndSqlAreStoredLikeAnyText();
    void createUserRefusesAnExistingNameAlsoWhenQuiet();
    void changePasswordResultComesFromTheStoredHash();
    void deleteUserRemovesOnlyThatUsersRow();
    void getInfoValueWarnsWhenTheRowIsMissing();
    void queryModelsStayReadableAfterDisconnecting();
    void addActivityLogKeysTheRowByTheHashedUserName();
    void fileThatIsNotADatabaseIsReportedLikeOneThatCannotBeOpened_data();
    void fileThatIsNotADatabaseIsReportedLikeOneThatCannotBeOpened();
    void emptyFileReadsAsAnEmptyDatabase();
    void messagesAreTranslated_data();
    void messagesAreTranslated();

private:
    void verifyBoxes(const QList<Box> &expected);

    // Owned here: made in init(), deleted in cleanup(). Deleting it also removes the databases and
    // whatever a test put beside them.
    QTemporaryDir *m_dir = nullptr;
    // Collects the boxes that would otherwise wait for a user. It has to exist before a test calls
    // dB_Stuff, as even a quiet call can show a warning.
    ModalResponder *m_responder = nullptr;
};

void tst_dB_Stuff::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    UsersDbPath = m_dir->filePath(QStringLiteral("Users.dB"));
    SettingsDbPath = m_dir->filePath(QStringLiteral("Setting.dB"));
    QVERIFY(createUsersDatabase(UsersDbPath));
    QVERIFY(createSettingsDatabase(SettingsDbPath));
    // The flag is global and outlives a test, so it is reset here lest a failed run spoil the ones
    // after it.
    DbConnectionAdded = false;
    // AddActivityLog() takes its user from this global, not from a parameter.
    CurrentUserName = QStringLiteral("user1");
    m_responder = new ModalResponder;
}

void tst_dB_Stuff::cleanup()
{
    // Between two operations no connection may be left, whatever the operation met.
    QVERIFY(!DbConnectionAdded);
    // The flag is the program's own record, while this asks Qt's registry of connections; the two
    // are checked separately because one could be right without the other.
    QVERIFY(!QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)));
    QCOMPARE(m_responder->pending(), 0);
    delete m_responder;
    m_responder = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

// Compares the boxes shown since the previous call, in order, and takes them away, so a test can
// call this after each step. An empty list demands that no box appeared. A failing QCOMPARE leaves
// this helper but not the calling test, which goes on although it is already marked as failed.
void tst_dB_Stuff::verifyBoxes(const QList<Box> &expected)
{
    const QList<Box> seen = m_responder->take();
    // Comes before the loop because the loop indexes both lists with the same counter.
    QCOMPARE(seen.size(), expected.size());
    for (int i = 0; i < seen.size(); ++i) {
        QCOMPARE(seen[i].icon, expected[i].icon);
        QCOMPARE(seen[i].title, expected[i].title);
        QCOMPARE(seen[i].text, expected[i].text);
    }
}

static Box box(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    Box b;
    b.icon = icon;
    b.title = title;
    b.text = text;
    return b;
}

static Box warning(const QString &text)
{
    return box(QMessageBox::Warning, QStringLiteral("Error"), text);
}

// The expected digests are fixed text and not computed, so a change in the way HashText() encodes
// its input shows up here before it locks out accounts already stored.
void tst_dB_Stuff::hashTextKeepsLatin1DigestsAndSeparatesOtherTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digest");
    // Existing databases hold these digests of the Latin-1 form.
    QTest::newRow("default user") << "user1"
                                  << "24c9e15e52afc47c225b757e7bee1f9d";
    QTest::newRow("default password") << "1"
                                      << "c4ca4238a0b923820dcc509a6f75849b";
    QTest::newRow("empty") << ""
                           << "d41d8cd98f00b204e9800998ecf8427e";
    QTest::newRow("latin-1 accent") << QStringLiteral("café") << "961f50f6282239d09e48f812c1ca7276";
    QTest::newRow("latin-1 top and quotes") << QStringLiteral("ÿé\"'") << "2c301be78f144ace604deec19e932fcc";
    // Anything else is hashed as UTF-8, so it no longer hashes like a row of question marks.
    QTest::newRow("arabic") << QStringLiteral("مريم") << "0323c8a60bfb6e8018d10e3eec8957e4";
    QTest::newRow("other arabic of the same length") << QStringLiteral("سلام") << "78903c575b0dda53c4a7644a2dd36d0e";
    QTest::newRow("mixed") << QStringLiteral("café مريم") << "d39248ad950e6d1da9e1a077370a4365";
    // Has four characters, like the two Arabic words above. A conversion to Latin-1 that puts "?"
    // for what it cannot hold would turn both words into this text, and all three would share one
    // digest.
    QTest::newRow("question marks") << "????"
                                    << "e94f0bfab8c987a7437ba4e1697c1cc0";
}

void tst_dB_Stuff::hashTextKeepsLatin1DigestsAndSeparatesOtherTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, digest);
    QCOMPARE(dB_Stuff::HashText(text), digest);
}

// CheckPassword() gives 0 for a match and 1 for a wrong hash or an unknown name. A third value, 2,
// means that the check could not be made; the tests with unusable files below cover it.
void tst_dB_Stuff::checkPasswordComparesExactly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hash");
    QTest::addColumn<int>("result");
    QTest::newRow("right") << "user1" << DefaultHash << 0;
    QTest::newRow("wrong") << "user1" << dB_Stuff::HashText(QStringLiteral("2")) << 1;
    QTest::newRow("no such user") << "nobody" << DefaultHash << 1;
    QTest::newRow("other letter case of the name") << "User1" << DefaultHash << 1;
    // Digests are compared as text with their letter case, so the same hexadecimal number in
    // capitals does not match.
    QTest::newRow("upper-case digest") << "user1" << DefaultHash.toUpper() << 1;
    QTest::newRow("empty hash") << "user1"
                                << "" << 1;
    QTest::newRow("arabic password of the same length") << "arab" << dB_Stuff::HashText(QStringLiteral("سلام")) << 1;
    QTest::newRow("arabic password") << "arab" << dB_Stuff::HashText(QStringLiteral("مريم")) << 0;
}

void tst_dB_Stuff::checkPasswordComparesExactly()
{
    QFETCH(QString, name);
    QFETCH(QString, hash);
    QFETCH(int, result);
    auto *db = new dB_Stuff;
    // The third argument makes the call quiet: the account is added without the "Done" box, as the
    // empty list at the end confirms.
    db->CreateUser(QStringLiteral("arab"), dB_Stuff::HashText(QStringLiteral("مريم")), true);
    QCOMPARE(db->CheckPassword(name, hash), result);
    delete db;
    verifyBoxes({});
}

void tst_dB_Stuff::namesAndPasswordsWithQuotesAndSqlAreStoredLikeAnyText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::newRow("single quote") << "o'neil"
                                  << "it's";
    QTest::newRow("double quote") << "say \"hi\""
                                  << "\"\"";
    // Name and password both contain SQL syntax. They must come back from the table letter for
    // letter, with the table still there.
    QTest::newRow("statement") << "x'; DROP TABLE user; --"
                               << "' OR '1'='1";
    // As a LIKE pattern, "%" would match "user1" too. The test deletes this name and then expects
    // "user1" to remain, so names must be matched by equality.
    QTest::newRow("wildcards") << "%"
                               << "_%";
    QTest::newRow("arabic") << QStringLiteral("مريم") << QStringLiteral("كلمة'سر");
}

// Takes one account through its whole life: created, checked, given another password and deleted.
// "user1" is looked at on the way to show that the odd text touched no row but its own.
void tst_dB_Stuff::namesAndPasswordsWithQuotesAndSqlAreStoredLikeAnyText()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    auto *db = new dB_Stuff;
    db->CreateUserWithMessage(name, dB_Stuff::HashText(password));
    verifyBoxes({ box(QMessageBox::Information, "Done", "New username has been created") });
    // readRows() joins the columns of a row with "|". The default account comes first because it
    // was there before the new one.
    QCOMPARE(readRows(UsersDbPath, QStringLiteral("SELECT username, password FROM user")),
        QStringList({ "user1|" + DefaultHash, name + "|" + dB_Stuff::HashText(password) }));

    QCOMPARE(db->CheckPassword(name, dB_Stuff::HashText(password)), 0);
    // The "statement" row has this very text as its password, so there it must be accepted; for
    // the other rows it is a wrong password.
    QCOMPARE(db->CheckPassword(name, dB_Stuff::HashText(QStringLiteral("' OR '1'='1"))),
        password == QStringLiteral("' OR '1'='1") ? 0 : 1);
    // The new password is the name itself, which is why DeleteUser() below gets the name twice. It
    // takes the plain password, while ChangePassword() takes digests.
    QCOMPARE(db->ChangePassword(name, dB_Stuff::HashText(password), dB_Stuff::HashText(name)), 0);
    QCOMPARE(db->CheckPassword(QStringLiteral("user1"), DefaultHash), 0);

    QCOMPARE(db->DeleteUser(name, name), 0);
    // Boxes are compared with the source text, which is also the key for the translations.
    // "Suceed" must stay as it is here; the English translation shows it as "Succeed".
    verifyBoxes({ box(QMessageBox::Information, "Suceed", "Username removed successfully") });
    QCOMPARE(readRows(UsersDbPath, QStringLiteral("SELECT username FROM user")), QStringList({ "user1" }));
    delete db;
}

// Quiet mode silences the success box but not the refusal, so both calls for "user1" warn.
void tst_dB_Stuff::createUserRefusesAnExistingNameAlsoWhenQuiet()
{
    auto *db = new dB_Stuff;
    db->CreateUser(QStringLiteral("user1"), dB_Stuff::HashText(QStringLiteral("9")), true);
    db->CreateUserWithMessage(QStringLiteral("user1"), dB_Stuff::HashText(QStringLiteral("9")));
    verifyBoxes({ warning("Username already exists"), warning("Username already exists") });
    // Names differ by letter case, so this one is new and is accepted.
    db->CreateUser(QStringLiteral("User1"), DefaultHash, true);
    verifyBoxes({});
    delete db;
    // The first row still has the default digest: a refused creation must not overwrite the
    // password with that of "9".
    QCOMPARE(readRows(UsersDbPath, QStringLiteral("SELECT username, password FROM user")),
        QStringList({ "user1|" + DefaultHash, "User1|" + DefaultHash }));
}

// The result tells whether the stored hash equals the new one after the call, not whether the old
// password was right. Traced: 3 to 2 gives 1 as the default is still stored, default to 2 gives 0,
// and 3 to 2 again gives 0 because 2 is stored by then.
void tst_dB_Stuff::changePasswordResultComesFromTheStoredHash()
{
    const QString two = dB_Stuff::HashText(QStringLiteral("2"));
    const QString three = dB_Stuff::HashText(QStringLiteral("3"));
    auto *db = new dB_Stuff;
    QCOMPARE(db->ChangePassword(QStringLiteral("user1"), three, two), 1);
    QCOMPARE(db->CheckPassword(QStringLiteral("user1"), DefaultHash), 0);
    QCOMPARE(db->ChangePassword(QStringLiteral("user1"), DefaultHash, two), 0);
    QCOMPARE(db->CheckPassword(QStringLiteral("user1"), two), 0);
    // A wrong old password changes nothing, yet the new one is what is stored already.
    QCOMPARE(db->ChangePassword(QStringLiteral("user1"), three, two), 0);
    // An unknown user has no stored hash that could equal the new one, so the result is 1.
    QCOMPARE(db->ChangePassword(QStringLiteral("nobody"), two, three), 1);
    delete db;
    verifyBoxes({});
}

void tst_dB_Stuff::deleteUserRemovesOnlyThatUsersRow()
{
    auto *db = new dB_Stuff;
    db->CreateUser(QStringLiteral("other"), DefaultHash, true);
    // Logged for "user1", the current user. The count at the end expects this entry to survive the
    // deletion of the account.
    db->AddActivityLog(QStringLiteral("Lesson"), "1", "20", "", "", "", "");

    QCOMPARE(db->DeleteUser(QStringLiteral("user1"), QStringLiteral("2")), 1);
    verifyBoxes({ warning("False password") });
    // An unknown name gets the same warning as a wrong password.
    QCOMPARE(db->DeleteUser(QStringLiteral("nobody"), QStringLiteral(HARFIX_DEFAULT_PASSWORD)), 1);
    verifyBoxes({ warning("False password") });
    // The plain password is passed; a digest of it is not the password.
    QCOMPARE(db->DeleteUser(QStringLiteral("user1"), DefaultHash), 1);
    verifyBoxes({ warning("False password") });

    QCOMPARE(db->DeleteUser(QStringLiteral("user1"), QStringLiteral(HARFIX_DEFAULT_PASSWORD)), 0);
    verifyBoxes({ box(QMessageBox::Information, "Suceed", "Username removed successfully") });
    delete db;
    QCOMPARE(readRows(UsersDbPath, QStringLiteral("SELECT username FROM user")), QStringList({ "other" }));
    QCOMPARE(readRows(UsersDbPath, QStringLiteral("SELECT count(*) FROM activitylog")), QStringList({ "1" }));
}

void tst_dB_Stuff::getInfoValueWarnsWhenTheRowIsMissing()
{
    auto *db = new dB_Stuff;
    QCOMPARE(db->GetInfoValue(QStringLiteral("version"), UsersDbPath), QStringLiteral("1"));
    QCOMPARE(db->GetInfoValue(QStringLiteral("version"), SettingsDbPath), QStringLiteral("1"));
    verifyBoxes({});
    // The parameter name is matched with its letter case, so "Version" finds no row. The result is
    // then "0", along with a warning.
    QCOMPARE(db->GetInfoValue(QStringLiteral("Version"), UsersDbPath), QStringLiteral("0"));
    verifyBoxes({ warning("database file version does not match") });
    delete db;
}

void tst_dB_Stuff::queryModelsStayReadableAfterDisconnecting()
{
    // QSqlQueryModel fetches SQLite rows in batches of 255. With 300 rows, a model that stopped
    // after its first batch would come up short once the connection is closed.
    constexpr int ManyLocations = 300;
    QStringList locations;
    auto *db = new dB_Stuff;
    for (int i = 0; i < ManyLocations; ++i) {
        locations << QStringLiteral("/srv/share %1/o'neil/Users.dB").arg(i);
        db->AddDbPath(locations.last(), SettingsDbPath);
    }
    db->CreateUser(QStringLiteral("مريم"), DefaultHash, true);
    delete db;

    // A second object does the reading, so the rows come from the files and not from anything the
    // writing object kept.
    db = new dB_Stuff;
    // QPointer turns null when its model is destroyed, so the check after DisconnectDb() notices a
    // model that went down with the connection.
    QPointer<QSqlQueryModel> settings = db->GetQueryModel(1);
    // GetQueryModel() leaves the connection open, and the caller ends it with DisconnectDb(). The
    // next call asks for the other database while this one is still open.
    QVERIFY(DbConnectionAdded);
    QPointer<QSqlQueryModel> users = db->GetQueryModel(2);
    db->DisconnectDb();
    QVERIFY(settings && users);
    QCOMPARE(modelRows(settings), locations);
    QCOMPARE(modelRows(users), QStringList({ "user1", QStringLiteral("مريم") }));
    delete db;
    // The models outlive the dB_Stuff object too; they belong to the caller, who deletes them
    // below.
    QCOMPARE(modelRows(users), QStringList({ "user1", QStringLiteral("مريم") }));
    QCOMPARE(modelRows(settings).size(), ManyLocations);
    delete settings;
    delete users;
    verifyBoxes({});
}

void tst_dB_Stuff::addActivityLogKeysTheRowByTheHashedUserName()
{
    CurrentUserName = QStringLiteral("مريم");
    // The date is stored as text with whole seconds, so the window is a second wider at both ends.
    // Started at 10:00:05.600 and written at 10:00:05.700, it reads back as 10:00:05.000, which
    // would otherwise seem too early.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    auto *db = new dB_Stuff;
    db->AddActivityLog(QStringLiteral("Practise"), "2", "a'b", "c\"d", "; --", QStringLiteral("هـ"), "");
    delete db;
    const QStringList rows = readRows(
        UsersDbPath, QStringLiteral("SELECT username, topic, log1, log2, log3, log4, log5, log6 FROM activitylog"));
    // The first field is the digest that the hash test expects for this name. The last log text is
    // empty, hence the "|" at the end.
    QCOMPARE(rows, QStringList({ QStringLiteral("0323c8a60bfb6e8018d10e3eec8957e4|Practise|2|a'b|c\"d|; --|هـ|") }));

    const QString date = readRows(UsersDbPath, QStringLiteral("SELECT entrydate FROM activitylog")).value(0);
    const QDateTime written = QDateTime::fromString(date, Qt::TextDate);
    QVERIFY2(written.isValid(), qPrintable(date));
    QVERIFY(written >= before && written <= QDateTime::currentDateTime().addSecs(1));
    verifyBoxes({});
}

// Each operation, as one call, with the box it must show for a file it cannot open and its failure result.
struct Operation
{
    const char *name;
    std::function<QString(dB_Stuff *, const QString &)> run;
    QString text;
};

// Brings the failure results to one form, "0", so that one test body serves all operations.
// CheckPassword() and ChangePassword() fail with 2 and DeleteUser() with 1, so that number is
// subtracted: a 1 from CheckPassword() would become "-1" and fail the test. Operations without a
// result return a fixed "0" and are judged by their box and the files.
static QList<Operation> operations()
{
    const QString users = QStringLiteral("Couldn't open users database file.");
    const QString file = QStringLiteral("Couldn't open the database file.");
    return {
        { "GetQueryModel settings",
            [](dB_Stuff *db, const QString &path) {
                // The test body redirects UsersDbPath but not this path, so the operation does it
                // itself.
                SettingsDbPath = path;
                QPointer<QSqlQueryModel> model = db->GetQueryModel(1);
                db->DisconnectDb();
                // A failed query must still give a model, with no rows in it. A null pointer
                // becomes -1, which the test does not accept.
                const QString rows = QString::number(model ? model->rowCount() : -1);
                delete model;
                return rows;
            },
            QStringLiteral("Couldn't open database file  Settings database") },
        { "GetQueryModel users",
            [](dB_Stuff *db, const QString &) {
                QPointer<QSqlQueryModel> model = db->GetQueryModel(2);
                db->DisconnectDb();
                const QString rows = QString::number(model ? model->rowCount() : -1);
                delete model;
                return rows;
            },
            QStringLiteral("Couldn't open database file  Users database") },
        { "CreateUser",
            [](dB_Stuff *db, const QString &) {
                db->CreateUser("new", "x", false);
                return QString("0");
            },
            users },
        { "CheckPassword",
            [](dB_Stuff *db, const QString &) { return QString::number(db->CheckPassword("user1", DefaultHash) - 2); },
            users },
        { "ChangePassword",
            [](dB_Stuff *db, const QString &) {
                return QString::number(db->ChangePassword("user1", DefaultHash, DefaultHash) - 2);
            },
            users },
        { "AddActivityLog",
            [](dB_Stuff *db, const QString &) {
                db->AddActivityLog("Lesson", "1", "2", "", "", "", "");
                return QString("0");
            },
            users },
        { "DeleteUser", [](dB_Stuff *db, const QString &) { return QString::number(db->DeleteUser("user1", "1") - 1); },
            users },
        { "GetInfoValue", [](dB_Stuff *db, const QString &path) { return db->GetInfoValue("version", path); }, file },
        { "AddDbPath",
            [](dB_Stuff *db, const QString &path) {
                db->AddDbPath("/elsewhere/Users.dB", path);
                return QString("0");
            },
            file },
    };
}

// Pairs 4 kinds of bad path with 9 operations, giving 36 rows. A row carries the index of its
// operation, which the test looks up in a newly built list; the order in operations() must
// therefore be the same at each call.
void tst_dB_Stuff::fileThatIsNotADatabaseIsReportedLikeOneThatCannotBeOpened_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("operation");
    for (const char *kind : { "text file", "missing folder", "folder", "broken database" }) {
        const QList<Operation> all = operations();
        for (int i = 0; i < all.size(); ++i)
            QTest::addRow("%s, %s", kind, all[i].name) << QString::fromLatin1(kind) << i;
    }
}

void tst_dB_Stuff::fileThatIsNotADatabaseIsReportedLikeOneThatCannotBeOpened()
{
    QFETCH(QString, kind);
    QFETCH(int, operation);
    const Operation op = operations().at(operation);

    QString path = m_dir->filePath(QStringLiteral("bad.dB"));
    QByteArray content;
    if (kind == QLatin1String("text file")) {
        content = "user1,1\nThis is not a database; SELECT * FROM user;\n";
    } else if (kind == QLatin1String("broken database")) {
        // Reads the good database made by init(), so this has to happen before UsersDbPath is
        // redirected below.
        QFile source(UsersDbPath);
        QVERIFY(source.open(QIODevice::ReadOnly));
        content = source.readAll();
        // Leaves the pages of a real database behind a signature that is no longer that of SQLite
        // 3.
        content.replace(0, 16, "SQLite format 2\0");
    } else if (kind == QLatin1String("missing folder")) {
        path = m_dir->filePath(QStringLiteral("no such folder/Users.dB"));
    } else {
        // The remaining kind, "folder": a folder stands where the database file should be.
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("bad.dB")));
    }
    // Content is empty for the two folder kinds, which have no file to write. The inner scope
    // closes the file, and so flushes it, before the operation opens it.
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    UsersDbPath = path;

    auto *db = new dB_Stuff;
    QCOMPARE(op.run(db, path), QStringLiteral("0"));
    // Checked while the object still exists, so the connection must have been closed by the
    // operation and not by the destructor.
    QVERIFY(!DbConnectionAdded);
    delete db;
    const bool damaged = kind == QLatin1String("text file") || kind == QLatin1String("broken database");
    // Exactly one box is expected: the operation's own text, then the cause on a second line. The
    // two kinds with content count as damaged, the two folder kinds as impossible to open.
    verifyBoxes({ warning(op.text + QLatin1Char('\n') + (damaged ? CauseNote::Damaged : CauseNote::CannotOpen)) });

    // A failed operation must leave the bad file as it was, byte for byte, and must not create the
    // missing folder.
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    } else if (kind == QLatin1String("missing folder")) {
        QVERIFY(!QFileInfo::exists(path));
    }
    // No journal or other file is left beside them.
    QStringList names = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // These three names may be there; anything that remains in the list was left by the operation.
    names.removeAll(QStringLiteral("Users.dB"));
    names.removeAll(QStringLiteral("Setting.dB"));
    names.removeAll(QStringLiteral("bad.dB"));
    QCOMPARE(names, QStringList());
}

// SQLite accepts a file of zero bytes as a database without tables. Opening it succeeds and the
// failure comes later, from the statement, which gives another message than a damaged file does.
void tst_dB_Stuff::emptyFileReadsAsAnEmptyDatabase()
{
    UsersDbPath = m_dir->filePath(QStringLiteral("empty.dB"));
    // Opening for writing creates the file, and the temporary QFile closes it again at the end of
    // the statement.
    QVERIFY(QFile(UsersDbPath).open(QIODevice::WriteOnly));
    auto *db = new dB_Stuff;
    // Without a user table the check cannot run: that is no wrong password.
    QCOMPARE(db->CheckPassword(QStringLiteral("user1"), DefaultHash), 2);
    QPointer<QSqlQueryModel> users = db->GetQueryModel(2);
    db->DisconnectDb();
    QCOMPARE(users->rowCount(), 0);
    delete users;
    QCOMPARE(db->GetInfoValue(QStringLiteral("version"), UsersDbPath), QStringLiteral("0"));
    // Two boxes for three calls: CheckPassword() and GetInfoValue() warn, whereas GetQueryModel()
    // hands back an empty model without a word.
    verifyBoxes({ warning("Couldn't open users database file.\nThe database refused the statement (no such table: "
                          "user), so nothing was changed."),
        warning("database file version does not match") });
    delete db;
    // Reading must not build anything in the file, so it still has zero bytes.
    QCOMPARE(QFileInfo(UsersDbPath).size(), 0);
}

void tst_dB_Stuff::messagesAreTranslated_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shown");
    // These source texts are lookup keys and must match the ones in dB_Stuff exactly, down to the
    // two blanks that end the second one. In English they are shown unchanged; "Suceed" has a row
    // of its own because its English text differs.
    const QStringList sources = { "Error", "Couldn't open database file  ", "Couldn't open users database file.",
        "Couldn't open the database file.", "database file version does not match", "Username already exists", "Done",
        "New username has been created", "Username removed successfully", "False password" };
    for (const QString &source : sources)
        QTest::addRow("english: %s", qPrintable(source)) << "ar_en_us" << source << source;
    QTest::newRow("english: Suceed") << "ar_en_us"
                                     << "Suceed"
                                     << "Succeed";
    QTest::newRow("arabic: Error") << "ar_ar_ar"
                                   << "Error" << QStringLiteral("خطأ");
    QTest::newRow("arabic: Suceed") << "ar_ar_ar"
                                    << "Suceed" << QStringLiteral("نجاح");
    QTest::newRow("arabic, two blanks kept")
        << "ar_ar_ar"
        << "Couldn't open database file  " << QStringLiteral("تعذّر فتح ملف قاعدة البيانات  ");
    QTest::newRow("egyptian: False password") << "ar_ar_eg"
                                              << "False password" << QStringLiteral("كلمة المرور خاطئة");
}

void tst_dB_Stuff::messagesAreTranslated()
{
    QFETCH(QString, file);
    QFETCH(QString, source);
    QFETCH(QString, shown);
    QTranslator translator;
    QVERIFY(translator.load(file, QStringLiteral(":/tr/lang/")));
    QCoreApplication::installTranslator(&translator);
    // tr() asks the translators installed at the moment of the call, so the text is fetched
    // between installing and removing. The lookup also uses the class name as context, hence the
    // call through dB_Stuff.
    const QString text = dB_Stuff::tr(source.toUtf8().constData());
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(text, shown);
}

QTEST_MAIN(tst_dB_Stuff)
#include "tst_dbstuff.moc"

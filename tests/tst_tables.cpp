/*
 * Checks the creation, lookup and filling of tables against real SQLite files in a temporary
 * folder. Before each test, and each of its data rows, init() makes a new users database and opens
 * the connection on it; cleanup() takes both away. CreateTable, TableExists and InsertInto are
 * given no connection and work on the one opened here, so a test that needs another file points
 * this connection at it. CreateTable answers 1 for a table made, 3 for one already there and -1
 * for a failed statement; InsertInto answers 1 for success, 0 for a missing table and -1 for a
 * failure.
 */
#include "storage/dbstuff.h"
#include "storage/tables.h"
#include "support/databases.h"
#include "support/testinit.h"

#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

class tst_Tables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initHarfixTest(); }
    void init();
    void cleanup();

    void templateHasTheFormatOfAnEmptyDatabase();
    void fileMadeFromTheTemplateKeepsInfoBaseBesideItsTables();
    void definitionsAreThoseOfTheFileFormat_data();
    void definitionsAreThoseOfTheFileFormat();
    void tableExistsComparesTheNameExactly_data();
    void tableExistsComparesTheNameExactly();
    void createTableLeavesAnExistingTableAsItWas();
    void createTableReportsAFailedStatement_data();
    void createTableReportsAFailedStatement();
    void insertIntoBindsItsValues();
    void insertIntoMissingTableCreatesNothing();
    void insertIntoReportsAFailedStatement_data();
    void insertIntoReportsAFailedStatement();

private:
    QStringList rows(const QString &statement);

    QTemporaryDir *m_dir = nullptr;
    dB_Stuff *m_db = nullptr;
};

void tst_Tables::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    const QString path = m_dir->filePath(QStringLiteral("Users.dB"));
    QVERIFY(createUsersDatabase(path));
    m_db = new dB_Stuff;
    // The name has to be set before open(), as an open connection does not take up a new one.
    m_db->ConnectDb();
    m_db->DbHandle->setDatabaseName(path);
    QVERIFY(m_db->DbHandle->open());
}

void tst_Tables::cleanup()
{
    // The connection goes before the folder, because destroying the QTemporaryDir removes the
    // database file with it.
    m_db->DisconnectDb();
    delete m_db;
    m_db = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

// Reads from whichever file the connection names at the moment, so it follows a test that switches
// files. A record comes back as one string with its columns joined by a bar, such as 1|version.
QStringList tst_Tables::rows(const QString &statement)
{
    return readRows(m_db->DbHandle->databaseName(), statement);
}

void tst_Tables::templateHasTheFormatOfAnEmptyDatabase()
{
    QFile file(QStringLiteral(":/dB/empty database/std.dB"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Two pages of 1024 bytes make 2048; the header must state the same two numbers.
    QCOMPARE(bytes.size(), 2048);
    // The text has 15 characters and a closing zero byte that belongs to the mark; without the
    // length 16, QByteArray would stop before it.
    QVERIFY(bytes.startsWith(QByteArray("SQLite format 3\0", 16)));
    const auto *header = reinterpret_cast<const uchar *>(bytes.constData());
    QCOMPARE(qFromBigEndian<quint16>(header + 16), quint16(1024)); // page size
    QCOMPARE(qFromBigEndian<quint32>(header + 28), quint32(2)); // pages
    QCOMPARE(qFromBigEndian<quint32>(header + 56), quint32(1)); // text encoding: UTF-8
    QCOMPARE(qFromBigEndian<quint32>(header + 60), quint32(0)); // user version

    // SQLite opens files by path and cannot read a Qt resource, so the template is copied to disk
    // first.
    const QString copy = m_dir->filePath(QStringLiteral("copy.dB"));
    QVERIFY(file.copy(copy));
    m_db->DbHandle->close();
    m_db->DbHandle->setDatabaseName(copy);
    QVERIFY(m_db->DbHandle->open());
    QCOMPARE(rows(QStringLiteral("SELECT type, name FROM sqlite_master")), QStringList({ "table|INFOBase" }));
    QCOMPARE(
        rows(QStringLiteral("SELECT name, type FROM pragma_table_info('INFOBase')")), QStringList({ "Version|TEXT" }));
    QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM INFOBase")), QStringList({ "0" }));
}

void tst_Tables::fileMadeFromTheTemplateKeepsInfoBaseBesideItsTables()
{
    QCOMPARE(rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")),
        QStringList({ "INFOBase", "activitylog", "info", "setting", "user" }));
    QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM INFOBase")), QStringList({ "0" }));
    QCOMPARE(rows(QStringLiteral("SELECT value, parameter FROM info")), QStringList({ "1|version" }));
}

void tst_Tables::definitionsAreThoseOfTheFileFormat_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("statement");
    // Files made from the template, read back from sqlite_master.
    QTest::newRow("new users info") << "Users.dB"
                                    << "info"
                                    << "CREATE TABLE info(value TEXT, parameter TEXT)";
    QTest::newRow("new users activitylog")
        << "Users.dB"
        << "activitylog"
        << "CREATE TABLE activitylog(username varchar(255), entrydate DATE, topic varchar(50), log1 TEXT, log2 TEXT, "
           "log3 TEXT, log4 TEXT, log5 TEXT, log6 TEXT)";
    QTest::newRow("new users setting") << "Users.dB"
                                       << "setting"
                                       << "CREATE TABLE setting(username varchar(255), item varchar(50), "
                                          "setting varchar(50))";
    QTest::newRow("new users user") << "Users.dB"
                                    << "user"
                                    << "CREATE TABLE user(username varchar(50), password varchar(50))";
    QTest::newRow("new settings setting") << "Setting.dB"
                                          << "setting"
                                          << "CREATE TABLE setting(dBpath TEXT)";
    QTest::newRow("new settings info") << "Setting.dB"
                                       << "info"
                                       << "CREATE TABLE info(value TEXT, parameter TEXT)";
    // The definitions of a repaired users table, made on an empty file.
    QTest::newRow("repaired activitylog")
        << ""
        << "activitylog"
        << "CREATE TABLE activitylog(username varchar(255), entrydate DATETIME, topic varchar(50), log1 TEXT, "
           "log2 TEXT, log3 TEXT, log4 TEXT, log5 TEXT, log6 TEXT)";
    QTest::newRow("repaired setting") << ""
                                      << "setting"
                                      << "CREATE TABLE setting(username varchar(255),item varchar(50), "
                                         "setting varchar(50))";
    QTest::newRow("repaired info") << ""
                                   << "info"
                                   << "CREATE TABLE info(value varchar(50),parameter varchar(50))";
    QTest::newRow("repaired user") << ""
                                   << "user"
                                   << "CREATE TABLE user(username varchar(50),password varchar(50))";
}

void tst_Tables::definitionsAreThoseOfTheFileFormat()
{
    QFETCH(QString, file);
    QFETCH(QString, table);
    // The prefix keeps this file apart from the Users.dB that init() has already opened in the
    // same folder: Users.dB becomes new-Users.dB.
    const QString path
        = m_dir->filePath(file.isEmpty() ? QStringLiteral("repaired.dB") : QStringLiteral("new-") + file);
    if (file == QLatin1String("Users.dB")) {
        QVERIFY(createUsersDatabase(path));
    } else if (file == QLatin1String("Setting.dB")) {
        QVERIFY(createSettingsDatabase(path));
    } else {
        // Opening a path with no file starts an empty database, so each definition must be new and
        // give 1, including those the current data row does not look at.
        m_db->DbHandle->close();
        m_db->DbHandle->setDatabaseName(path);
        QVERIFY(m_db->DbHandle->open());
        for (const TableDefinition &repaired : RepairedUsersTables)
            QCOMPARE(CreateTable(QLatin1String(repaired.name), QLatin1String(repaired.columns)), 1);
    }
    // value(0) turns a missing table into an empty string, which fails the comparison instead of
    // reading past the list. SQLite keeps the column list as it was written, so even a space after
    // a comma counts.
    QTEST(readRows(path, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(table)).value(0),
        "statement");
}

void tst_Tables::tableExistsComparesTheNameExactly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::newRow("existing") << "user" << true;
    QTest::newRow("template table") << "INFOBase" << true;
    QTest::newRow("other letter case") << "User" << false;
    QTest::newRow("missing") << "lessons" << false;
    QTest::newRow("empty") << "" << false;
    // Joined into the text of a query, this name would make its condition true for every table;
    // false is expected because no table bears it.
    QTest::newRow("quote") << "user' OR '1'='1" << false;
}

void tst_Tables::tableExistsComparesTheNameExactly()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);
    QCOMPARE(TableExists(name), exists);
}

void tst_Tables::createTableLeavesAnExistingTableAsItWas()
{
    // The differing definition is ignored: the record and both columns of the old table must still
    // be there.
    QCOMPARE(CreateTable(QStringLiteral("user"), QStringLiteral("(other TEXT)")), 3);
    QCOMPARE(rows(QStringLiteral("SELECT username FROM user")), QStringList({ "user1" }));
    QCOMPARE(
        rows(QStringLiteral("SELECT name FROM pragma_table_info('user')")), QStringList({ "username", "password" }));

    QCOMPARE(CreateTable(QStringLiteral("lessons"), QStringLiteral("(value varchar(50),parameter varchar(50))")), 1);
    QVERIFY(TableExists(QStringLiteral("lessons")));
}

void tst_Tables::createTableReportsAFailedStatement_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("definition");
    // SQLite's table names ignore letter case, though the existence test does not.
    QTest::newRow("other letter case of an existing table") << "USER"
                                                            << "(a TEXT)";
    QTest::newRow("broken definition") << "fresh"
                                       << "(a TEXT";
    QTest::newRow("name that is not a plain name") << "x (a TEXT); DROP TABLE user; --"
                                                   << "(b TEXT)";
}

void tst_Tables::createTableReportsAFailedStatement()
{
    QFETCH(QString, name);
    QFETCH(QString, definition);
    // USER gives -1 and not 3: the exact lookup does not find it, so the statement is run and
    // SQLite refuses it.
    QCOMPARE(CreateTable(name, definition), -1);
    QVERIFY(TableExists(QStringLiteral("user")));
    // The four tables of a users database and INFOBase make five, so a failed call has neither
    // added nor dropped one.
    QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")), QStringList({ "5" }));
}

void tst_Tables::insertIntoBindsItsValues()
{
    // Quotes, a closing bracket and a comment mark would break a statement built by joining text;
    // bound as a value, they come back unchanged.
    const QString value = QStringLiteral("x'); DROP TABLE info; --\"%");
    QCOMPARE(InsertInto(QStringLiteral("info"), { "value", "parameter" }, { value, "قيمة" }), 1);
    QCOMPARE(rows(QStringLiteral("SELECT value, parameter FROM info")),
        QStringList({ "1|version", value + QStringLiteral("|قيمة") }));
}

void tst_Tables::insertIntoMissingTableCreatesNothing()
{
    QCOMPARE(InsertInto(QStringLiteral("lessons"), { "value" }, { "1" }), 0);
    QVERIFY(!TableExists(QStringLiteral("lessons")));
    // SQLite itself would accept Info for info; the exact lookup turns it away first, so the count
    // stays at the one version record.
    QCOMPARE(InsertInto(QStringLiteral("Info"), { "value" }, { "1" }), 0);
    QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM info")), QStringList({ "1" }));
}

void tst_Tables::insertIntoReportsAFailedStatement_data()
{
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("unknown column") << QStringList({ "value", "nothing" }) << QStringList({ "1", "2" });
    QTest::newRow("more values than columns") << QStringList({ "value" }) << QStringList({ "1", "2" });
    QTest::newRow("no columns") << QStringList() << QStringList();
    // As part of the statement this text would close the column list, supply its own value 9 and
    // turn the rest into a comment.
    QTest::newRow("column that is not a plain name")
        << QStringList({ "value) VALUES ('9'); --" }) << QStringList({ "1" });
}

void tst_Tables::insertIntoReportsAFailedStatement()
{
    QFETCH(QStringList, columns);
    QFETCH(QStringList, values);
    QCOMPARE(InsertInto(QStringLiteral("info"), columns, values), -1);
    // Only the record of the new database may remain, so no part of a refused insert was stored.
    QCOMPARE(rows(QStringLiteral("SELECT value, parameter FROM info")), QStringList({ "1|version" }));
}

QTEST_MAIN(tst_Tables)
#include "tst_tables.moc"

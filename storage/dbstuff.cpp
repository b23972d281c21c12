/*
 * Reads and writes the settings and users databases over one shared SQLite connection, the default
 * one. Most operations follow one path: openOrWarn connects and checks the file, the statement
 * runs in its own block, closeAndDisconnect removes the connection, and only then are messages
 * shown. The blocks matter because a QSqlQuery still alive would hold the connection while it is
 * being removed. GetQueryModel is the exception and leaves the connection to its caller.
 * m_fileLocked carries a lock error from the open or the write to the message shown afterwards.
 */
#include "storage/dbstuff.h"

#include "storage/globals.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QVariant>

#include <algorithm>

namespace {
constexpr int SettingsModel = 1;
constexpr int UsersModel = 2;

constexpr int Success = 0;
constexpr int Refused = 1;
// Returned by CheckPassword and ChangePassword; DeleteUser answers Refused when the file does not
// open.
constexpr int CannotOpen = 2;

// Returned both when the file cannot be opened and when the parameter is missing, so a caller
// cannot tell either from a stored "0".
constexpr char NoInfoValue[] = "0";

// SQLite's result codes for a file another connection holds locked.
constexpr char SqliteBusy[] = "5";
constexpr char SqliteLocked[] = "6";

bool IsLockError(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String(SqliteBusy) || code == QLatin1String(SqliteLocked);
}

QString defaultConnectionName()
{
    return QLatin1String(QSqlDatabase::defaultConnection);
}
}

// The parent is not passed on, so giving one does not make it the owner of this object.
dB_Stuff::dB_Stuff(QWidget *parent)
    : QWidget(nullptr)
{
    Q_UNUSED(parent)
}

dB_Stuff::~dB_Stuff()
{
    // An object without a handle leaves the connection alone, since another object may be using
    // it.
    if (DbHandle)
        DisconnectDb();
}

// Prepares the handle but opens nothing; openFile picks the file and opens it. The connection is
// shared only if both the flag and Qt's own list know it, otherwise any leftover is removed and a
// new one added.
void dB_Stuff::ConnectDb()
{
    const QString name = defaultConnectionName();
    if (DbConnectionAdded && QSqlDatabase::contains(name)) {
        // Added by another storage object (a list query whose caller has not disconnected yet): share it.
        if (!DbHandle)
            DbHandle = new QSqlDatabase(QSqlDatabase::database(name, false));
        return;
    }
    // The old handle goes first, because Qt warns about removing a connection while a QSqlDatabase
    // still refers to it.
    delete DbHandle;
    DbHandle = nullptr;
    if (QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
    DbHandle = new QSqlDatabase(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name));
    DbConnectionAdded = true;
}

void dB_Stuff::DisconnectDb()
{
    // With the flag down there is no connection of ours to remove, only a handle to drop.
    if (!DbConnectionAdded) {
        delete DbHandle;
        DbHandle = nullptr;
        return;
    }
    QString name = defaultConnectionName();
    if (DbHandle) {
        // The name is taken before the handle is deleted, and the handle is deleted before the
        // removal, for which it would still count as a user.
        name = DbHandle->connectionName();
        DbHandle->close();
        delete DbHandle;
        DbHandle = nullptr;
    }
    QSqlDatabase::removeDatabase(name);
    DbConnectionAdded = false;
}

// Names the file on the connection and opens it. SQLite opens nearly any path lazily, so a file that is not
// a readable database is caught here by reading its schema, before any statement could misread it.
bool dB_Stuff::openFile(const QString &path)
{
    // Cleared at each open, so that a later warning speaks of this operation and not of an earlier
    // one.
    m_fileLocked = false;
    // A shared connection may still be open on the other database, and a new file name takes
    // effect only at the next open().
    if (DbHandle->isOpen())
        DbHandle->close();
    // SQLite would make a new empty file where the database has gone (a removed stick, a deleted file) and the
    // program would carry on with it as if it were the users' database.
    if (!QFileInfo(path).isFile())
        return false;
    DbHandle->setDatabaseName(path);
    if (!DbHandle->open())
        return false;
    bool readable = false;
    {
        // The probe lives in its own block so that it is finished before the handle is closed
        // below. A zero-length file passes, since SQLite takes it for an empty database and the
        // count is 0.
        QSqlQuery probe(*DbHandle);
        readable = probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && probe.next();
        m_fileLocked = !readable && IsLockError(probe.lastError());
    }
    if (!readable)
        DbHandle->close();
    return readable;
}

// On true the connection is open and the caller has to disconnect; on false the user has been told
// and the connection is already gone.
bool dB_Stuff::openOrWarn(const QString &path, const QString &failureText)
{
    ConnectDb();
    if (openFile(path))
        return true;
    // Another program in the middle of writing the file: say so, since the file itself is sound.
    QMessageBox::warning(nullptr, tr("Error"), m_fileLocked ? failureText + QLatin1Char('\n') + LockedNote() : failureText);
    DisconnectDb();
    return false;
}

QString dB_Stuff::LockedNote()
{
    return tr("The file is locked by another program (database is locked), so nothing was changed. Please try "
              "again when that program has finished.");
}

bool dB_Stuff::runWrite(QSqlQuery &statement)
{
    if (statement.exec())
        return true;
    // Only a lock is remembered; other failures reach the caller just as false.
    m_fileLocked = IsLockError(statement.lastError());
    return false;
}

// Called after closeAndDisconnect, so the database is not held open while the message box waits
// for the user.
void dB_Stuff::warnIfWriteLocked()
{
    if (m_fileLocked)
        QMessageBox::warning(nullptr, tr("Error"), LockedNote());
}

void dB_Stuff::closeAndDisconnect()
{
    if (DbHandle)
        DbHandle->close();
    DisconnectDb();
}

// On success the connection stays open and the caller disconnects it. The model has no parent and
// the QPointer does not own it. An unknown type, or a file that does not open, gives an empty
// model.
QPointer<QSqlQueryModel> dB_Stuff::GetQueryModel(int type)
{
    auto *model = new QSqlQueryModel;
    m_queryModel = model;
    if (type != SettingsModel && type != UsersModel)
        return m_queryModel;

    const bool settings = type == SettingsModel;
    const QString fileName = settings ? QStringLiteral("Settings database") : QStringLiteral("Users database");
    if (!openOrWarn(settings ? SettingsDbPath : UsersDbPath, tr("Couldn't open database file  ") + fileName))
        return m_queryModel;

    QSqlQuery query(*DbHandle);
    query.exec(settings ? QStringLiteral("SELECT dBpath FROM setting") : QStringLiteral("SELECT username FROM user"));
    // SQLite does not report the number of rows, so the model loads only a first batch here and a
    // long list would be cut off without the loop that follows.
    model->setQuery(query);
    // Read every row now: the caller reads the model after the connection is gone.
    while (model->canFetchMore())
        model->fetchMore();
    return m_queryModel;
}

// Expects the password already hashed and stores it as given. The quiet flag suppresses only the
// success message; warnings still appear.
void dB_Stuff::CreateUser(const QString &userName, const QString &passwordHash, bool quiet)
{
    if (!openOrWarn(UsersDbPath, tr("Couldn't open users database file.")))
        return;

    // Kept outside the block because the messages come after the disconnect, when the queries are
    // gone.
    bool exists = false;
    bool inserted = false;
    {
        QSqlQuery query(*DbHandle);
        query.prepare(QStringLiteral("SELECT username FROM user WHERE username = ?"));
        query.addBindValue(userName);
        exists = query.exec() && query.next();
        if (!exists) {
            QSqlQuery insert(*DbHandle);
            insert.prepare(QStringLiteral("INSERT INTO user (username, password) VALUES (?, ?)"));
            insert.addBindValue(userName);
            insert.addBindValue(passwordHash);
            inserted = runWrite(insert);
        }
    }
    closeAndDisconnect();
    warnIfWriteLocked();

    if (exists)
        QMessageBox::warning(nullptr, tr("Error"), tr("Username already exists"));
    else if (inserted && !quiet)
        QMessageBox::information(nullptr, tr("Done"), tr("New username has been created"));
}

void dB_Stuff::CreateUserWithMessage(const QString &userName, const QString &passwordHash)
{
    CreateUser(userName, passwordHash, false);
}

// An unknown user and a wrong password give the same answer. The hashes are compared as exact
// text, so they must come from HashText, which writes lower-case hex.
int dB_Stuff::CheckPassword(const QString &userName, const QString &passwordHash)
{
    if (!openOrWarn(UsersDbPath, tr("Couldn't open users database file.")))
        return CannotOpen;

    bool equal = false;
    {
        QSqlQuery query(*DbHandle);
        query.prepare(QStringLiteral("SELECT password FROM user WHERE username = ?"));
        query.addBindValue(userName);
        equal = query.exec() && query.next() && query.value(0).toString() == passwordHash;
    }
    closeAndDisconnect();
    return equal ? Success : Refused;
}

int dB_Stuff::ChangePassword(const QString &userName, const QString &oldPasswordHash,
                             const QString &newPasswordHash)
{
    if (!openOrWarn(UsersDbPath, tr("Couldn't open users database file.")))
        return CannotOpen;

    {
        QSqlQuery query(*DbHandle);
        // The old hash is part of the condition, so a wrong old password matches no row and
        // changes nothing, without an SQL error.
        query.prepare(QStringLiteral("UPDATE user SET password = ? WHERE username = ? AND password = ?"));
        query.addBindValue(newPasswordHash);
        query.addBindValue(userName);
        query.addBindValue(oldPasswordHash);
        runWrite(query);
    }
    closeAndDisconnect();
    // Has to be read before CheckPassword, which opens the file again and thereby clears the flag.
    if (m_fileLocked) {
        warnIfWriteLocked();
        return Refused;
    }
    // The result rests on what is stored afterwards, not on whether the update matched a row.
    return CheckPassword(userName, newPasswordHash) == Success ? Success : Refused;
}

QString dB_Stuff::GetInfoValue(const QString &parameterName, const QString &dbFilePath)
{
    if (!openOrWarn(dbFilePath, tr("Couldn't open the database file.")))
        return QLatin1String(NoInfoValue);

    bool found = false;
    QString value;
    {
        QSqlQuery query(*DbHandle);
        query.prepare(QStringLiteral("SELECT value FROM info WHERE parameter = ?"));
        query.addBindValue(parameterName);
        found = query.exec() && query.next();
        if (found)
            value = query.value(0).toString();
    }
    closeAndDisconnect();

    // A failed query, for instance in a file without an info table, counts as not found just like
    // a missing row.
    if (!found) {
        QMessageBox::warning(nullptr, tr("Error"), tr("database file version does not match"));
        return QLatin1String(NoInfoValue);
    }
    return value;
}

// Adds a row at each call, without looking for the same path first. The file comes from the
// argument, not from SettingsDbPath.
void dB_Stuff::AddDbPath(const QString &locationPath, const QString &settingsDbFilePath)
{
    if (!openOrWarn(settingsDbFilePath, tr("Couldn't open the database file.")))
        return;

    {
        QSqlQuery query(*DbHandle);
        query.prepare(QStringLiteral("INSERT INTO setting (dBpath) VALUES (?)"));
        query.addBindValue(locationPath);
        runWrite(query);
    }
    closeAndDisconnect();
    warnIfWriteLocked();
}

void dB_Stuff::AddActivityLog(const QString &topic, const QString &log1, const QString &log2, const QString &log3,
                              const QString &log4, const QString &log5, const QString &log6)
{
    if (!openOrWarn(UsersDbPath, tr("Couldn't open users database file.")))
        return;

    {
        QSqlQuery query(*DbHandle);
        query.prepare(QStringLiteral("INSERT INTO activitylog (username, entrydate, topic, log1, log2, log3, log4, "
                                     "log5, log6) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // The log holds the hash of the user name, so finding a user's entries means hashing the
        // name the same way.
        query.addBindValue(HashText(CurrentUserName));
        query.addBindValue(QDateTime::currentDateTime().toString(Qt::TextDate));
        // The order must follow the column list: these seven values come after the user name and
        // date and fill the nine placeholders.
        for (const QString *value : {&topic, &log1, &log2, &log3, &log4, &log5, &log6})
            query.addBindValue(*value);
        runWrite(query);
    }
    closeAndDisconnect();
    warnIfWriteLocked();
}

// Takes the password as plain text and hashes it itself, unlike CheckPassword and ChangePassword.
int dB_Stuff::DeleteUser(const QString &userName, const QString &password)
{
    if (!openOrWarn(UsersDbPath, tr("Couldn't open users database file.")))
        return Refused;

    // The query ends with each call, so none is left over when the connection is removed.
    const auto countUsers = [this] {
        QSqlQuery query(*DbHandle);
        return query.exec(QStringLiteral("SELECT count(*) FROM user")) && query.next() ? query.value(0).toInt() : 0;
    };
    // A DELETE that matches no row is not an error, so the counts decide: 3 then 2 means removed,
    // 3 then 3 means a false password.
    const int before = countUsers();
    {
        QSqlQuery query(*DbHandle);
        query.prepare(QStringLiteral("DELETE FROM user WHERE username = ? AND password = ?"));
        query.addBindValue(userName);
        query.addBindValue(HashText(password));
        runWrite(query);
    }
    const int after = countUsers();
    closeAndDisconnect();
    // A refused write is no wrong password.
    if (m_fileLocked) {
        warnIfWriteLocked();
        return Refused;
    }

    if (after < before) {
        QMessageBox::information(nullptr, tr("Suceed"), tr("Username removed successfully"));
        return Success;
    }
    QMessageBox::warning(nullptr, tr("Error"), tr("False password"));
    return Refused;
}

// Gives the MD5 digest as 32 hex characters. Stored passwords and log names depend on it, so
// another algorithm or encoding would no longer match existing rows.
QString dB_Stuff::HashText(const QString &text)
{
    // Latin-1 keeps the digests of existing databases; anything else would turn into '?' there, making all
    // non-Latin texts of one length hash alike, so such text is hashed in its UTF-8 form.
    const bool latin1 = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xff; });
    // The choice holds for the whole text: "é" alone is hashed as the single byte E9, but next to
    // an Arabic letter as the two bytes C3 A9.
    const QByteArray bytes = latin1 ? text.toLatin1() : text.toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

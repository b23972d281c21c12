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
#include <QVector>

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

// SQLite's primary result codes that name a cause the user can act on; extended codes carry them in the low byte.
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteReadOnly = 8;
constexpr int SqliteIoError = 10;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteFull = 13;
constexpr int SqliteCannotOpen = 14;
constexpr int SqliteNotADatabase = 26;
constexpr int PrimaryCodeMask = 0xff;

// Controls, format characters (direction marks, zero-width spaces, the soft hyphen, the byte-order mark, tags) and
// line or paragraph separators: each hides in a name or reorders it, so "user1" could be made to look like
// another name. The zero-width non-joiner and joiner stay: Arabic and Persian names need them.
constexpr uint ZeroWidthNonJoiner = 0x200c;
constexpr uint ZeroWidthJoiner = 0x200d;

bool HoldsHiddenCharacter(const QString &name)
{
    const QVector<uint> characters = name.toUcs4();
    return std::any_of(characters.cbegin(), characters.cend(), [](uint c) {
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        case QChar::Other_Format:
            return c != ZeroWidthNonJoiner && c != ZeroWidthJoiner;
        default:
            return false;
        }
    });
}

QString defaultConnectionName()
{
    return QLatin1String(QSqlDatabase::defaultConnection);
}
} // namespace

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
    m_fault = Fault::None;
    m_faultDetail.clear();
    m_path = path;
    if (DbHandle->isOpen())
        DbHandle->close();
    // SQLite would make a new empty file where the database has gone (a removed stick, a deleted file) and the
    // program would carry on with it as if it were the users' database.
    if (!QFileInfo(path).isFile()) {
        m_fault = Fault::CannotOpen;
        return false;
    }
    DbHandle->setDatabaseName(path);
    if (!DbHandle->open()) {
        noteFault(DbHandle->lastError());
        return false;
    }
    bool readable = false;
    {
        QSqlQuery probe(*DbHandle);
        probe.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        readable = firstRow(probe);
    }
    if (!readable)
        DbHandle->close();
    return readable;
}

bool dB_Stuff::openOrWarn(const QString &path, const QString &failureText)
{
    ConnectDb();
    if (openFile(path))
        return true;
    warnWithCause(failureText);
    DisconnectDb();
    return false;
}

bool dB_Stuff::runStatement(QSqlQuery &statement)
{
    // SQLite reads the schema while preparing: a damaged file already fails there, and exec() would only add
    // "No query".
    if (statement.lastError().isValid()) {
        noteFault(statement.lastError());
        return false;
    }
    if (statement.exec())
        return true;
    noteFault(statement.lastError());
    return false;
}

bool dB_Stuff::firstRow(QSqlQuery &query)
{
    if (!runStatement(query))
        return false;
    if (query.next())
        return true;
    // A query that ran but broke on a damaged page while stepping.
    if (query.lastError().isValid())
        noteFault(query.lastError());
    return false;
}

void dB_Stuff::noteFault(const QSqlError &error)
{
    m_faultDetail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    switch (error.nativeErrorCode().toInt() & PrimaryCodeMask) {
    case SqliteBusy:
    case SqliteLocked:
        m_fault = Fault::Locked;
        break;
    case SqliteFull:
        m_fault = Fault::Full;
        break;
    case SqliteReadOnly:
        m_fault = Fault::ReadOnly;
        break;
    case SqliteIoError:
        m_fault = Fault::IoError;
        break;
    case SqliteCorrupt:
    case SqliteNotADatabase:
        m_fault = Fault::Damaged;
        break;
    case SqliteCannotOpen:
        // SQLite cannot make its journal beside a file whose folder is read-only, and says only "unable to open".
        m_fault = QFileInfo(QFileInfo(m_path).absolutePath()).isWritable() ? Fault::CannotOpen : Fault::ReadOnly;
        break;
    default:
        m_fault = Fault::Other;
        break;
    }
}

QString dB_Stuff::FaultNote() const
{
    switch (m_fault) {
    case Fault::None:
        return QString();
    case Fault::Locked:
        return tr("The file is locked by another program (database is locked), so nothing was changed. Please try "
                  "again when that program has finished.");
    case Fault::Full:
        return tr("The disk or the database is full (database or disk is full), so nothing was changed. Please make "
                  "room on the disk and try again.");
    case Fault::ReadOnly:
        return tr("The file or its folder is read-only (attempt to write a readonly database), so nothing was "
                  "changed. Please make both writable and try again.");
    case Fault::IoError:
        return tr("The disk could not read or write the file (disk I/O error), so nothing was changed. Please check "
                  "the disk and try again.");
    case Fault::Damaged:
        return tr("The file is damaged (database disk image is malformed, or file is not a database), so nothing was "
                  "changed. Please put back a sound copy of it.");
    case Fault::CannotOpen:
        return tr("The file or its folder cannot be opened (unable to open database file), so nothing was changed. "
                  "Please check that both are there and may be used.");
    case Fault::Other:
        break;
    }
    return tr("The database refused the statement (%1), so nothing was changed.").arg(m_faultDetail);
}

void dB_Stuff::warnWithCause(const QString &text) const
{
    const QString note = FaultNote();
    QMessageBox::warning(nullptr, tr("Error"), note.isEmpty() ? text : text + QLatin1Char('\n') + note);
}

void dB_Stuff::closeAndDisconnect()
{
    if (DbHandle)
        DbHandle->close();
    DisconnectDb();
}

QPointer<QSqlQueryModel> dB_Stuff::GetQueryModel(int type)
{
    auto *model = new QSqlQueryModel;
    m_queryModel = model;
    if (type != SettingsModel && type != UsersModel)
        return m_queryModel;

    const bool settings = type == SettingsModel;
    const QString fileName = settings ? QStringLiteral("Settings database") : QStringLiteral("Users database");
    const QString failure = tr("Couldn't open database file  ") + fileName;
    if (!openOrWarn(settings ? SettingsDbPath : UsersDbPath, failure))
        return m_queryModel;

    QSqlQuery query(*DbHandle);
    query.prepare(
        settings ? QStringLiteral("SELECT dBpath FROM setting") : QStringLiteral("SELECT username FROM user"));
    if (!runStatement(query) && m_fault != Fault::Other) {
        // A damaged or unreadable file: said at once, and closed, so that nobody repairs tables in it. A missing
        // table (a plain statement error) is left to the caller's repair.
        warnWithCause(failure);
        closeAndDisconnect();
        return m_queryModel;
    }
    model->setQuery(query);
    // Read every row now: the caller reads the model after the connection is gone.
    while (model->canFetchMore())
        model->fetchMore();
    return m_queryModel;
}

bool dB_Stuff::CreateUser(const QString &userName, const QString &passwordHash, bool quiet)
{
    if (HoldsHiddenCharacter(userName)) {
        QMessageBox::warning(nullptr, tr("Error"),
            tr("A user name may not hold control characters (such as a line break or a tab) or "
               "hidden text-direction marks. Please type the name again without them."));
        return false;
    }
    if (!openOrWarn(UsersDbPath, tr("Couldn't open users database file.")))
        return false;

    bool exists = false;
    bool inserted = false;
    {
        QSqlQuery query(*DbHandle);
        query.prepare(QStringLiteral("SELECT username FROM user WHERE username = ?"));
        query.addBindValue(userName);
        exists = firstRow(query);
        if (!exists && m_fault == Fault::None) {
            QSqlQuery insert(*DbHandle);
            insert.prepare(QStringLiteral("INSERT INTO user (username, password) VALUES (?, ?)"));
            insert.addBindValue(userName);
            insert.addBindValue(passwordHash);
            inserted = runStatement(insert);
        }
    }
    closeAndDisconnect();

    if (m_fault != Fault::None)
        warnWithCause(tr("The new user was not created."));
    else if (exists)
        QMessageBox::warning(nullptr, tr("Error"), tr("Username already exists"));
    else if (!quiet)
        QMessageBox::information(nullptr, tr("Done"), tr("New username has been created"));
    return inserted;
}

bool dB_Stuff::CreateUserWithMessage(const QString &userName, const QString &passwordHash)
{
    return CreateUser(userName, passwordHash, false);
}

int dB_Stuff::CheckPassword(const QString &userName, const QString &passwordHash)
{
    const QString failure = tr("Couldn't open users database file.");
    if (!openOrWarn(UsersDbPath, failure))
        return CannotOpen;

    bool equal = false;
    {
        QSqlQuery query(*DbHandle);
        query.prepare(QStringLiteral("SELECT password FROM user WHERE username = ?"));
        query.addBindValue(userName);
        equal = firstRow(query) && query.value(0).toString() == passwordHash;
    }
    closeAndDisconnect();
    // Only a query that ran and found no matching row is a wrong password.
    if (m_fault != Fault::None) {
        warnWithCause(failure);
        return CannotOpen;
    }
    return equal ? Success : Refused;
}

int dB_Stuff::ChangePassword(const QString &userName, const QString &oldPasswordHash, const QString &newPasswordHash)
{
    if (!openOrWarn(UsersDbPath, tr("Couldn't open users database file.")))
        return CannotOpen;

    {
        QSqlQuery query(*DbHandle);
        query.prepare(QStringLiteral("UPDATE user SET password = ? WHERE username = ? AND password = ?"));
        query.addBindValue(newPasswordHash);
        query.addBindValue(userName);
        query.addBindValue(oldPasswordHash);
        runStatement(query);
    }
    closeAndDisconnect();
    if (m_fault != Fault::None) {
        warnWithCause(tr("The password was not changed."));
        return Refused;
    }
    // The result rests on what is stored afterwards, not on whether the update matched a row.
    return CheckPassword(userName, newPasswordHash) == Success ? Success : Refused;
}

QString dB_Stuff::GetInfoValue(const QString &parameterName, const QString &dbFilePath)
{
    const QString failure = tr("Couldn't open the database file.");
    if (!openOrWarn(dbFilePath, failure))
        return QLatin1String(NoInfoValue);

    bool found = false;
    QString value;
    {
        QSqlQuery query(*DbHandle);
        query.prepare(QStringLiteral("SELECT value FROM info WHERE parameter = ?"));
        query.addBindValue(parameterName);
        found = firstRow(query);
        if (found)
            value = query.value(0).toString();
    }
    closeAndDisconnect();

    // A missing table reads as a missing row; a file that cannot be read is named for what it is.
    if (m_fault != Fault::None && m_fault != Fault::Other) {
        warnWithCause(failure);
        return QLatin1String(NoInfoValue);
    }
    if (!found) {
        QMessageBox::warning(nullptr, tr("Error"), tr("database file version does not match"));
        return QLatin1String(NoInfoValue);
    }
    return value;
}

bool dB_Stuff::AddDbPath(const QString &locationPath, const QString &settingsDbFilePath)
{
    if (!openOrWarn(settingsDbFilePath, tr("Couldn't open the database file.")))
        return false;

    bool stored = false;
    {
        QSqlQuery query(*DbHandle);
        query.prepare(QStringLiteral("INSERT INTO setting (dBpath) VALUES (?)"));
        query.addBindValue(locationPath);
        stored = runStatement(query);
    }
    closeAndDisconnect();
    if (!stored)
        warnWithCause(tr("The location was not remembered for the next start."));
    return stored;
}

bool dB_Stuff::AddActivityLog(const QString &topic, const QString &log1, const QString &log2, const QString &log3,
    const QString &log4, const QString &log5, const QString &log6)
{
    if (!openOrWarn(UsersDbPath, tr("Couldn't open users database file.")))
        return false;

    bool stored = false;
    {
        QSqlQuery query(*DbHandle);
        query.prepare(QStringLiteral("INSERT INTO activitylog (username, entrydate, topic, log1, log2, log3, log4, "
                                     "log5, log6) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        query.addBindValue(HashText(CurrentUserName));
        query.addBindValue(QDateTime::currentDateTime().toString(Qt::TextDate));
        for (const QString *value : { &topic, &log1, &log2, &log3, &log4, &log5, &log6 })
            query.addBindValue(*value);
        stored = runStatement(query);
    }
    closeAndDisconnect();
    if (!stored)
        warnWithCause(tr("This activity was not saved in the activity log."));
    return stored;
}

int dB_Stuff::DeleteUser(const QString &userName, const QString &password)
{
    if (!openOrWarn(UsersDbPath, tr("Couldn't open users database file.")))
        return Refused;

    const auto countUsers = [this] {
        QSqlQuery query(*DbHandle);
        query.prepare(QStringLiteral("SELECT count(*) FROM user"));
        return firstRow(query) ? query.value(0).toInt() : 0;
    };
    const int before = countUsers();
    int after = before;
    if (m_fault == Fault::None) {
        QSqlQuery query(*DbHandle);
        query.prepare(QStringLiteral("DELETE FROM user WHERE username = ? AND password = ?"));
        query.addBindValue(userName);
        query.addBindValue(HashText(password));
        if (runStatement(query))
            after = countUsers();
    }
    closeAndDisconnect();
    // A refused delete is no wrong password.
    if (m_fault != Fault::None) {
        warnWithCause(tr("The user was not removed."));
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

/*
 * Makes database files for tests from the template resource and reads them back. Creation opens
 * the storage class's connection on the new copy, adds the tables and disconnects again, whereas
 * reading goes through a separately named connection. The account is added afterwards, with the
 * global UsersDbPath pointed at the new file for that call only.
 */
#include "support/databases.h"

#include "harfixconfig.h"
#include "storage/dbstuff.h"
#include "storage/globals.h"
#include "storage/tables.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QVariant>

namespace {
constexpr char TemplatePath[] = ":/dB/empty database/std.dB";

bool copyTemplate(const QString &path)
{
    // QFile::copy does not overwrite, so a file already at path makes this fail.
    if (!QFile::copy(QLatin1String(TemplatePath), path))
        return false;
    // A file copied out of Qt resources is read-only; without write permission the tables could
    // not be created.
    return QFile::setPermissions(path,
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
            | QFile::WriteOther);
}

bool withOpenFile(const QString &path, bool (*createTables)())
{
    if (!copyTemplate(path))
        return false;
    dB_Stuff db;
    db.ConnectDb();
    db.DbHandle->setDatabaseName(path);
    // The result is kept in a variable so that the disconnect below also runs after a failure.
    const bool made = db.DbHandle->open() && createTables();
    db.DisconnectDb();
    return made;
}
} // namespace

bool createUsersDatabase(const QString &path)
{
    const bool made = withOpenFile(path, CreateUsersTables);
    if (!made)
        return false;
    // CreateUser takes no path, so the global is switched around the call and then put back.
    const QString previous = UsersDbPath;
    UsersDbPath = path;
    dB_Stuff db;
    db.CreateUser(QStringLiteral("user1"), dB_Stuff::HashText(QStringLiteral(HARFIX_DEFAULT_PASSWORD)), true);
    UsersDbPath = previous;
    return true;
}

bool createSettingsDatabase(const QString &path)
{
    return withOpenFile(path, CreateSettingsTables);
}

QStringList readRows(const QString &path, const QString &statement)
{
    const QString name = QStringLiteral("harfix-test-reader");
    QStringList result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        if (!query.exec(statement))
            result << QStringLiteral("failed: ") + query.lastError().text();
        while (query.next()) {
            QStringList fields;
            for (int i = 0; i < query.record().count(); ++i)
                fields << query.value(i).toString();
            // The version row of info, for example, comes out as "1|version".
            result << fields.join(QLatin1Char('|'));
        }
    }
    // This must come after the block above has destroyed the query and the handle, or Qt warns
    // that the connection is still in use.
    QSqlDatabase::removeDatabase(name);
    return result;
}

QString dataFolder()
{
    return QStandardPaths::standardLocations(QStandardPaths::AppDataLocation).value(0)
        + QStringLiteral("/Marlocq/Harfix");
}

QString localUsers()
{
    return dataFolder() + QStringLiteral("/Users.dB");
}

QString localSettings()
{
    return dataFolder() + QStringLiteral("/Setting.dB");
}

QString tables(const QString &path)
{
    return readRows(path, QStringLiteral("select name from sqlite_master where type = 'table' order by name"))
        .join(QLatin1Char(','));
}

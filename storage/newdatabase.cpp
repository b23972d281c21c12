#include "storage/newdatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QVariant>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {
const QString ProbeConnection = QStringLiteral("harfix-blank-file-probe");
const QString TemplateTable = QStringLiteral("INFOBase");

// The SQLite connection under Qt's driver; null when the driver is not SQLite's.
sqlite3 *nativeHandle(const QSqlDatabase &connection)
{
    const QVariant handle = connection.driver() ? connection.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

QString singleValue(const QString &statement, const QString &bound = QString())
{
    QSqlQuery query(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
    query.prepare(statement);
    if (!bound.isNull())
        query.addBindValue(bound);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

CreationFault faultOfError(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return CreationFault::Full;
    case EROFS:
        return CreationFault::ReadOnly;
    case EACCES:
    case EPERM:
        return CreationFault::Permission;
    case EIO:
        return CreationFault::IoError;
    case ENOENT:
    case ENOTDIR:
        return CreationFault::CannotOpen;
    default:
        return CreationFault::Other;
    }
}

// Why nothing could be written in the folder. The error of the failed call says it where it can; a folder that
// is missing is judged by the nearest folder above it that exists (the data folder could not be made in it), and
// an error that says nothing of use by what the folder shows now.
CreationResult diagnose(const QString &folder, int error, qint64 needed)
{
    CreationResult result { faultOfError(error), error ? QString::fromLocal8Bit(std::strerror(error)) : QString() };
    if (result.fault != CreationFault::CannotOpen && result.fault != CreationFault::Other)
        return result;
    QFileInfo existing(folder);
    while (!existing.exists() && !existing.isRoot())
        existing.setFile(existing.absolutePath());
    if (!existing.isDir()) {
        result.fault = CreationFault::CannotOpen;
        return result;
    }
    if (access(QFile::encodeName(existing.absoluteFilePath()).constData(), W_OK | X_OK) != 0) {
        result.fault = errno == EROFS ? CreationFault::ReadOnly : CreationFault::Permission;
        return result;
    }
    if (existing.absoluteFilePath() != QFileInfo(folder).absoluteFilePath())
        result.fault = CreationFault::CannotOpen;
    else if (QStorageInfo(folder).bytesAvailable() < needed)
        result.fault = CreationFault::Full;
    return result;
}
} // namespace

bool LoadDatabaseImage(const QSqlDatabase &connection, const QByteArray &bytes)
{
    sqlite3 *handle = nativeHandle(connection);
    if (!handle || bytes.isEmpty())
        return false;
    auto *buffer = static_cast<unsigned char *>(sqlite3_malloc64(sqlite3_uint64(bytes.size())));
    if (!buffer)
        return false;
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    // SQLite owns the buffer from here on, also when it refuses it, and lets it grow with the tables.
    return sqlite3_deserialize(handle, "main", buffer, bytes.size(), bytes.size(),
               SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE)
        == SQLITE_OK;
}

QByteArray DatabaseImage(const QSqlDatabase &connection)
{
    sqlite3 *handle = nativeHandle(connection);
    if (!handle)
        return QByteArray();
    sqlite3_int64 size = 0;
    unsigned char *image = sqlite3_serialize(handle, "main", &size, 0);
    if (!image)
        return QByteArray();
    const QByteArray bytes(reinterpret_cast<const char *>(image), int(size));
    sqlite3_free(image);
    return bytes;
}

bool IsWholeNewDatabase(const QString &account)
{
    if (singleValue(QStringLiteral("PRAGMA integrity_check")) != QLatin1String("ok"))
        return false;
    if (singleValue(QStringLiteral("SELECT count(*) FROM info WHERE value = '1' AND parameter = 'version'"))
        != QLatin1String("1"))
        return false;
    return account.isEmpty()
        || singleValue(QStringLiteral("SELECT count(*) FROM user WHERE username = ?"), account) == QLatin1String("1");
}

CreationResult WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return diagnose(folder, errno, bytes.size());
    // The users database holds password hashes: only its owner may read or replace them.
    file.setPermissions(OwnerOnly);
    errno = 0;
    // QSaveFile syncs on commit but does not look at the result, so a disk that fails to write the bytes out
    // would leave a broken file in place: the sync is made and checked here first.
    if (file.write(bytes) != bytes.size() || !file.flush() || fdatasync(file.handle()) != 0) {
        const int error = errno;
        // Discarded when the object goes; a file without a name is gone with it.
        file.cancelWriting();
        return diagnose(folder, error, bytes.size());
    }
    errno = 0;
    if (!file.commit())
        return diagnose(folder, errno, bytes.size());
    QFile::setPermissions(path, OwnerOnly);
    return CreationResult();
}

bool HoldsNoTables(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    bool blank = false;
    {
        QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ProbeConnection);
        probe.setDatabaseName(path);
        probe.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (probe.open()) {
            // -1 when the count cannot be read.
            const auto count = [&probe](const QString &statement) {
                QSqlQuery query(probe);
                query.prepare(statement);
                if (statement.contains(QLatin1Char('?')))
                    query.addBindValue(TemplateTable);
                return query.exec() && query.next() ? query.value(0).toInt() : -1;
            };
            const int others
                = count(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE NOT (type = 'table' AND name = ?)"));
            const int templates
                = count(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"));
            // The template's own table may stay, as long as nothing was put in it.
            blank = others == 0
                && (templates == 0 || (templates == 1 && count(QStringLiteral("SELECT count(*) FROM INFOBase")) == 0));
            probe.close();
        }
    }
    QSqlDatabase::removeDatabase(ProbeConnection);
    return blank;
}

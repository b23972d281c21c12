#pragma once

#include <QByteArray>
#include <QString>

class QSqlDatabase;

// Making a database file whole or not at all. The file is built and checked in memory on an open SQLite
// connection (":memory:"), and its bytes are then written beside the final place as a file without a name that
// is put in place in one step once every byte is on the disk. A failure, or a process killed on the way, leaves
// no file behind, in the data folder or in the temporary folder.

// Why a file could not be made.
enum class CreationFault {
    None,
    Permission, // the folder, or the one that should hold it, may not be written
    Full, // no room on the disk
    ReadOnly, // a read-only file system
    CannotOpen, // the folder is missing and cannot be made (a file may stand in its place)
    IoError, // the disk failed to write
    Other, // anything else: the detail holds the system's or SQLite's own words
};

struct CreationResult
{
    CreationFault fault = CreationFault::None;
    QString detail;
};

// Puts the bytes of a database file (the template) into the open in-memory connection; false when SQLite refuses
// them.
bool LoadDatabaseImage(const QSqlDatabase &connection, const QByteArray &bytes);
// The whole file image of the open connection's database; empty when SQLite cannot give it.
QByteArray DatabaseImage(const QSqlDatabase &connection);

// True when the open default connection holds a sound database with the version row in table "info" and, when
// account is not empty, that account in table "user".
bool IsWholeNewDatabase(const QString &account);

// Writes the bytes as the file at path, for its owner only, replacing what is there. Nothing is put in place
// unless every write, the flush and the sync to the disk succeeded; otherwise the unfinished file is discarded.
CreationResult WriteWholeFile(const QString &path, const QByteArray &bytes);

// True when the file holds nothing to lose, as an earlier version or a crash can leave it: 0 bytes, or a
// readable database with no table but an empty "INFOBase". A file that cannot be read is not such a file.
bool HoldsNoTables(const QString &path);

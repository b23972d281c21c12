#pragma once

#include <QString>
#include <QStringList>

// Table helpers on the default SQLite connection, which the caller has pointed at a file and opened.
// Table names, column names and definitions are the program's own fixed texts; values are always bound.

// True when sqlite_master lists a table of exactly this name (letter case counts).
bool TableExists(const QString &tableName);
// 3 the table already existed (left as it was); 1 created; -1 the statement failed.
int CreateTable(const QString &tableName, const QString &columnDefinition);
// 0 no such table; 1 one row inserted; -1 the statement failed (or the lists do not match).
int InsertInto(const QString &tableName, const QStringList &columns, const QStringList &values);

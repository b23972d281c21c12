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

// A table of the program's database files: its name and the column definition it is created with.
struct TableDefinition
{
    const char *name;
    const char *columns;
};

// The tables of a Users.dB made from the template, in the order they are created.
extern const TableDefinition UsersTables[4];
// The definitions with which a table missing from a users database is created again (empty), in that order.
extern const TableDefinition RepairedUsersTables[4];
// The tables of a Setting.dB made from the template, in the order they are created.
extern const TableDefinition SettingsTables[2];

// Create the tables of a file just made from the template, on the default connection opened on it; the version
// row (value "1", parameter "version") goes into "info" right after that table. False at the first table that is
// not created new or a version row that is not stored; the rest is then not tried.
bool CreateUsersTables();
bool CreateSettingsTables();

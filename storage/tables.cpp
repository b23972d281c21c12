/*
 * Creates tables and inserts rows over the default SQLite connection, pasting checked names into
 * the statement text and binding the values. Setting up a new file walks a fixed array of
 * definitions, and both CreateTable and InsertInto look the table up in sqlite_master before they
 * act. Nothing here opens the connection, so it must already be open on the intended file.
 */
#include "storage/tables.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {
constexpr int TableAlreadyExists = 3;
constexpr int TableCreated = 1;
constexpr int NoSuchTable = 0;
constexpr int RowInserted = 1;
constexpr int StatementFailed = -1;
const char *const InfoTable = "info";

QSqlDatabase defaultConnection()
{
    // The false keeps Qt from opening a closed connection as a side effect of this lookup.
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
}

// Names are pasted into the statement text, so only plain identifiers are let through.
bool isPlainIdentifier(const QString &name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(name).hasMatch();
}

template <int Count> bool createTablesOfNewFile(const TableDefinition (&tables)[Count])
{
    for (const TableDefinition &table : tables) {
        // An existing table gives 3, which also ends the run, so a file that is already set up
        // gets no second version row.
        if (CreateTable(QLatin1String(table.name), QLatin1String(table.columns)) != TableCreated)
            return false;
        // InsertInto returns 0 without its table, so the row has to follow the creation of info.
        // The match is by name because info is first in UsersTables but second in SettingsTables.
        if (qstrcmp(table.name, InfoTable) == 0
            && InsertInto(QLatin1String(InfoTable), { QStringLiteral("value"), QStringLiteral("parameter") },
                   { QStringLiteral("1"), QStringLiteral("version") })
                != RowInserted)
            return false;
    }
    return true;
}
} // namespace

// The two definitions of a users table differ in blanks and, for info and activitylog, in declared types.
const TableDefinition UsersTables[4] = {
    { "info", "(value TEXT, parameter TEXT)" },
    { "activitylog",
        "(username varchar(255), entrydate DATE, topic varchar(50), log1 TEXT, log2 TEXT, log3 TEXT, "
        "log4 TEXT, log5 TEXT, log6 TEXT)" },
    { "setting", "(username varchar(255), item varchar(50), setting varchar(50))" },
    { "user", "(username varchar(50), password varchar(50))" },
};

const TableDefinition RepairedUsersTables[4] = {
    { "activitylog",
        "(username varchar(255), entrydate DATETIME, topic varchar(50), log1 TEXT, log2 TEXT, "
        "log3 TEXT, log4 TEXT, log5 TEXT, log6 TEXT)" },
    { "setting", "(username varchar(255),item varchar(50), setting varchar(50))" },
    { "info", "(value varchar(50),parameter varchar(50))" },
    { "user", "(username varchar(50),password varchar(50))" },
};

const TableDefinition SettingsTables[2] = {
    { "setting", "(dBpath TEXT)" },
    { "info", "(value TEXT, parameter TEXT)" },
};

bool TableExists(const QString &tableName)
{
    QSqlQuery query(defaultConnection());
    query.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?"));
    query.addBindValue(tableName);
    return query.exec() && query.next();
}

int CreateTable(const QString &tableName, const QString &columnDefinition)
{
    // The lookup is case-sensitive while SQLite's own table names are not: with info present,
    // "Info" is not found here, the create statement then fails and the result is -1 instead of 3.
    if (TableExists(tableName))
        return TableAlreadyExists;
    if (!isPlainIdentifier(tableName))
        return StatementFailed;
    QSqlQuery query(defaultConnection());
    return query.exec(QStringLiteral("create table ") + tableName + columnDefinition) ? TableCreated : StatementFailed;
}

int InsertInto(const QString &tableName, const QStringList &columns, const QStringList &values)
{
    if (!TableExists(tableName))
        return NoSuchTable;
    // Two empty lists have equal sizes, so emptiness needs its own test.
    if (!isPlainIdentifier(tableName) || columns.isEmpty() || columns.size() != values.size())
        return StatementFailed;
    for (const QString &column : columns) {
        if (!isPlainIdentifier(column))
            return StatementFailed;
    }

    // For the version row the text becomes "insert into info (value, parameter) values (?, ?)".
    QStringList placeholders;
    for (int i = 0; i < values.size(); ++i)
        placeholders << QStringLiteral("?");
    QSqlQuery query(defaultConnection());
    query.prepare(QStringLiteral("insert into %1 (%2) values (%3)")
                      .arg(tableName, columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))));
    // Values are bound by position, so their order must be that of the columns.
    for (const QString &value : values)
        query.addBindValue(value);
    return query.exec() ? RowInserted : StatementFailed;
}

bool CreateUsersTables()
{
    return createTablesOfNewFile(UsersTables);
}

bool CreateSettingsTables()
{
    return createTablesOfNewFile(SettingsTables);
}

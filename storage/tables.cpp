/*
 * Looks up, creates and fills tables through Qt's default SQL connection. CreateTable and
 * InsertInto ask TableExists first, so a table that is already there, or is missing, gets its own
 * return code instead of a failed statement.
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

QSqlDatabase defaultConnection()
{
    // With false, Qt hands back the connection as it stands and does not open it; opening stays
    // the caller's job.
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
}

// Names are pasted into the statement text, so only plain identifiers are let through.
bool isPlainIdentifier(const QString &name)
{
    // For example, log1 passes, while 1log and an empty name do not.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(name).hasMatch();
}
}

bool TableExists(const QString &tableName)
{
    QSqlQuery query(defaultConnection());
    query.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?"));
    query.addBindValue(tableName);
    return query.exec() && query.next();
}

int CreateTable(const QString &tableName, const QString &columnDefinition)
{
    if (TableExists(tableName))
        return TableAlreadyExists;
    // Only the table name is checked; columnDefinition is pasted as it stands and must bring its
    // own parentheses.
    if (!isPlainIdentifier(tableName))
        return StatementFailed;
    QSqlQuery query(defaultConnection());
    return query.exec(QStringLiteral("create table ") + tableName + columnDefinition) ? TableCreated
                                                                                       : StatementFailed;
}

int InsertInto(const QString &tableName, const QStringList &columns, const QStringList &values)
{
    if (!TableExists(tableName))
        return NoSuchTable;
    // Tested after the table lookup, so a missing table gives 0 even when the lists do not match.
    if (!isPlainIdentifier(tableName) || columns.isEmpty() || columns.size() != values.size())
        return StatementFailed;
    for (const QString &column : columns) {
        if (!isPlainIdentifier(column))
            return StatementFailed;
    }

    QStringList placeholders;
    for (int i = 0; i < values.size(); ++i)
        placeholders << QStringLiteral("?");
    QSqlQuery query(defaultConnection());
    // Columns a and b give "(a, b) values (?, ?)"; the values are then bound in the same order.
    query.prepare(QStringLiteral("insert into %1 (%2) values (%3)")
                      .arg(tableName, columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))));
    for (const QString &value : values)
        query.addBindValue(value);
    return query.exec() ? RowInserted : StatementFailed;
}

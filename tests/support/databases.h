#pragma once

#include <QString>
#include <QStringList>

// Makes fresh database files as the login window makes them: a copy of the empty template with every table of
// a new file, the version row and, for Users.dB, the default account "user1". Leaves no connection behind.
// Returns false when the file could not be made.
bool createUsersDatabase(const QString &path);
bool createSettingsDatabase(const QString &path);

// The rows of a statement on the file, each row's fields joined by "|", read through a connection of its own
// (not the default one the storage class uses). A failed statement gives one row "failed: " and the error.
QStringList readRows(const QString &path, const QString &statement);

// The data folder that GetDataFolder gives in the test's own HOME, and the two database files in it.
QString dataFolder();
QString localUsers();
QString localSettings();
// The names of the file's tables in name order, joined by ",".
QString tables(const QString &path);

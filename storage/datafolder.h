#pragma once

#include <QString>

// Computes the per-user data folder (created when missing) and the full paths of Setting.dB and Users.dB in it.
QString GetDataFolder(QString &settingsPath, QString &usersPath);

// The same, starting from a given application-data location instead of the platform's first one; an empty
// location falls back to the home folder. GetDataFolder is this with the platform's location.
QString DataFolderFromLocation(const QString &appDataLocation, QString &settingsPath, QString &usersPath);

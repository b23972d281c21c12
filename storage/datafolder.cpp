#include "storage/datafolder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {
constexpr char DataSubFolder[] = "/Marlocq/Harfix";
constexpr char SettingsFileName[] = "Setting.dB";
constexpr char UsersFileName[] = "Users.dB";
constexpr mode_t OwnerOnly = 0700;

// The folder holds every user's password hash: each folder made on the way to it is for its owner only, whatever
// the umask. Folders that exist already are left as they are.
void makeOwnerOnlyPath(const QString &folder)
{
    QStringList missing;
    for (QDir dir(QDir::cleanPath(folder)); !dir.exists() && !dir.isRoot(); dir.setPath(QFileInfo(dir.path()).path()))
        missing.prepend(dir.path());
    for (const QString &path : qAsConst(missing)) {
        // Made no wider than 0700 from the start, then set to exactly 0700 against a umask that takes more away.
        if (mkdir(QFile::encodeName(path).constData(), OwnerOnly) != 0)
            return;
        chmod(QFile::encodeName(path).constData(), OwnerOnly);
    }
}
} // namespace

QString GetDataFolder(QString &settingsPath, QString &usersPath)
{
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    // value(0) yields an empty string when the platform lists no location, which leads to the home
    // folder fallback.
    return DataFolderFromLocation(locations.value(0), settingsPath, usersPath);
}

QString DataFolderFromLocation(const QString &appDataLocation, QString &settingsPath, QString &usersPath)
{
    qDebug().noquote().nospace() << "directory=" << appDataLocation;

    QString location = appDataLocation;
    if (location.isEmpty())
        location = QDir::homePath() + QStringLiteral("/.") + QCoreApplication::applicationName();

    const QString folder = QDir::toNativeSeparators(location + QLatin1String(DataSubFolder));
    if (!QFile::exists(folder)) {
        qDebug().noquote().nospace() << "created a new directory in " << location;
        // A folder that cannot be made shows up when the login window tries to create the databases in it.
        makeOwnerOnlyPath(folder);
    }

    settingsPath = QDir::toNativeSeparators(folder + QLatin1Char('/') + QLatin1String(SettingsFileName));
    usersPath = QDir::toNativeSeparators(folder + QLatin1Char('/') + QLatin1String(UsersFileName));
    return folder;
}

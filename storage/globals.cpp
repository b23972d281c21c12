/*
 * Defines the variables declared in globals.h, with the values they hold at start-up: no user
 * name, no database paths and no connection added.
 */
#include "storage/globals.h"

QString CurrentUserName;
QString UsersDbPath;
QString SettingsDbPath;
QString DataFolderPath;
QString UsersDbFileName = QStringLiteral("Users.dB");
bool DbConnectionAdded = false;
QStringList TranslationFileNames;
QString LastActivityKey;

// A QPointer turns null when its window is deleted, so test it before each use.
QPointer<Login> LoginWindow;
QPointer<HarfixMain> StartMenuWindow;
QPointer<Lessons> LessonsWindow;

QString EditorFontFamily = QStringLiteral("Courier");
QColor HighlightCurrentFore = Qt::yellow;
QColor HighlightCurrentBack = Qt::magenta;
QColor HighlightWrongFore = Qt::red;
QColor HighlightWrongBack = Qt::white;
QColor HighlightCorrectFore = Qt::green;
QColor HighlightCorrectBack = Qt::gray;
QColor EditorGrayColor = Qt::gray;

QString AppTitle = QStringLiteral("Harfix");
QString VersionText = QStringLiteral("Ver 6.3 R2018");

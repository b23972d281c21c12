/*
 * Gives each file that includes it the same set of changeable variables. Assigning one notifies
 * nobody, so a window sees a new value only when it next reads the variable.
 */
#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QStringList>

class Login;
class HarfixMain;
class Lessons;

// Process-wide state through which the windows share the logged-in user, the database paths and each other.
extern QString CurrentUserName;
extern QString UsersDbPath;
extern QString SettingsDbPath;
extern QString DataFolderPath;
extern QString UsersDbFileName;
// Describes the one default connection, so it holds for all dB_Stuff objects together and not for
// a single one.
extern bool DbConnectionAdded;
extern QStringList TranslationFileNames;
extern QString LastActivityKey;

extern QPointer<Login> LoginWindow;
extern QPointer<HarfixMain> StartMenuWindow;
extern QPointer<Lessons> LessonsWindow;

extern QString EditorFontFamily;
extern QColor HighlightCurrentFore;
extern QColor HighlightCurrentBack;
extern QColor HighlightWrongFore;
extern QColor HighlightWrongBack;
extern QColor HighlightCorrectFore;
extern QColor HighlightCorrectBack;
extern QColor EditorGrayColor;

extern QString AppTitle;
extern QString VersionText;

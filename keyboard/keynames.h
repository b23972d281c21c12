#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>

// Key names of the 48 letter keys: "R", the row, "_" and the column counted from the left ("R3_1", "R1_13").
// Row 1 is the digit row, row 4 the lower row.
constexpr int LetterRows = 4;
constexpr int MostKeysInRow = 13;
// 13, 12, 12 and 11 keys in rows 1 to 4; 0 for any other row.
int KeysInRow(int row);
QString KeyName(int row, int column);
// The row and column taken back out of a key name: its second character and the two from the fourth on.
// Names that are not of that form ("Shift", "Ctrl", "") give 0.
int KeyRow(const QString &keyName);
int KeyColumn(const QString &keyName);
// The 48 letter key names, row by row.
const QStringList &LetterKeyNames();

// The names of the other keys; Caps Lock is named as the letter key "R3_1".
constexpr QLatin1String SpaceBarKeyName("R5_5");
constexpr QLatin1String EscKeyName("ESC");
constexpr QLatin1String EnterKeyName("Enter");
constexpr QLatin1String CtrlKeyName("Ctrl");
constexpr QLatin1String ShiftKeyName("Shift");
constexpr QLatin1String AltKeyName("ALT");
constexpr QLatin1String StartKeyName("Start");
constexpr QLatin1String ArrowUpKeyName("Arrow Up");
constexpr QLatin1String ArrowLeftKeyName("Arrow Left");
constexpr QLatin1String ArrowRightKeyName("Arrow Right");
constexpr QLatin1String ArrowDownKeyName("Arrow Down");

// A caption as the key shows it: the translation files double an ampersand ("&&") so that a button shows one
// and takes it for no shortcut; drawn text shows it once.
QString PrintedCaption(const QString &caption);

// Object name of the on-screen button of a key: "PushButton_" and the key name. The space bar's button is named
// SpaceBarButtonName instead, so its key name names no button.
QString KeyButtonName(const QString &keyName);
constexpr QLatin1String SpaceBarButtonName("Space");

/*
 * Builds the row-and-column names that tie scan codes, captions and buttons together, and reads
 * them back. KeyRow and KeyColumn go by character position, so they depend on the pattern in
 * KeyName and on one-digit rows.
 */
#include "keyboard/keynames.h"

namespace {
constexpr int KeysInRows[LetterRows] = { MostKeysInRow, 12, 12, 11 };
}

int KeysInRow(int row)
{
    return row >= 1 && row <= LetterRows ? KeysInRows[row - 1] : 0;
}

QString KeyName(int row, int column)
{
    return QStringLiteral("R%1_%2").arg(row).arg(column);
}

int KeyRow(const QString &keyName)
{
    return keyName.mid(1, 1).toInt();
}

int KeyColumn(const QString &keyName)
{
    return keyName.mid(3, 2).toInt();
}

const QStringList &LetterKeyNames()
{
    // Built on the first call and shared afterwards: 13 + 12 + 12 + 11 names.
    static const QStringList names = [] {
        QStringList list;
        for (int row = 1; row <= LetterRows; ++row) {
            for (int column = 1; column <= KeysInRow(row); ++column)
                list << KeyName(row, column);
        }
        return list;
    }();
    return names;
}

QString PrintedCaption(const QString &caption)
{
    QString printed = caption;
    return printed.replace(QLatin1String("&&"), QLatin1String("&"));
}

QString KeyButtonName(const QString &keyName)
{
    return QStringLiteral("PushButton_") + keyName;
}

#include "keyboard/keyboardmap.h"

#include <QCoreApplication>

namespace {

constexpr int LastTableScanCode = 54;

// The translation of a caption source text ("key_R3_1", "Shift_R3_1") in the keyboard context.
QString KeyCaption(const QString &source)
{
    return QCoreApplication::translate("KeyBoardMap", source.toUtf8().constData());
}

QString KeyName(int row, int col)
{
    return QStringLiteral("R%1_%2").arg(row).arg(col);
}

} // namespace

KeyBoardMap::KeyBoardMap(bool withUi, QWidget *parent)
    : QDialog(parent)
{
    Q_UNUSED(withUi)
    BuildKeyTables();
    ExtraKeyCaption = KeyCaption(QStringLiteral("key_R4_1"));
}

KeyBoardMap::~KeyBoardMap() = default;

void KeyBoardMap::BuildKeyTables()
{
    for (int code = 0; code <= LastTableScanCode; ++code) {
        const QString name = KeyNameFromScanCode(code);
        ScanCodeList.append(code);
        KeyNameList.append(name);
        CaptionList.append(KeyCaption(QStringLiteral("key_") + name));
    }
}

QString KeyBoardMap::KeyNameFromScanCode(int scanCode)
{
    // Set-1 codes run along the letter rows from left to right, with a few keys out of line.
    if (scanCode >= 2 && scanCode <= 13)
        return KeyName(1, scanCode);
    if (scanCode >= 16 && scanCode <= 27)
        return KeyName(2, scanCode - 15);
    if (scanCode >= 30 && scanCode <= 40)
        return KeyName(3, scanCode - 29);
    if (scanCode >= 44 && scanCode <= 53)
        return KeyName(4, scanCode - 42);
    switch (scanCode) {
    case 1: return QStringLiteral("ESC");
    case 28: return QStringLiteral("Enter");
    case 29: return QStringLiteral("Ctrl");
    case 41: return KeyName(1, 1);
    case 42:
    case 54: return QStringLiteral("Shift");
    case 43: return KeyName(3, 12);
    case 56: return QStringLiteral("ALT");
    case 57: return QStringLiteral("R5_5");
    case 58: return KeyName(3, 1); // Caps Lock stands for the A position
    case 86: return KeyName(4, 1);
    case 0x148: return QStringLiteral("Arrow Up");
    case 0x14B: return QStringLiteral("Arrow Left");
    case 0x14D: return QStringLiteral("Arrow Right");
    case 0x150: return QStringLiteral("Arrow Down");
    case 0x15B: return QStringLiteral("Start");
    default: return QString();
    }
}

QString KeyBoardMap::CaptionFromScanCode(int scanCode) const
{
    switch (scanCode) {
    case 1: return QStringLiteral("ESC");
    case 29: return QStringLiteral("ctrl");
    case 42:
    case 54: return QStringLiteral("Shift");
    case 56: return QStringLiteral("Alt");
    case 57: return QStringLiteral("R5_5");
    case 58: return QStringLiteral("Caps");
    case 86: return ExtraKeyCaption;
    case 0x15B: return QStringLiteral("Start");
    default: break;
    }
    if (scanCode >= 2 && scanCode <= 53)
        return CaptionList.value(scanCode);
    return QString();
}

void KeyBoardMap::SetGameType(int gameType)
{
    GameTypeNumber = gameType;
}

int KeyBoardMap::GameType() const
{
    return GameTypeNumber;
}

#include "keyboard/scancode.h"

#include <QGuiApplication>
#include <QKeyEvent>

int Set1FromXKeycode(quint32 xKeycode)
{
    constexpr quint32 XKeycodeOffset = 8;
    constexpr int LastPlainSet1Code = 88; // F12; everything from Esc (1) up to it is a plain set-1 code
    if (xKeycode <= XKeycodeOffset)
        return 0;
    const quint32 code = xKeycode - XKeycodeOffset;
    if (code <= LastPlainSet1Code)
        return int(code);
    switch (code) {
    case 96: return 0x11C; // keypad Enter
    case 97: return 0x11D; // right Ctrl
    case 98: return 0x135; // keypad slash
    case 100: return 0x138; // right Alt
    case 102: return 0x147; // Home
    case 103: return 0x148; // Up
    case 104: return 0x149; // Page Up
    case 105: return 0x14B; // Left
    case 106: return 0x14D; // Right
    case 107: return 0x14F; // End
    case 108: return 0x150; // Down
    case 109: return 0x151; // Page Down
    case 110: return 0x152; // Insert
    case 111: return 0x153; // Delete
    case 125: return 0x15B; // left Windows key
    case 126: return 0x15C; // right Windows key
    case 127: return 0x15D; // Menu
    default: return 0;
    }
}

int Set1ScanCode(const QKeyEvent *event)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
        return Set1FromXKeycode(event->nativeScanCode());
    return int(event->nativeScanCode());
}

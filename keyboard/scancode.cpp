/*
 * Brings the scan codes of key events from different platforms to one numbering, so that the key
 * tables need no platform cases. Set1ScanCode picks the conversion by Qt's platform name.
 */
#include "keyboard/scancode.h"

#include <QGuiApplication>
#include <QKeyEvent>

// X keycode 38 becomes 30, the A key, directly; 111 becomes 103, which the switch turns into
// ArrowUp (0x148).
int Set1FromXKeycode(quint32 xKeycode)
{
    constexpr quint32 XKeycodeOffset = 8;
    constexpr int LastPlainSet1Code = 88; // F12; everything from Esc (1) up to it is a plain set-1 code
    // The subtraction is unsigned, so a keycode below 8 would wrap round to a huge number.
    if (xKeycode <= XKeycodeOffset)
        return 0;
    const quint32 code = xKeycode - XKeycodeOffset;
    if (code <= LastPlainSet1Code)
        return int(code);
    // Linux input codes of the extended keys.
    switch (code) {
    case 96:
        return ScanCode::KeypadEnter;
    case 97:
        return ScanCode::RightCtrl;
    case 98:
        return ScanCode::KeypadSlash;
    case 100:
        return ScanCode::RightAlt;
    case 102:
        return ScanCode::Home;
    case 103:
        return ScanCode::ArrowUp;
    case 104:
        return ScanCode::PageUp;
    case 105:
        return ScanCode::ArrowLeft;
    case 106:
        return ScanCode::ArrowRight;
    case 107:
        return ScanCode::End;
    case 108:
        return ScanCode::ArrowDown;
    case 109:
        return ScanCode::PageDown;
    case 110:
        return ScanCode::Insert;
    case 111:
        return ScanCode::Delete;
    case 125:
        return ScanCode::LeftWindows;
    case 126:
        return ScanCode::RightWindows;
    case 127:
        return ScanCode::Menu;
    default:
        return 0;
    }
}

int Set1ScanCode(const QKeyEvent *event)
{
    const QString platform = QGuiApplication::platformName();
    // The prefix test also accepts variants such as "wayland-egl".
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
        return Set1FromXKeycode(event->nativeScanCode());
    return int(event->nativeScanCode());
}

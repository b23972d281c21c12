#pragma once

#include <QtGlobal>

class QKeyEvent;

// The keyboard tables work on PC set-1 scan codes, extended keys as 0x100 plus the code. Windows reports
// those as they are; X11 and Wayland report the X keycode (the Linux input code plus 8), which these turn
// into set-1 codes. Keys without a set-1 code give 0.
int Set1FromXKeycode(quint32 xKeycode);
int Set1ScanCode(const QKeyEvent *event);

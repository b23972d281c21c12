#pragma once

#include <QtGlobal>

class QKeyEvent;

// The keyboard tables work on PC set-1 scan codes, extended keys as 0x100 plus the code. Windows reports
// those as they are; X11 and Wayland report the X keycode (the Linux input code plus 8), which these turn
// into set-1 codes. Keys without a set-1 code give 0.
int Set1FromXKeycode(quint32 xKeycode);
int Set1ScanCode(const QKeyEvent *event);

// Set-1 codes of the keys the program names. The letter rows run from left to right: the digit row from
// Digit1 to Equals (Backquote, left of them, is out of line), the upper row from Q to RightBracket, the home row
// from A to Apostrophe (then Backslash, out of line) and the lower row from Z to Slash (ExtraKey, left of Z, is
// out of line).
namespace ScanCode {
constexpr int Esc = 1;
constexpr int Digit1 = 2;
constexpr int Equals = 13;
constexpr int Backspace = 14;
constexpr int Tab = 15;
constexpr int Q = 16;
constexpr int W = 17;
constexpr int RightBracket = 27;
constexpr int Enter = 28;
constexpr int Ctrl = 29;
constexpr int A = 30;
constexpr int Apostrophe = 40;
constexpr int Backquote = 41;
constexpr int LeftShift = 42;
constexpr int Backslash = 43;
constexpr int Z = 44;
constexpr int Slash = 53;
constexpr int RightShift = 54;
constexpr int Alt = 56;
constexpr int Space = 57;
constexpr int CapsLock = 58;
constexpr int ExtraKey = 86; // between left Shift and Z
constexpr int KeypadEnter = 0x11C;
constexpr int RightCtrl = 0x11D;
constexpr int KeypadSlash = 0x135;
constexpr int RightAlt = 0x138;
constexpr int Home = 0x147;
constexpr int ArrowUp = 0x148;
constexpr int PageUp = 0x149;
constexpr int ArrowLeft = 0x14B;
constexpr int ArrowRight = 0x14D;
constexpr int End = 0x14F;
constexpr int ArrowDown = 0x150;
constexpr int PageDown = 0x151;
constexpr int Insert = 0x152;
constexpr int Delete = 0x153;
constexpr int LeftWindows = 0x15B;
constexpr int RightWindows = 0x15C;
constexpr int Menu = 0x15D;
} // namespace ScanCode

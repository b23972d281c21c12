/*
 * Checks the translation of X11 keycodes into set-1 scan codes with a table of pairs, then checks
 * that a key event on the offscreen platform keeps the code it carries. Extended keys are expected
 * as 0x100 plus their low byte, and 0 is the answer for a keycode without a set-1 code.
 */
#include "keyboard/scancode.h"

#include <QKeyEvent>
#include <QtTest>

class tst_ScanCode : public QObject
{
    Q_OBJECT

private slots:
    void xKeycodesBecomeSet1Codes_data();
    void xKeycodesBecomeSet1Codes();
    void offscreenPassesTheNativeCodeThrough();
};

void tst_ScanCode::xKeycodesBecomeSet1Codes_data()
{
    QTest::addColumn<quint32>("xKeycode");
    QTest::addColumn<int>("set1");
    // Plain keys: the Linux input code is the set-1 code.
    QTest::newRow("nothing") << 0u << 0;
    // X keycodes lie 8 above the Linux input codes: 8 - 8 gives 0, no key, while Esc is 9 - 8 = 1.
    QTest::newRow("below the offset") << 8u << 0;
    QTest::newRow("Esc") << 9u << 1;
    QTest::newRow("backquote") << 49u << 41;
    QTest::newRow("a") << 38u << 30;
    QTest::newRow("left Ctrl") << 37u << 29;
    QTest::newRow("left Alt") << 64u << 56;
    QTest::newRow("space") << 65u << 57;
    QTest::newRow("extra key") << 94u << 86;
    QTest::newRow("F12") << 96u << 88;
    // Extended keys.
    QTest::newRow("keypad Enter") << 104u << 0x11C;
    // Subtracting 8 is not enough here: 105 - 8 is 97, but the expected 0x11D is left Ctrl's 29
    // (0x1D) with 0x100 added, which keeps the two Ctrl keys apart.
    QTest::newRow("right Ctrl") << 105u << 0x11D;
    QTest::newRow("keypad slash") << 106u << 0x135;
    QTest::newRow("right Alt") << 108u << 0x138;
    QTest::newRow("Home") << 110u << 0x147;
    QTest::newRow("Up") << 111u << 0x148;
    QTest::newRow("Page Up") << 112u << 0x149;
    QTest::newRow("Left") << 113u << 0x14B;
    QTest::newRow("Right") << 114u << 0x14D;
    QTest::newRow("End") << 115u << 0x14F;
    QTest::newRow("Down") << 116u << 0x150;
    QTest::newRow("Page Down") << 117u << 0x151;
    QTest::newRow("Insert") << 118u << 0x152;
    QTest::newRow("Delete") << 119u << 0x153;
    QTest::newRow("left Windows") << 133u << 0x15B;
    QTest::newRow("right Windows") << 134u << 0x15C;
    QTest::newRow("Menu") << 135u << 0x15D;
    // Codes with no set-1 counterpart.
    QTest::newRow("F13 range") << 97u << 0;
    QTest::newRow("Print") << 107u << 0;
    QTest::newRow("line feed") << 109u << 0;
    QTest::newRow("mute") << 121u << 0;
    QTest::newRow("after the Windows keys") << 136u << 0;
    QTest::newRow("past the table") << 200u << 0;
    // The largest quint32 would turn into -1 as a signed int, so this row guards the range check
    // at the upper end.
    QTest::newRow("huge") << 0xFFFFFFFFu << 0;
}

void tst_ScanCode::xKeycodesBecomeSet1Codes()
{
    QFETCH(quint32, xKeycode);
    QFETCH(int, set1);
    QCOMPARE(Set1FromXKeycode(xKeycode), set1);
}

void tst_ScanCode::offscreenPassesTheNativeCodeThrough()
{
    // The expectation below holds for this platform, so a run on another one stops here instead of
    // failing misleadingly.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, 0x148, 0, 0);
    QCOMPARE(Set1ScanCode(&up), 0x148);
}

QTEST_MAIN(tst_ScanCode)
#include "tst_scancode.moc"

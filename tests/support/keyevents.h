#pragma once

#include <QEvent>
#include <QString>
#include <Qt>

class QWidget;

// Sends real key events carrying a chosen native (set-1) scan code; QTest::keyClick leaves the code 0.
void sendKey(QWidget *target, QEvent::Type type, quint32 scanCode, const QString &text = QString(), int key = 0,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false);
void pressKey(QWidget *target, quint32 scanCode, const QString &text = QString(), int key = 0,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void releaseKey(QWidget *target, quint32 scanCode, const QString &text = QString(), int key = 0,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A press followed by its release.
void tapKey(QWidget *target, quint32 scanCode, const QString &text = QString(), int key = 0,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier);

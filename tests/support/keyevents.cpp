/*
 * Builds key events with a native scan code and delivers them straight to a widget. The press,
 * release and tap helpers end in sendKey, whose delivery is synchronous: the target has handled
 * the event by the time they return.
 */
#include "support/keyevents.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

void sendKey(QWidget *target, QEvent::Type type, quint32 scanCode, const QString &text, int key,
    Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    // The two zeros are the native virtual key and the native modifiers, so only the scan code
    // carries native data.
    QKeyEvent event(type, key, modifiers, scanCode, 0, 0, text, autoRepeat);
    QApplication::sendEvent(target, &event);
}

void pressKey(QWidget *target, quint32 scanCode, const QString &text, int key, Qt::KeyboardModifiers modifiers)
{
    sendKey(target, QEvent::KeyPress, scanCode, text, key, modifiers);
}

void releaseKey(QWidget *target, quint32 scanCode, const QString &text, int key, Qt::KeyboardModifiers modifiers)
{
    sendKey(target, QEvent::KeyRelease, scanCode, text, key, modifiers);
}

void tapKey(QWidget *target, quint32 scanCode, const QString &text, int key, Qt::KeyboardModifiers modifiers)
{
    pressKey(target, scanCode, text, key, modifiers);
    releaseKey(target, scanCode, text, key, modifiers);
}

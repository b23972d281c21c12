/*
 * Tallies events of the chosen type before the watched object handles them.
 */
#include "support/eventcounter.h"

EventCounter::EventCounter(QEvent::Type type)
    : counted(type)
{
}

bool EventCounter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == counted)
        ++count;
    return QObject::eventFilter(watched, event);
}

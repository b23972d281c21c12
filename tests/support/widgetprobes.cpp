#include "support/widgetprobes.h"

#include <QComboBox>
#include <QEvent>

bool CloseWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close)
        ++count;
    return QObject::eventFilter(watched, event);
}

QStringList items(const QComboBox *box)
{
    QStringList result;
    for (int i = 0; i < box->count(); ++i)
        result << box->itemText(i);
    return result;
}

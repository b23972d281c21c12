/*
 * Collects a combo box's item texts by index, empty if none.
 */
#include "support/widgetprobes.h"

#include <QComboBox>

QStringList items(const QComboBox *box)
{
    QStringList result;
    for (int i = 0; i < box->count(); ++i)
        result << box->itemText(i);
    return result;
}

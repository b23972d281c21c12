#pragma once

#include <QObject>
#include <QStringList>

class QComboBox;

// Counts the close events that reach the objects it watches (installed as their event filter).
class CloseWatcher : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The texts of the box's items, in their order.
QStringList items(const QComboBox *box);

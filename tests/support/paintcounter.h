#pragma once

#include <QObject>

class QEvent;

// Counts the paint events of the widgets it is installed on as an event filter; the events go on unchanged.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

#pragma once

#include <QComboBox>
#include <QString>

class QPaintEvent;

// The login window's list of users-database locations. Its paths read left to right as the file system spells
// them, in either interface direction, with their middle left out where they are too long to fit, and each
// carries the whole path as its tooltip.
class LocationList : public QComboBox
{
    Q_OBJECT

public:
    explicit LocationList(QWidget *parent = nullptr);

    // Whether an entry's text is a path (it holds a separator), not a name such as "Localhost".
    static bool IsPath(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void GiveTooltips(int first, int last);
};

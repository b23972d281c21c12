#pragma once

#include <QStringList>

class QComboBox;

// The texts of the box's items, in their order.
QStringList items(const QComboBox *box);

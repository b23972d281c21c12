#include "app/locationlist.h"

#include <QAbstractItemView>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace {
// A left-to-right embedding keeps the separators between folder names of either script in the path's own order.
const QChar LeftToRightEmbedding(0x202A);
const QChar PopDirectionalFormatting(0x202C);
} // namespace

LocationList::LocationList(QWidget *parent)
    : QComboBox(parent)
{
    // The list lays its entries out left to right and elides them in the middle.
    setItemDelegate(new QStyledItemDelegate(this));
    view()->setLayoutDirection(Qt::LeftToRight);
    view()->setTextElideMode(Qt::ElideMiddle);
    connect(model(), &QAbstractItemModel::rowsInserted, this,
        [this](const QModelIndex &, int first, int last) { GiveTooltips(first, last); });
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        const QString text = itemText(index);
        setToolTip(IsPath(text) ? text : QString());
    });
}

bool LocationList::IsPath(const QString &text)
{
    return text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\'));
}

void LocationList::GiveTooltips(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        const QString text = itemText(row);
        if (IsPath(text))
            setItemData(row, text, Qt::ToolTipRole);
    }
}

void LocationList::paintEvent(QPaintEvent *)
{
    // As QComboBox paints itself, with a path's text fitted into the field.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (IsPath(option.currentText)) {
        // The label is drawn a pixel in from either side of the field.
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        option.currentText = LeftToRightEmbedding
            + option.fontMetrics.elidedText(option.currentText, Qt::ElideMiddle, field.width() - 2)
            + PopDirectionalFormatting;
    }
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

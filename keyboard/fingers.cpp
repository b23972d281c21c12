#include "keyboard/fingers.h"
#include "keyboard/keynames.h"

#include <QBrush>
#include <QColor>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPen>
#include <QPixmap>
#include <QPointF>

const QStringList FingerColours = { QString(), QStringLiteral("#859399"), QStringLiteral("#f07598"),
    QStringLiteral("#409ec9"), QStringLiteral("#94ba6d"), QStringLiteral("#FFF000"), QStringLiteral("#00FF00") };

namespace {

constexpr int FingerRows = LetterRows;
constexpr int FingerColumns = MostKeysInRow;
// Finger of every column of the four letter rows; 0 marks a column the row does not have.
constexpr int FingerTable[FingerRows][FingerColumns] = {
    { 4, 4, 3, 2, 2, 1, 1, 1, 2, 3, 3, 4, 4 },
    { 4, 3, 2, 1, 1, 1, 1, 2, 3, 4, 4, 4, 0 },
    { 4, 3, 2, 1, 1, 1, 1, 2, 3, 4, 4, 4, 0 },
    { 4, 3, 2, 2, 1, 1, 1, 1, 2, 3, 4, 0, 0 },
};
// First column of each row that the right hand types.
constexpr int RightHandFrom[FingerRows] = { 7, 7, 6, 6 };

// Row and column of the space bar's key name.
constexpr int SpaceRow = 5;
constexpr int SpaceColumn = 5;

// Fingertips of index, middle, ring and little finger, in units of the scale factors below.
constexpr QPointF Fingertips[4] = { { 150, 93 }, { 300, 98 }, { 420, 147 }, { 534, 198 } };
constexpr int HorizontalScale = 600;
constexpr int VerticalScale = 800;
constexpr int DotSize = 20;
constexpr int DotMargin = 10;

} // namespace

void FingerForKey(int row, int col, int *finger, int *hand)
{
    if (row == SpaceRow && col == SpaceColumn) {
        *finger = 0;
        *hand = 0;
        return;
    }
    if (row < 1 || row > FingerRows)
        return;
    if (col >= 1 && col <= FingerColumns && FingerTable[row - 1][col - 1] != 0)
        *finger = FingerTable[row - 1][col - 1];
    *hand = col >= RightHandFrom[row - 1] ? 1 : 0;
}

void DrawHandImage(QString picture, int side, int finger, QGraphicsView *view, QGraphicsScene *scene)
{
    const bool leftHand = side == -1;
    QImage image = QImage(picture).convertToFormat(QImage::Format_RGB32);
    if (leftHand)
        image = image.mirrored(true, false);
    const int pictureWidth = image.width();
    const int pictureHeight = image.height();

    if (!image.isNull()) {
        const QPixmap pixmap = QPixmap::fromImage(image);
        scene->addPixmap(pixmap);
        if (!picture.contains(QLatin1String("hand3d1s"))) {
            const QRectF area = scene->sceneRect();
            scene->addPixmap(
                pixmap.scaled(int(area.width()), int(area.height()), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
    }
    const int viewWidth = view->width();
    view->fitInView(0, 0, viewWidth, view->height(), Qt::KeepAspectRatio);
    view->setScene(scene);

    if (finger < 1 || finger > 4)
        return;
    // A missing picture, or one too large for the factors, would make a factor 0: then there is no dot.
    if (pictureWidth <= 0 || pictureHeight <= 0 || pictureWidth > HorizontalScale || pictureHeight > VerticalScale)
        return;
    const double fx = HorizontalScale / pictureWidth;
    const double fy = VerticalScale / pictureHeight;
    const int offset = int((viewWidth - pictureWidth) * fx + DotMargin);
    const QPointF tip = Fingertips[finger - 1];
    const double left = leftHand ? pictureWidth - tip.x() / fx : tip.x() / fx - offset;
    const double top = tip.y() / fy;
    scene->addEllipse(left, top, DotSize, DotSize, QPen(Qt::black, 1), QBrush(QColor(FingerColours.at(finger))));
}

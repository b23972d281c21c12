#include "training/handview.h"

#include "keyboard/fingers.h"

#include <QBrush>
#include <QCloseEvent>
#include <QColor>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QList>
#include <QPen>
#include <QPixmap>
#include <QPoint>
#include <QRectF>
#include <QVBoxLayout>

namespace {

const QString HandPicture = QStringLiteral(":/images/hand3d1s.jpg");
// Fingertips of index, middle, ring and little finger, in units of the scale factors below.
constexpr QPoint Fingertips[4] = { { 150, 93 }, { 300, 98 }, { 420, 147 }, { 534, 198 } };
constexpr int HorizontalScale = 600;
constexpr int VerticalScale = 800;
constexpr int DotSize = 20;
constexpr int DotMargin = 18;

// Earlier drawings wholly hidden by a new item can never be seen again: they go, so that the scene does not grow
// with every mistake of a long session. The opaque picture hides all that lies within it; a dot hides only an
// earlier dot of the very same place.
void DropItemsHiddenBy(QGraphicsScene *scene, const QGraphicsItem *cover, bool sameShapeOnly)
{
    const QRectF area = cover->sceneBoundingRect();
    const QList<QGraphicsItem *> items = scene->items(area, Qt::IntersectsItemBoundingRect);
    for (QGraphicsItem *item : items) {
        const QRectF place = item->sceneBoundingRect();
        if (item != cover && (sameShapeOnly ? place == area : area.contains(place)))
            delete item;
    }
}

} // namespace

HandView::HandView(QWidget *parent, int x, int y, int w, int h)
    : QWidget(parent)
{
    setGeometry(QRect(x, y, w, h));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlags((windowFlags() & ~Qt::WindowMaximizeButtonHint) | Qt::CustomizeWindowHint);

    auto *layout = new QVBoxLayout;
    Scene = new QGraphicsScene(this);
    View = new QGraphicsView(Scene);
    View->setFocusPolicy(Qt::NoFocus);
    auto *label = new QLabel(tr("Finger for last mistake"), this);
    label->setAlignment(Qt::AlignHCenter);
    layout->addWidget(label);
    layout->addWidget(View);
    setLayout(layout);
}

void HandView::SLOT_showhandinpop(int side, int finger)
{
    if (finger == 0)
        return;
    DrawHand(HandPicture, side, finger, View, Scene);
}

void HandView::DrawHand(const QString &picture, int side, int finger, QGraphicsView *view, QGraphicsScene *scene)
{
    const bool leftHand = side == -1;
    QImage image = QImage(picture).convertToFormat(QImage::Format_RGB32);
    if (leftHand)
        image = image.mirrored(true, false);
    DropItemsHiddenBy(scene, scene->addPixmap(QPixmap::fromImage(image)), false);
    const int viewWidth = view->width();
    view->fitInView(0, 0, viewWidth, view->height(), Qt::KeepAspectRatio);
    view->setScene(scene);

    if (finger < 1 || finger > 4)
        return;
    const int pictureWidth = image.width();
    const int pictureHeight = image.height();
    // A missing picture, or one too large for the factors, would make a factor 0: then no dot is drawn.
    if (pictureWidth <= 0 || pictureHeight <= 0 || pictureWidth > HorizontalScale || pictureHeight > VerticalScale)
        return;
    const int rx = HorizontalScale / pictureWidth;
    const int ry = VerticalScale / pictureHeight;
    const int xoff = (viewWidth - pictureWidth) * rx + DotMargin;
    const QPoint tip = Fingertips[finger - 1];
    const int top = tip.y() / ry;
    const int left = leftHand ? pictureWidth - tip.x() / rx : tip.x() / rx - xoff;
    DropItemsHiddenBy(scene,
        scene->addEllipse(left, top, DotSize, DotSize, QPen(Qt::black, 1),
            QBrush(QColor(FingerColours.at(finger)), Qt::SolidPattern)),
        true);
}

void HandView::Show(bool visible)
{
    if (visible) {
        show();
        emit handwindowvisiblestate(true);
    } else {
        hide();
        emit handwindowvisiblestate(false);
    }
}

void HandView::moveit(int x, int y)
{
    move(x, y);
}

void HandView::CloseHand()
{
    // A deleted window is shown no more: the last visibility it reports must say so.
    emit handwindowvisiblestate(false);
    delete this;
}

void HandView::keyPressEvent(QKeyEvent *event)
{
    event->ignore();
}

void HandView::keyReleaseEvent(QKeyEvent *event)
{
    event->ignore();
}

void HandView::focusInEvent(QFocusEvent *event)
{
    Q_UNUSED(event)
}

void HandView::closeEvent(QCloseEvent *event)
{
    emit IGetDestroyed();
    // Closed by the user, the window hides: it says so, so that the next mistake shows it again.
    emit handwindowvisiblestate(false);
    event->accept();
}

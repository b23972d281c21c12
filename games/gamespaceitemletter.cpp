#include "games/gamespaceitemletter.h"

#include "games/gamerandom.h"
#include "keyboard/keynames.h"

#include <QColor>
#include <QFontMetricsF>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QTransform>

namespace {

constexpr int LetterBall = 1;
constexpr int SmallObject = 2;
constexpr int SecondObject = 3;
constexpr int Explosion = 4;

constexpr int FramePeriodMs = 100;
constexpr int BlinkPeriodMs = 500;
constexpr int BlinkLimit = 11;
constexpr int SmallObjectLastFrame = 35;
constexpr int SecondObjectLastFrame = 39;
constexpr int ExplosionLastFrame = 9;

constexpr qreal BallSize = 64;
constexpr qreal ObjectSize = 16;
constexpr qreal ExplosionSize = 100;
// Where the target mark is drawn: 12 pixels above and left of the ball.
const QRectF MarkArea(-12, -12, BallSize, BallSize);

// Every item paints on every tick; loading the frame images from the resources each time would cost far more
// than drawing them, so they stay in the pixmap cache under their resource path.
QPixmap cachedPixmap(const QString &path)
{
    QPixmap pixmap;
    if (!QPixmapCache::find(path, &pixmap)) {
        pixmap.load(path);
        QPixmapCache::insert(path, pixmap);
    }
    return pixmap;
}

// True when an edge normal of a separates the two convex quadrilaterals.
bool separatedByEdgeOf(const QPolygonF &a, const QPolygonF &b)
{
    for (int i = 0; i < 2; ++i) {
        const QPointF edge = a[i + 1] - a[i];
        const QPointF axis(-edge.y(), edge.x());
        qreal minA = QPointF::dotProduct(a[0], axis);
        qreal maxA = minA;
        qreal minB = QPointF::dotProduct(b[0], axis);
        qreal maxB = minB;
        for (int k = 1; k < 4; ++k) {
            const qreal pa = QPointF::dotProduct(a[k], axis);
            const qreal pb = QPointF::dotProduct(b[k], axis);
            minA = qMin(minA, pa);
            maxA = qMax(maxA, pa);
            minB = qMin(minB, pb);
            maxB = qMax(maxB, pb);
        }
        if (maxA < minB || maxB < minA)
            return true;
    }
    return false;
}

const QRectF BallArea(0, 0, 40, 40);

// The part of the item that the ball covers: the circle with the outer half of its outline, and the letter
// where it is wider than the circle. Whole pixels, so that an unturned ball is put down pixel for pixel.
QRectF BallPictureArea(const QString &letter, const QPen &pen, const QFont &font)
{
    const qreal margin = qMax<qreal>(2, pen.widthF() / 2 + 2);
    const QRectF text = QFontMetricsF(font).boundingRect(BallArea, Qt::AlignCenter, letter);
    return QRectF(BallArea.adjusted(-margin, -margin, margin, margin).united(text).toAlignedRect());
}

// The letter ball: the circle's outline in the pen, the circle filled with the gradient, the letter centred.
QPixmap BallPicture(const QString &letter, const QPen &pen, const QFont &font, qreal pixelRatio, const QRectF &area)
{
    const QString key = QStringLiteral("spaceball|%1|%2|%3|%4|%5")
                            .arg(letter, font.key(), pen.color().name(QColor::HexArgb))
                            .arg(pen.widthF())
                            .arg(pixelRatio);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;

    picture = QPixmap((area.size() * pixelRatio).toSize());
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-area.topLeft());
    painter.setPen(pen);
    painter.setFont(font);

    QLinearGradient gradient(0, 0, 40, 30);
    gradient.setColorAt(0, QColor(235, 0, 9));
    gradient.setColorAt(0.3, QColor(215, 132, 10));
    gradient.setColorAt(0.9, QColor(205, 255, 255));
    gradient.setColorAt(1, QColor(180, 214, 56));

    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(BallArea);
    QPainterPath circle;
    circle.addEllipse(BallArea);
    painter.fillPath(circle, gradient);
    painter.drawText(BallArea, Qt::AlignCenter, letter);
    painter.end();
    QPixmapCache::insert(key, picture);
    return picture;
}

QString framePath(const char *folderAndPrefix, const char *suffix, int frame)
{
    return QStringLiteral(":/spacegame/images/") + QLatin1String(folderAndPrefix) + QString::number(frame)
        + QLatin1String(suffix);
}

} // namespace

gamespaceitemletter::gamespaceitemletter(double speed, int kind, QString letter, int index)
    : QGraphicsObject(nullptr)
    , m_kind(kind)
    , m_index(index)
    , m_letter(std::move(letter))
    , m_speed(speed)
{
    setFlag(ItemSendsGeometryChanges);
    if (m_kind > LetterBall)
        m_frameClock.start();

    setRotation(GameRandom() % 360);
    if (m_kind != Explosion) {
        GameRandom();
        const int x = GameRandom() % 100;
        const int y = GameRandom() % 100;
        setPos(mapToParent(x, y));
    }
}

void gamespaceitemletter::advance(int phase)
{
    if (!phase)
        return;

    UpdateMarkArea();
    setPos(mapToParent(0, -m_speed));
    UpdateMarkArea();

    if ((m_kind == SmallObject || m_kind == SecondObject) && m_frameClock.elapsed() > FramePeriodMs) {
        const int last = m_kind == SmallObject ? SmallObjectLastFrame : SecondObjectLastFrame;
        m_frame = m_frame >= last ? 0 : m_frame + 1;
        m_frameClock.start();
    }
}

QRectF gamespaceitemletter::boundingRect() const
{
    switch (m_kind) {
    case SmallObject:
    case SecondObject:
        return QRectF(0, 0, ObjectSize, ObjectSize);
    case Explosion:
        return QRectF(0, 0, ExplosionSize, ExplosionSize);
    default:
        return QRectF(0, 0, BallSize, BallSize);
    }
}

QRectF gamespaceitemletter::PaintedArea() const
{
    return boundingRect().united(MarkArea);
}

void gamespaceitemletter::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);

    if (scene() && TouchesAnotherItem())
        TurnAway();

    switch (m_kind) {
    case LetterBall:
        paintLetterBall(painter);
        break;
    case SmallObject:
        painter->drawPixmap(QRectF(0, 0, ObjectSize, ObjectSize),
            cachedPixmap(framePath("donuts2/donuts2_", ".jpeg", m_frame)), QRectF(0, 0, ObjectSize, ObjectSize));
        break;
    case SecondObject:
        painter->drawPixmap(QRectF(0, 0, ObjectSize, ObjectSize),
            cachedPixmap(framePath("donuts3/donuts3_", ".jpeg", m_frame)), QRectF(0, 0, ObjectSize, ObjectSize));
        break;
    case Explosion:
        paintExplosion(painter);
        break;
    default:
        break;
    }
}

void gamespaceitemletter::paintLetterBall(QPainter *painter)
{
    if (m_greenCircle) {
        // The blink steps here, in the paint, so a mark lasts eleven steps of at least 500 ms each.
        if (m_blinkClock.elapsed() > BlinkPeriodMs) {
            m_aimToggle = !m_aimToggle;
            m_blinkClock.start();
            ++m_blinkCount;
            if (m_blinkCount >= BlinkLimit) {
                UpdateMarkArea();
                m_greenCircle = false;
                m_blinkCount = 0;
                emit SignalGreenCircleStop();
            }
        }
        const QString aim = m_aimToggle ? QStringLiteral(":/spacegame/images/greencircle/aim_a.jpg")
                                        : QStringLiteral(":/spacegame/images/greencircle/aim_b.jpg");
        painter->drawTiledPixmap(MarkArea, cachedPixmap(aim), QPointF(0, 0));
    }

    // The ball itself looks the same on every paint, so it is drawn once into a picture that every paint
    // puts on the screen at the ball's place and turn; the picture follows the painter's pen and font.
    const qreal pixelRatio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    if (m_ballPicture.isNull() || painter->pen() != m_ballPen || painter->font() != m_ballFont
        || pixelRatio != m_ballPixelRatio) {
        m_ballPen = painter->pen();
        m_ballFont = painter->font();
        m_ballPixelRatio = pixelRatio;
        const QString printed = PrintedCaption(m_letter);
        m_ballPictureArea = BallPictureArea(printed, m_ballPen, m_ballFont);
        m_ballPicture = BallPicture(printed, m_ballPen, m_ballFont, pixelRatio, m_ballPictureArea);
    }
    // Smooth sampling keeps a turned ball as clean as drawing it anew; the picture's edge is transparent, so
    // smoothing the edges of its rectangle as well would only take the slower drawing path.
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->drawPixmap(m_ballPictureArea.topLeft(), m_ballPicture);
}

void gamespaceitemletter::paintExplosion(QPainter *painter)
{
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->drawPixmap(QRectF(0, 0, ExplosionSize, ExplosionSize),
        cachedPixmap(framePath("explosion2/explo2_", ".png", m_frame)), QRectF(0, 0, ExplosionSize, ExplosionSize));
    // The game window removes the item later, from the event loop, never inside this paint.
    if (m_frame == ExplosionLastFrame)
        emit DeleteMeFromScene(m_index);
    else
        ++m_frame;
}

bool gamespaceitemletter::collidesWithItem(const QGraphicsItem *other, Qt::ItemSelectionMode mode) const
{
    // Every paint of every item asks for its collisions with every other item. The default test builds and
    // intersects the two shapes as painter paths; it gives the same answer as the tests here, which cost far
    // less: no shape reaches outside its bounding rectangle, and two turned rectangles are compared directly.
    if (mode != Qt::IntersectsItemShape || other == this)
        return QGraphicsObject::collidesWithItem(other, mode);
    return Collides(other);
}

// Whether the scene holds an item that collides with this one, as collidingItems() would list it. Only
// that matters here, so the search stops at the first one; the game's scene keeps no index, so its list of
// items comes as it is, unsorted.
bool gamespaceitemletter::TouchesAnotherItem() const
{
    const QList<QGraphicsItem *> items = scene()->items();
    for (const QGraphicsItem *item : items) {
        if (item != this && Collides(item))
            return true;
    }
    return false;
}

bool gamespaceitemletter::Collides(const QGraphicsItem *other) const
{
    SceneCorners();
    const auto *item = qgraphicsitem_cast<const gamespaceitemletter *>(other);
    if (!item) {
        // A line item builds its stroked outline to answer boundingRect(); the line and the pen width bound
        // that outline too, at no cost.
        QRectF reach;
        if (const auto *line = qgraphicsitem_cast<const QGraphicsLineItem *>(other)) {
            const qreal margin = qMax<qreal>(1, line->pen().widthF());
            reach = line->sceneTransform().mapRect(
                QRectF(line->line().p1(), line->line().p2()).normalized().adjusted(-margin, -margin, margin, margin));
        } else {
            reach = other->sceneBoundingRect();
        }
        if (!m_cornerBounds.intersects(reach))
            return false;
        return QGraphicsObject::collidesWithItem(other, Qt::IntersectsItemShape);
    }
    const QPolygonF &theirs = item->SceneCorners();
    if (!m_cornerBounds.intersects(item->m_cornerBounds))
        return false;
    return !separatedByEdgeOf(m_corners, theirs) && !separatedByEdgeOf(theirs, m_corners);
}

const QPolygonF &gamespaceitemletter::SceneCorners() const
{
    if (!m_cornersValid) {
        const QRectF r = boundingRect();
        const QTransform transform = sceneTransform();
        m_corners = QPolygonF({ transform.map(r.topLeft()), transform.map(r.topRight()), transform.map(r.bottomRight()),
            transform.map(r.bottomLeft()) });
        m_cornerBounds = m_corners.boundingRect();
        m_cornersValid = true;
    }
    return m_corners;
}

QVariant gamespaceitemletter::itemChange(GraphicsItemChange change, const QVariant &value)
{
    switch (change) {
    case ItemPositionHasChanged:
    case ItemTransformHasChanged:
    case ItemRotationHasChanged:
    case ItemScaleHasChanged:
    case ItemTransformOriginPointHasChanged:
    case ItemParentHasChanged:
        m_cornersValid = false;
        break;
    default:
        break;
    }
    return QGraphicsObject::itemChange(change, value);
}

int gamespaceitemletter::type() const
{
    return Type;
}

void gamespaceitemletter::TurnAway()
{
    UpdateMarkArea();
    setRotation(rotation() + 180 + GameRandom() % 40);
    const qreal w = boundingRect().width();
    const QPointF ahead = mapToParent(-w, -(w + 2));
    if (scene() && scene()->sceneRect().contains(ahead))
        setPos(ahead);
    UpdateMarkArea();
}

void gamespaceitemletter::UpdateMarkArea() const
{
    if (m_greenCircle && scene())
        scene()->update(mapRectToScene(MarkArea));
}

void gamespaceitemletter::StartGreenCircle()
{
    m_greenCircle = true;
    UpdateMarkArea();
    emit SignalGreenCircleStart();
    m_blinkClock.start();
}

bool gamespaceitemletter::IsGreenCircleActive() const
{
    return m_greenCircle;
}

void gamespaceitemletter::Hit()
{
    UpdateMarkArea();
    prepareGeometryChange();
    m_frame = 0;
    m_kind = Explosion;
    m_cornersValid = false;
    m_greenCircle = false;
    m_blinkCount = 0;
    emit SignalGreenCircleStop();
}

int gamespaceitemletter::Kind() const
{
    return m_kind;
}

int gamespaceitemletter::Index() const
{
    return m_index;
}

QString gamespaceitemletter::Letter() const
{
    return m_letter;
}

double gamespaceitemletter::Speed() const
{
    return m_speed;
}

int gamespaceitemletter::Frame() const
{
    return m_frame;
}

int gamespaceitemletter::BlinkCount() const
{
    return m_blinkCount;
}

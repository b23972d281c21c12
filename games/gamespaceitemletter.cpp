#include "games/gamespaceitemletter.h"

#include "games/gamerandom.h"

#include <QGraphicsScene>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>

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

    setPos(mapToParent(0, -m_speed));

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

void gamespaceitemletter::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);

    if (scene() && !scene()->collidingItems(this, Qt::IntersectsItemShape).isEmpty())
        TurnAway();

    switch (m_kind) {
    case LetterBall:
        paintLetterBall(painter);
        break;
    case SmallObject:
        painter->drawPixmap(QRectF(0, 0, ObjectSize, ObjectSize),
                            cachedPixmap(framePath("donuts2/donuts2_", ".jpeg", m_frame)),
                            QRectF(0, 0, ObjectSize, ObjectSize));
        break;
    case SecondObject:
        painter->drawPixmap(QRectF(0, 0, ObjectSize, ObjectSize),
                            cachedPixmap(framePath("donuts3/donuts3_", ".jpeg", m_frame)),
                            QRectF(0, 0, ObjectSize, ObjectSize));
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
    QLinearGradient gradient(0, 0, 40, 30);
    gradient.setColorAt(0, QColor(235, 0, 9));
    gradient.setColorAt(0.3, QColor(215, 132, 10));
    gradient.setColorAt(0.9, QColor(205, 255, 255));
    gradient.setColorAt(1, QColor(180, 214, 56));

    if (m_greenCircle) {
        // The blink steps here, in the paint, so a mark lasts eleven steps of at least 500 ms each.
        if (m_blinkClock.elapsed() > BlinkPeriodMs) {
            m_aimToggle = !m_aimToggle;
            m_blinkClock.start();
            ++m_blinkCount;
            if (m_blinkCount >= BlinkLimit) {
                m_greenCircle = false;
                m_blinkCount = 0;
                emit SignalGreenCircleStop();
            }
        }
        const QString aim = m_aimToggle ? QStringLiteral(":/spacegame/images/greencircle/aim_a.jpg")
                                        : QStringLiteral(":/spacegame/images/greencircle/aim_b.jpg");
        painter->drawTiledPixmap(QRectF(-12, -12, BallSize, BallSize), cachedPixmap(aim), QPointF(0, 0));
    }

    const QRectF ball(0, 0, 40, 40);
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(ball);
    QPainterPath circle;
    circle.addEllipse(ball);
    painter->fillPath(circle, gradient);
    painter->drawText(ball, Qt::AlignCenter, m_letter);
}

void gamespaceitemletter::paintExplosion(QPainter *painter)
{
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->drawPixmap(QRectF(0, 0, ExplosionSize, ExplosionSize),
                        cachedPixmap(framePath("explosion2/explo2_", ".png", m_frame)),
                        QRectF(0, 0, ExplosionSize, ExplosionSize));
    // The game window removes the item later, from the event loop, never inside this paint.
    if (m_frame == ExplosionLastFrame)
        emit DeleteMeFromScene(m_index);
    else
        ++m_frame;
}

void gamespaceitemletter::TurnAway()
{
    setRotation(rotation() + 180 + GameRandom() % 40);
    const qreal w = boundingRect().width();
    const QPointF ahead = mapToParent(-w, -(w + 2));
    if (scene() && scene()->sceneRect().contains(ahead))
        setPos(ahead);
}

void gamespaceitemletter::StartGreenCircle()
{
    m_greenCircle = true;
    emit SignalGreenCircleStart();
    m_blinkClock.start();
}

bool gamespaceitemletter::IsGreenCircleActive() const
{
    return m_greenCircle;
}

void gamespaceitemletter::Hit()
{
    prepareGeometryChange();
    m_frame = 0;
    m_kind = Explosion;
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

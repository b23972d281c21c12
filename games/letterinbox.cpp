#include "games/letterinbox.h"

#include "keyboard/keynames.h"

#include <QCache>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTimer>
#include <QTransform>
#include <QtGlobal>
#include <QtMath>

#include <array>
#include <cstring>
#include <memory>

namespace {
constexpr int SwingLimit = 45;
constexpr int SwingStep = 3;
constexpr int BounceStep = 30;
constexpr int MinimumReportAge = 500;
constexpr double ShrinkFactor = 0.75;
constexpr double FontRatio = 0.58;
constexpr float SpeedToPixels = 0.1f;
// Ink keeps this many pixels clear of the disc's outline.
constexpr double InkClearance = 1;
const QString LetterFamily = QStringLiteral("Baghdad");

QFont LetterFont(int pointSize)
{
    QFont font(LetterFamily);
    font.setPointSize(pointSize);
    return font;
}

struct Ink
{
    QPoint offset; // the shift that centres the ink on the disc
    double reach = 0; // farthest distance of the shifted ink from the disc's centre
};

// Pictures of discs kept for their next paints: about a thousand, what the first two minutes of a game with eight
// keys draw. Its discs all fall, bounce and swing alike, so the same pictures come back; at half this size they were
// pushed out before they came back, and drawn anew about twenty times a second.
constexpr int DiscPictureCacheBytes = 32 * 1024 * 1024;

quint64 BitsOf(double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// A key of a letter and numbers, compared exactly: a double by its bits, so a cached answer or picture is only used
// for what it was made from.
template <int Count> struct LetterKey
{
    QString letter;
    std::array<quint64, Count> numbers;

    bool operator==(const LetterKey &other) const { return numbers == other.numbers && letter == other.letter; }
};

template <int Count> uint qHash(const LetterKey<Count> &key, uint seed = 0)
{
    return qHashRange(key.numbers.begin(), key.numbers.end(), qHash(key.letter, seed));
}

QImage ImageAt(int width, int height, int dpiX, int dpiY)
{
    constexpr double DotsPerInchToMetre = 1 / 0.0254;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(qRound(dpiX * DotsPerInchToMetre));
    image.setDotsPerMeterY(qRound(dpiY * DotsPerInchToMetre));
    return image;
}

// Draws the letter as the disc draws it, unclipped, on a device of that resolution and measures its ink.
Ink MeasureInk(const QString &text, int discSize, int pointSize, int dpiX, int dpiY)
{
    const QFont font = LetterFont(pointSize);
    const QImage probe = ImageAt(1, 1, dpiX, dpiY);
    const QFontMetrics metrics(font, &probe);
    // Room for ink reaching out of the disc by a line's height and a text's width on every side.
    const int margin = metrics.height() + metrics.horizontalAdvance(text);

    const int side = discSize + 2 * margin;
    QImage image = ImageAt(side, side, dpiX, dpiY);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(margin, margin, discSize, discSize), Qt::AlignCenter | Qt::TextDontClip, text);
    painter.end();

    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > 0) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    Ink ink;
    if (right < 0)
        return ink;
    const double centre = discSize / 2.0;
    ink.offset = QPoint(
        qRound(centre + margin - (left + right + 1) / 2.0), qRound(centre + margin - (top + bottom + 1) / 2.0));
    for (int y = top; y <= bottom; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = left; x <= right; ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            // The pixel's corner farthest from the centre.
            const double fromLeft = x - margin + ink.offset.x() - centre;
            const double fromTop = y - margin + ink.offset.y() - centre;
            const double dx = qMax(qAbs(fromLeft), qAbs(fromLeft + 1));
            const double dy = qMax(qAbs(fromTop), qAbs(fromTop + 1));
            ink.reach = qMax(ink.reach, qSqrt(dx * dx + dy * dy));
        }
    }
    return ink;
}
} // namespace

struct LetterInBox::DiscPicture
{
    QImage image;
    QPoint origin; // where the picture's top left lies from the painter's whole-pixel place
};

LetterInBox::LetterInBox(int type, int id)
    : id(id)
    , kind(type)
{
    birthClock.start();
    killTimer = new QTimer(this);
    dropTimer = new QTimer(this);
    connect(killTimer, &QTimer::timeout, this, &LetterInBox::killme_slot);
    connect(dropTimer, &QTimer::timeout, this, &LetterInBox::dropdown_slot);
    // The games draw from qrand()'s one application-wide sequence, which the falling-keys game seeds.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    angle = qrand() % 90 - SwingLimit;
    QT_WARNING_POP
}

void LetterInBox::SetSize(int newSize)
{
    // Must come before size changes, because boundingRect() is computed from size and the scene
    // has to learn of the old area first.
    prepareGeometryChange();
    size = newSize;
    update();
}

void LetterInBox::SetAngle(int degrees)
{
    angle = degrees;
    update();
}

void LetterInBox::SetLetter(const QString &text)
{
    letter = text;
    update();
}

void LetterInBox::SetNoInnerCircle(bool noDot)
{
    noInnerDot = noDot;
    update();
}

void LetterInBox::StartRotation()
{
    // Until this runs the clock is invalid and paint() leaves the angle alone.
    rotationClock.start();
}

void LetterInBox::StartDrop()
{
    dropTimer->start(int(dropInterval));
}

// The flag selects both the colours and the signal that paint() uses from now on: ScoreChanged for
// a correct hit, LostChanged otherwise.
void LetterInBox::MarkHit(bool isCorrect)
{
    hit = true;
    correct = isCorrect;
    update();
    StartKillTimer();
}

void LetterInBox::StartKillTimer()
{
    killTimer->start(killInterval);
}

bool LetterInBox::IsHit() const
{
    return hit;
}

// Ends the fall and reports the removal, but the item stays in the scene.
void LetterInBox::RemoveFromPlay()
{
    dropTimer->stop();
    emit Removed(id);
}

void LetterInBox::RemoveSelf()
{
    killTimer->stop();
    dropTimer->stop();
    if (scene())
        scene()->removeItem(this);
    // A box younger than 500 ms disappears without either signal.
    if (birthClock.elapsed() >= MinimumReportAge) {
        emit DeleteMeFromScene(id, QPointer<LetterInBox>(this));
        emit Removed(id);
    }
    // Never deleted from inside its own slots: the event loop frees it once this tick has returned.
    deleteLater();
}

LetterInBox::LetterFit LetterInBox::FitLetter(const QString &text, int discSize, int dpiX, int dpiY)
{
    static QHash<LetterKey<3>, LetterFit> fits;
    const LetterKey<3> key { text, { quint64(discSize), quint64(dpiX), quint64(dpiY) } };
    const auto known = fits.constFind(key);
    if (known != fits.constEnd())
        return *known;

    const double limit = discSize / 2.0 - InkClearance;
    LetterFit fit;
    int failing = int((discSize / 2) / FontRatio) + 1; // the smallest point size known to be too large
    int pointSize = failing - 1;
    while (pointSize > 0) {
        const Ink ink = MeasureInk(text, discSize, pointSize, dpiX, dpiY);
        if (ink.reach <= limit) {
            fit = LetterFit { pointSize, ink.offset };
            if (pointSize + 1 >= failing)
                break;
            ++pointSize;
        } else {
            failing = pointSize;
            if (fit.pointSize > 0)
                break;
            // Ink grows about in step with the point size: jump near the size that fits, then step up to it.
            pointSize = qMin(pointSize - 1, int(pointSize * limit / ink.reach));
        }
    }
    fits.insert(key, fit);
    return fit;
}

QRectF LetterInBox::boundingRect() const
{
    return QRectF(0, 0, size, size);
}

void LetterInBox::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (rotationClock.isValid() && rotationClock.elapsed() > rotationInterval) {
        rotationClock.restart();
        RotateObject();
    }

    const int r0 = size / 2;
    if (int(r0 / FontRatio) == 0) {
        if (!ended) {
            ended = true;
            killTimer->stop();
            dropTimer->stop();
            disconnect();
            // The scene is painting right now; leave it once the paint is over.
            QMetaObject::invokeMethod(this, &LetterInBox::LeaveScene, Qt::QueuedConnection);
        }
        return;
    }

    painter->setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 40, 30);
    QColor letterColour;
    if (!hit || correct) {
        gradient.setColorAt(0, QColor(235, 0, 9));
        gradient.setColorAt(0.3, QColor(215, 132, 10));
        gradient.setColorAt(0.9, QColor(205, 255, 255));
        gradient.setColorAt(1, QColor(180, 214, 56));
        letterColour = QColor(255, 0, 0);
    } else {
        gradient.setColorAt(0, QColor(0, 0, 9));
        gradient.setColorAt(0.6, QColor(0, 1, 0));
        gradient.setColorAt(0.9, QColor(255, 255, 244));
        gradient.setColorAt(1, QColor(0, 0, 0));
        letterColour = QColor(255, 255, 255);
    }

    if (hit) {
        if (correct)
            emit ScoreChanged(id, int(scenePos().y()));
        else
            emit LostChanged(id, 1);
    }

    int r;
    if (hit) {
        size = int(size * ShrinkFactor);
        r = int(size * 0.5);
    } else {
        r = size / 2;
    }

    const QPaintDevice *device = painter->device();
    const QString printed = PrintedCaption(letter);
    const LetterFit fit = FitLetter(printed, size, device->logicalDpiX(), device->logicalDpiY());
    const DiscLook look { gradient, letterColour, fit, r, printed };
    // A disc looks the same on many paints: the same letter, size, colours and turn. On the raster engine it is
    // drawn once into a picture under the painter's transform less its whole pixels, and that picture is put
    // down at those whole pixels, which lays the same pixels as drawing it anew.
    const QTransform transform = painter->combinedTransform();
    if (painter->paintEngine()->type() != QPaintEngine::Raster || painter->opacity() != 1
        || device->devicePixelRatioF() != 1 || transform.type() > QTransform::TxShear) {
        DrawDisc(painter, look);
    } else {
        const QPoint whole(qFloor(transform.dx()), qFloor(transform.dy()));
        const QTransform rest = transform * QTransform::fromTranslate(-whole.x(), -whole.y());
        const QPen pen = painter->pen();
        // Everything the picture's pixels depend on.
        const LetterKey<15> key { letter,
            { quint64(size), quint64(hit && !correct), quint64(noInnerDot), BitsOf(rest.m11()), BitsOf(rest.m12()),
                BitsOf(rest.m21()), BitsOf(rest.m22()), BitsOf(rest.dx()), BitsOf(rest.dy()),
                quint64(device->logicalDpiX()), quint64(device->logicalDpiY()), pen.color().rgba(),
                BitsOf(pen.widthF()), quint64(pen.style()), quint64(painter->layoutDirection()) } };
        static QCache<LetterKey<15>, DiscPicture> pictures(DiscPictureCacheBytes);
        DiscPicture *picture = pictures.object(key);
        std::unique_ptr<DiscPicture> drawn;
        if (!picture) {
            // The disc's reach: its square, the dot below it and the outer half of the outline.
            const qreal margin = pen.widthF() / 2 + 2;
            const QRectF reach = QRectF(0, 0, size, size)
                                     .united(QRectF(r, 2 * r, r / 8, r / 8))
                                     .adjusted(-margin, -margin, margin, margin);
            const QRect area = rest.mapRect(reach).toAlignedRect();
            drawn.reset(new DiscPicture {
                ImageAt(area.width(), area.height(), device->logicalDpiX(), device->logicalDpiY()), area.topLeft() });
            picture = drawn.get();
            picture->image.fill(Qt::transparent);
            QPainter discPainter(&picture->image);
            discPainter.setRenderHints(painter->renderHints());
            discPainter.setPen(pen);
            discPainter.setLayoutDirection(painter->layoutDirection());
            discPainter.setTransform(rest * QTransform::fromTranslate(-area.left(), -area.top()));
            DrawDisc(&discPainter, look);
            discPainter.end();
        }
        painter->save();
        painter->resetTransform();
        painter->drawImage(whole + picture->origin, picture->image);
        painter->restore();
        // A picture larger than the whole cache is freed here at once, after its one use.
        if (drawn)
            pictures.insert(key, drawn.release(), int(picture->image.sizeInBytes()));
    }

    setTransform(QTransform().translate(r0, r0).rotate(angle).translate(-r0, -r0));
}

void LetterInBox::DrawDisc(QPainter *painter, const DiscLook &look) const
{
    QPainterPath path;
    path.addEllipse(QRectF(0, 0, size, size));
    if (!noInnerDot)
        path.addEllipse(QRectF(look.radius, 2 * look.radius, look.radius / 8, look.radius / 8));
    painter->fillPath(path, look.gradient);
    painter->strokePath(path, painter->pen());

    if (look.fit.pointSize > 0) {
        painter->setFont(LetterFont(look.fit.pointSize));
        painter->setPen(QPen(look.letterColour, 1));
        // The fit keeps the ink inside the disc; nothing is clipped away.
        painter->drawText(boundingRect().translated(look.fit.offset), Qt::AlignCenter | Qt::TextDontClip, look.text);
    }
}

void LetterInBox::dropdown_slot()
{
    dropTicks += 1;
    // Direction is 1 while falling and -1 while rising, so gravity speeds up the fall and slows
    // the climb. The division by 1000 turns milliseconds into seconds.
    const float v = direction * gravity * dropTicks * dropInterval / 1000 + startSpeed;

    if (collidingItems().isEmpty()) {
        lastY = int(y());
        if (direction > 0) {
            setY(int(lastY + SpeedToPixels * v));
        } else {
            setY(lastY - SpeedToPixels * v);
            // Compares the position before this step; at the top of the bounce the box turns to
            // falling and its acceleration starts again from zero.
            if (lastY <= floorY - bounceHeight) {
                direction = 1;
                dropTicks = 0;
            }
        }
    }

    // Tested again because the move above may have caused the contact. Any colliding scene item
    // counts as the floor.
    if (!collidingItems().isEmpty()) {
        startSpeed = int(v);
        dropTicks = 0;
        direction = -1;
        if (bounces < bounceLimit) {
            // Lifts the box clear by 30 more each time: 0 at the first bounce, 30 at the second,
            // 60 at the third.
            setY(floorY - BounceStep * bounces);
            bounces += 1;
            bounceHeight = int(bounceHeight * 0.5);
        } else {
            // With the bounces used up, the next contact counts as a loss and starts the kill
            // timer.
            dropTimer->stop();
            MarkHit(false);
        }
    }
}

void LetterInBox::killme_slot()
{
    killTicks += 1;
    // The bounce limit also sets the number of kill ticks, so changing it alters how long a hit
    // box stays visible.
    if (killTicks < bounceLimit)
        update();
    else
        RemoveSelf();
}

// Swings in steps of 3 and turns only after reaching the limit, so it can overshoot by up to 2
// degrees: 44 goes to 47, then back to 44.
void LetterInBox::RotateObject()
{
    if (swingUp) {
        if (angle < SwingLimit) {
            angle += SwingStep;
        } else {
            swingUp = false;
            angle -= SwingStep;
        }
    } else {
        if (angle <= -SwingLimit) {
            swingUp = true;
            angle += SwingStep;
        } else {
            angle -= SwingStep;
        }
    }
}

void LetterInBox::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    MarkHit(true);
    QGraphicsObject::mousePressEvent(event);
}

// Runs from the event loop after paint() has stopped the timers and cut the connections, so this
// exit reports nothing.
void LetterInBox::LeaveScene()
{
    if (scene())
        scene()->removeItem(this);
    deleteLater();
}

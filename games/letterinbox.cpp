/*
 * Animates a letter in a round box that falls, bounces, swings and finally shrinks away. The drop
 * timer moves it, while the kill timer requests repaints and later removes it. Much of the state
 * changes inside paint(): it advances the swing, shrinks a hit box and emits the score or loss
 * signal, so these depend on how often the box is painted. The box leaves the scene either through
 * RemoveSelf(), or through LeaveScene() once it has become too small to draw.
 */
#include "games/letterinbox.h"

#include <QColor>
#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTimer>
#include <QTransform>
#include <QtGlobal>

namespace {
// The start angle, qrand() % 90 - SwingLimit, lies between -45 and 44 and so within the swing
// range.
constexpr int SwingLimit = 45;
constexpr int SwingStep = 3;
constexpr int BounceStep = 30;
constexpr int MinimumReportAge = 500;
constexpr double ShrinkFactor = 0.75;
constexpr double FontRatio = 0.58;
constexpr float SpeedToPixels = 0.1f;
} // namespace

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
    // True once size is below 2: a size of 2 gives r0 = 1 and int(1 / 0.58) = 1, a size of 1 gives
    // 0. The ended flag keeps later paints from queuing LeaveScene() again.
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
    QFont font(QStringLiteral("Baghdad"));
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

    // Emitted on each paint of a hit box, not once per hit. The value for a correct hit is the
    // current height on the scene.
    if (hit) {
        if (correct)
            emit ScoreChanged(id, int(scenePos().y()));
        else
            emit LostChanged(id, 1);
    }

    int r;
    if (hit) {
        // One step per paint, rounded down: 40 becomes 30, then 22, then 16.
        size = int(size * ShrinkFactor);
        r = int(size * 0.5);
    } else {
        r = size / 2;
    }

    QPainterPath path;
    path.addEllipse(QRectF(0, 0, size, size));
    if (!noInnerDot)
        path.addEllipse(QRectF(r, 2 * r, r / 8, r / 8));
    painter->fillPath(path, gradient);
    painter->strokePath(path, painter->pen());

    const int pointSize = int(r / FontRatio);
    // The shrink above can bring r down to 0 even though r0 passed the earlier test, and a font
    // can't have a point size of 0.
    if (pointSize > 0) {
        font.setPointSize(pointSize);
        painter->setFont(font);
        painter->setPen(QPen(letterColour, 1));
        painter->drawText(boundingRect(), Qt::AlignCenter, letter);
    }

    // Turns the item about (r0, r0), its centre before this paint's shrink. The painter is already
    // set up, so the new angle shows from the next paint on.
    setTransform(QTransform().translate(r0, r0).rotate(angle).translate(-r0, -r0));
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

#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QGraphicsObject>
#include <QLinearGradient>
#include <QPoint>
#include <QPointer>
#include <QString>

class QTimer;

// A letter disc of the falling-keys game: it falls under gravity, bounces three times, swings while it is drawn,
// and once hit or lost shrinks at every paint until it leaves its scene and deletes itself later.
class LetterInBox : public QGraphicsObject
{
    Q_OBJECT

public:
    // Bounces before the next landing loses the disc, and kill ticks before it leaves its scene.
    static constexpr int bounceLimit = 3;

    LetterInBox(int type, int id);

    void SetSize(int newSize);
    void SetAngle(int degrees);
    void SetLetter(const QString &text);
    void SetNoInnerCircle(bool noDot);

    void StartRotation();
    void StartDrop();
    void MarkHit(bool isCorrect);
    void StartKillTimer();
    bool IsHit() const;
    void RemoveFromPlay();
    void RemoveSelf();

    // How a letter is drawn on a disc of this size: the largest point size, up to the disc's own, at which its ink
    // lies whole inside the disc's circle, and the whole-pixel shift that centres that ink. Measured by drawing the
    // letter once per letter, size and device resolution; the answer is kept.
    struct LetterFit
    {
        int pointSize = 0; // 0: not even the smallest size fits, nothing is drawn
        QPoint offset;
    };
    static LetterFit FitLetter(const QString &text, int discSize, int dpiX, int dpiY);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void ScoreChanged(int id, int y);
    void LostChanged(int id, int n);
    void DeleteMeFromScene(int id, QPointer<LetterInBox> self);
    void Removed(int id);

public slots:
    void dropdown_slot();
    void killme_slot();
    void RotateObject();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    struct DiscLook
    {
        QLinearGradient gradient;
        QColor letterColour;
        LetterFit fit;
        int radius;
        QString text; // the caption as the key shows it
    };
    struct DiscPicture;
    void DrawDisc(QPainter *painter, const DiscLook &look) const;
    void LeaveScene();

    QElapsedTimer birthClock;
    QPointer<QTimer> dropTimer;
    int id;
    QString letter;
    int size = 60;
    QPointer<QTimer> killTimer;
    double angle = 0;
    bool hit = false;
    int killTicks = 0;
    bool swingUp = true;
    int dropTicks = 0;
    float direction = 1;
    int startSpeed = 10;
    int floorY = 385;
    int lastY = 0;
    int bounces = 0;
    float gravity = 9.8f;
    int bounceHeight = 200;
    bool correct = false;
    float dropInterval = 50;
    bool noInnerDot = false;
    int killInterval = 20;
    QElapsedTimer rotationClock;
    int rotationInterval = 40;
    // The creator's kind code (thrown disc or intro letter); kept for the creator, never read here.
    int kind;
    bool ended = false;
};

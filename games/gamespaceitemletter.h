#pragma once

#include <QElapsedTimer>
#include <QFont>
#include <QGraphicsObject>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <QString>

// One item of the keys-in-space game. By kind: 1 a letter ball that can be marked as the target, 2 and 3 the
// two animated decorative objects, 4 the explosion that a shot letter ball becomes.
class gamespaceitemletter : public QGraphicsObject
{
    Q_OBJECT

public:
    gamespaceitemletter(double speed, int kind, QString letter, int index);

    void advance(int phase) override;
    QRectF boundingRect() const override;
    // Where the item may draw, in its own coordinates: its bounding rectangle and the target mark beyond it.
    QRectF PaintedArea() const;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    // The same answer as the default shape test, found faster between two of these items.
    bool collidesWithItem(const QGraphicsItem *other, Qt::ItemSelectionMode mode) const override;
    int type() const override;
    enum { Type = UserType + 1 };

    void TurnAway();
    void StartGreenCircle();
    bool IsGreenCircleActive() const;
    void Hit();

    int Kind() const;
    int Index() const;
    QString Letter() const;
    double Speed() const;
    int Frame() const;
    int BlinkCount() const;

signals:
    void SignalGreenCircleStart();
    void SignalGreenCircleStop();
    void DeleteMeFromScene(int index);

private:
    friend class tst_GamespaceItemLetter;

    void paintLetterBall(QPainter *painter);
    void paintExplosion(QPainter *painter);
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    bool TouchesAnotherItem() const;
    // The target mark reaches beyond the bounding rectangle; its place on the scene is repainted where it was and
    // where it goes, so that the view need repaint no more than what moved.
    void UpdateMarkArea() const;
    bool Collides(const QGraphicsItem *other) const;
    // The four corners of the bounding rectangle on the scene, kept until the item moves, turns or changes kind.
    const QPolygonF &SceneCorners() const;

    mutable bool m_cornersValid = false;
    mutable QPolygonF m_corners;
    mutable QRectF m_cornerBounds;
    // The ball with its outline and letter, drawn once for the pen and font it is painted with.
    QPixmap m_ballPicture;
    QRectF m_ballPictureArea;
    QPen m_ballPen;
    QFont m_ballFont;
    qreal m_ballPixelRatio = 0;

    int m_kind;
    int m_index;
    QString m_letter;
    double m_speed;
    int m_frame = 0;
    QElapsedTimer m_frameClock;
    bool m_greenCircle = false;
    bool m_aimToggle = false;
    QElapsedTimer m_blinkClock;
    int m_blinkCount = 0;
};

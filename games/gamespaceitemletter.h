#pragma once

#include <QElapsedTimer>
#include <QGraphicsObject>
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
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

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

#pragma once

#include <QPointer>
#include <QWidget>

class QCloseEvent;
class QFocusEvent;
class QGraphicsScene;
class QGraphicsView;
class QKeyEvent;

// The finger window beside the practice window: the hand and the finger that should have typed the last wrong
// letter. It takes no focus and is shown without activation, so typing stays with the practice window.
class HandView : public QWidget
{
    Q_OBJECT

public:
    HandView(QWidget *parent, int x, int y, int w, int h);

    // Adds the hand picture of side (-1 left, anything else right) and, for fingers 1 to 4, the finger's dot.
    static void DrawHand(const QString &picture, int side, int finger, QGraphicsView *view, QGraphicsScene *scene);

    QPointer<QGraphicsScene> Scene;
    QPointer<QGraphicsView> View;

signals:
    void IGetDestroyed();
    void handwindowvisiblestate(bool visible);

public slots:
    void SLOT_showhandinpop(int side, int finger);
    void Show(bool visible);
    void moveit(int x, int y);
    void CloseHand();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

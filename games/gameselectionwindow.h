#pragma once

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QStringList>

class KeyBoardMap;
class QCloseEvent;
class QMouseEvent;
class QPaintEvent;
class QPainterPath;

// The frameless speech-bubble popup below the start menu's Games button: it offers the two typing games, lets the
// player choose the keys on the key picker and then runs the chosen game modally.
class GameSelectionWindow : public QDialog
{
    Q_OBJECT

public:
    explicit GameSelectionWindow(int x, int y, QWidget *parent = nullptr);
    ~GameSelectionWindow() override;

    // Raises and activates the popup, or its key picker while the keys are being chosen; false when neither is
    // shown (the popup is closed or its game is running).
    bool BringToFront();

    // Places the popup wholly on the area (a screen's available part), its stem's tip on the visible part of the
    // Games button; all in global coordinates, menu being the start menu's position and client size, from which the
    // popup's position was worked out. The popup stays below the menu where it fits there, and moves only as far
    // as the area asks; where it does not fit below, it opens above the menu, mirrored vertically so that its stem
    // points down at the button; where it fits neither way, it lies on the side with more room.
    void KeepOnScreen(const QRect &area, const QRect &menu, const QRect &gamesButton);
    // The middle of the stem, in popup coordinates.
    int StemCentre() const;
    // Whether the popup is mirrored: its stem at the bottom, pointing down.
    bool StemPointsDown() const;

signals:
    void showHarfixmain();

public slots:
    void ReturnFrKbMap(bool started, QStringList keys, int gameType);
    void onclick_button1();
    void onclick_button2();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void ChooseGame(int gameType);
    void RunGame(int gameType, const QStringList &keys);
    // The bubble and the stem as drawn with the stem up, before any mirroring.
    QRectF BubbleRect() const;
    // How far the stem's middle may lie from the popup's middle and still stand on the straight part of the
    // bubble's edge.
    int StemReach() const;
    QPainterPath Outline() const;
    void MirrorVertically(bool stemDown);

    QPointer<KeyBoardMap> keyPicker;
    bool dragging = false;
    QPoint lastDragPos;
    int stemShift = 0; // from the middle of the popup
    bool stemPointsDown = false;
};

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

    // Moves the popup into the area (a screen's available part) and its stem the opposite way, so that the stem
    // goes on pointing where it pointed, as far as the straight part of the bubble's top edge reaches.
    void KeepOnScreen(const QRect &area);
    // The middle of the stem, in popup coordinates.
    int StemCentre() const;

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
    QRectF BubbleRect() const;

    QPointer<KeyBoardMap> keyPicker;
    bool dragging = false;
    QPoint lastDragPos;
    int stemShift = 0; // from the middle of the popup
};

#include "games/gameselectionwindow.h"

#include "games/game1.h"
#include "games/gamespacewindow.h"
#include "keyboard/keyboardmap.h"

#include <QCloseEvent>
#include <QColor>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPushButton>
#include <QScopeGuard>
#include <QTransform>

namespace {
constexpr int PopupWidth = 508;
constexpr int PopupHeight = 204;
constexpr int FallingKeysGame = 1;
constexpr int SpaceGame = 2;
constexpr int BubbleTop = 30;
constexpr int BubbleRoundness = 30;
constexpr int StemTop = 15;
constexpr int StemWidth = 10;

const char *const CloseButtonStyle
    = "QPushButton:enabled { border: 2px solid #8f8f91; border-radius: 6px; "
      "background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #eb5287, stop: 1 #ffff0a); "
      "max-width: 32px; max-height: 32px; color: white; }"
      "QPushButton:pressed { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #ffff0a, "
      "stop: 1 #eb5287); color: black; }";

QString GameButtonStyle(const QString &picture)
{
    // The picture comes after the gradient: the background shorthand would otherwise clear it again.
    return QStringLiteral("QPushButton:enabled { padding-left: 4px; border: 2px solid #8f8f91; border-radius: 6px; "
                          "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #ffff0a, stop: 1 #eb5287); "
                          "background-image: url(%1); max-width: 124px; max-height: 124px; color: white; }"
                          "QPushButton:pressed { background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, "
                          "stop: 0 #aaaaaa, stop: 1 #ffff0a); color: black; }")
        .arg(picture);
}
} // namespace

GameSelectionWindow::GameSelectionWindow(int x, int y, QWidget *parent)
    : QDialog(parent)
{
    // A closed popup is not shown again (each click on Games that finds none shown makes a new one): it goes, with
    // its key picker, once its closing is handled.
    setAttribute(Qt::WA_DeleteOnClose);
    keyPicker = new KeyBoardMap(true, nullptr);
    connect(keyPicker, &KeyBoardMap::ExitKbMap, this, &GameSelectionWindow::ReturnFrKbMap);

    resize(PopupWidth, PopupHeight);
    move(x, y);
    setWindowFlags(Qt::FramelessWindowHint);

    auto *closeButton = new QPushButton(QStringLiteral("X"), this);
    closeButton->setObjectName(QStringLiteral("CloseBtn"));
    closeButton->setGeometry(20, 50, 32, 32);
    closeButton->setStyleSheet(QLatin1String(CloseButtonStyle));
    connect(closeButton, &QPushButton::clicked, this, &GameSelectionWindow::close);

    setStyleSheet(QStringLiteral("QWidget { background: transparent; border: 0 px;  }"));

    auto *title = new QLabel(tr("Select a typing game"), this);
    title->setGeometry(170, 35, 260, 20);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(
        QStringLiteral("QLabel {     border: 0px solid #8f8f91; color:black; background-color: transparent;}"));

    auto *fallingButton = new QPushButton(this);
    fallingButton->setGeometry(180, 60, 124, 124);
    fallingButton->setToolTip(tr("Falling keys game"));
    fallingButton->setStyleSheet(GameButtonStyle(QStringLiteral(":/images/game_falling_keys_124_ar.png")));
    connect(fallingButton, &QPushButton::clicked, this, &GameSelectionWindow::onclick_button1);

    auto *spaceButton = new QPushButton(this);
    spaceButton->setGeometry(320, 60, 124, 124);
    spaceButton->setToolTip(tr("Keys in space game"));
    spaceButton->setStyleSheet(GameButtonStyle(QStringLiteral(":/images/game_space_keys_124_ar.png")));
    connect(spaceButton, &QPushButton::clicked, this, &GameSelectionWindow::onclick_button2);
}

GameSelectionWindow::~GameSelectionWindow()
{
    // The picker has no parent; its selection lives as long as the popup that reopens it.
    delete keyPicker.data();
}

bool GameSelectionWindow::BringToFront()
{
    QWidget *shown = isVisible() ? static_cast<QWidget *>(this) : nullptr;
    if (!shown && keyPicker && keyPicker->isVisible())
        shown = keyPicker;
    if (!shown)
        return false;
    shown->raise();
    shown->activateWindow();
    return true;
}

void GameSelectionWindow::KeepOnScreen(const QRect &area, const QRect &menu, const QRect &gamesButton)
{
    const QPoint wanted = pos();
    // Above the menu the popup is the mirror image of the popup below it, about the menu's middle.
    const int belowY = wanted.y();
    const int aboveY = 2 * menu.top() + menu.height() - belowY - height();
    const auto fits = [&](int y) { return y >= area.top() && y + height() - 1 <= area.bottom(); };
    bool down = false;
    int y = belowY;
    if (!fits(belowY)) {
        down = fits(aboveY) || menu.top() - area.top() > area.bottom() - menu.bottom();
        y = qBound(area.top(), down ? aboveY : belowY, area.bottom() - height() + 1);
    }

    // The stem's tip: as near where the popup was built to have it as the visible part of the button allows.
    const QRect target = gamesButton.intersected(area);
    int tipLow = target.left() + StemWidth / 2;
    int tipHigh = target.right() + 1 - StemWidth / 2;
    if (tipLow > tipHigh)
        tipLow = tipHigh = target.center().x();
    const int half = width() / 2;
    int tip = qBound(tipLow, wanted.x() + half, tipHigh);

    // The popup: where it was built, as far as the area and the stem's reach let it stay there.
    const int leftmost = area.left();
    const int rightmost = area.right() + 1 - width();
    int x = qBound(leftmost, wanted.x(), rightmost);
    const int reachLow = qMax(leftmost, tip - half - StemReach());
    const int reachHigh = qMin(rightmost, tip - half + StemReach());
    if (reachLow <= reachHigh)
        x = qBound(reachLow, x, reachHigh);
    else
        // The button lies too near the area's edge: the stem stands over the bubble's rounded corner.
        tip = qBound(tipLow, x + half, tipHigh);
    const int side = half - 1 - StemWidth / 2;
    stemShift = qBound(-side, tip - (x + half), side);

    move(x, y);
    MirrorVertically(down);
    update();
}

int GameSelectionWindow::StemCentre() const
{
    return width() / 2 + stemShift;
}

bool GameSelectionWindow::StemPointsDown() const
{
    return stemPointsDown;
}

QRectF GameSelectionWindow::BubbleRect() const
{
    return QRectF(1, BubbleTop, width() - 2, height() - 39);
}

int GameSelectionWindow::StemReach() const
{
    // The bubble's corners are rounded over this much of its width at each end; the stem stands beside them.
    const qreal corner = BubbleRect().width() / 2 * BubbleRoundness / 100;
    return int(width() / 2 - BubbleRect().left() - corner) - StemWidth / 2 - 1;
}

QPainterPath GameSelectionWindow::Outline() const
{
    QPainterPath outline;
    outline.addRoundedRect(BubbleRect(), BubbleRoundness, BubbleRoundness, Qt::RelativeSize);
    QRectF stem(StemCentre() - StemWidth / 2, StemTop, StemWidth, BubbleTop - StemTop);
    if (qAbs(stemShift) <= StemReach()) {
        outline.addRect(stem);
    } else {
        // Over a rounded corner the stem goes down to where the corner ends, and is one with the bubble.
        stem.setBottom(BubbleTop + BubbleRect().height() / 2 * BubbleRoundness / 100);
        QPainterPath stemPath;
        stemPath.addRect(stem);
        outline = outline.united(stemPath);
    }
    if (stemPointsDown)
        outline = QTransform(1, 0, 0, -1, 0, height()).map(outline);
    return outline;
}

void GameSelectionWindow::MirrorVertically(bool stemDown)
{
    if (stemDown == stemPointsDown)
        return;
    stemPointsDown = stemDown;
    // The contents keep their places in the bubble, which the mirror moves up by this much.
    const int shift = height() - 2 * int(BubbleRect().top()) - int(BubbleRect().height());
    const QList<QWidget *> children = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        child->move(child->pos() + QPoint(0, stemDown ? shift : -shift));
}

void GameSelectionWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        dragging = true;
        lastDragPos = event->globalPos();
    }
}

void GameSelectionWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        dragging = false;
}

void GameSelectionWindow::mouseMoveEvent(QMouseEvent *event)
{
    // A move event reports held buttons in buttons(), not in button(). Each step adds only the
    // distance since the last event: from (300, 200) to (310, 195) the window shifts by (10, -5),
    // and the new point becomes the reference.
    if ((event->buttons() & Qt::LeftButton) && dragging) {
        move(pos() + event->globalPos() - lastDragPos);
        lastDragPos = event->globalPos();
    }
}

void GameSelectionWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(Qt::gray)));

    const QPainterPath bubble = Outline();
    painter.drawPath(bubble);

    // The window exists on screen only inside the bubble and its stem; clicks beside them pass through.
    painter.setClipPath(bubble, Qt::ReplaceClip);
    setMask(painter.clipRegion());

    // The gradient stays with the bubble, which mirroring moves up.
    const qreal top = stemPointsDown ? height() - BubbleRect().bottom() : BubbleRect().top();
    const qreal lift = BubbleRect().top() - top;
    QLinearGradient gradient(80, 80 - lift, 120, 120 - lift);
    gradient.setColorAt(0, QColor(255, 0, 9));
    gradient.setColorAt(0.3, QColor(225, 132, 10));
    gradient.setColorAt(0.9, QColor(225, 255, 255));
    gradient.setColorAt(1, QColor(180, 214, 56));
    painter.fillPath(bubble, gradient);
    painter.restore();
}

void GameSelectionWindow::onclick_button1()
{
    ChooseGame(FallingKeysGame);
}

void GameSelectionWindow::onclick_button2()
{
    ChooseGame(SpaceGame);
}

// Does nothing once the picker has been freed, because the guarded pointer is then null. The game
// type is stored in the picker, and ReturnFrKbMap() reads it back from there instead of using its
// own last argument.
void GameSelectionWindow::ChooseGame(int gameType)
{
    if (!keyPicker)
        return;
    hide();
    keyPicker->SetGameType(gameType);
    keyPicker->show();
}

void GameSelectionWindow::ReturnFrKbMap(bool started, QStringList keys, int)
{
    // The picker is kept here, so the player can choose a game again.
    if (!started) {
        emit showHarfixmain();
        show();
        return;
    }

    // The type must be read before the picker is freed. The value 0 matches neither game, so
    // RunGame() would then do nothing.
    int gameType = 0;
    if (keyPicker) {
        gameType = keyPicker->GameType();
        // This runs inside the picker's own start-button handler: it is freed once that handler has returned.
        keyPicker->hide();
        keyPicker->deleteLater();
    }
    // The game's modal loop runs from the event loop, after the picker is gone.
    QMetaObject::invokeMethod(
        this, [this, gameType, keys] { RunGame(gameType, keys); }, Qt::QueuedConnection);
}

void GameSelectionWindow::RunGame(int gameType, const QStringList &keys)
{
    const auto closeLater = [this] {
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
    };
    // Closed while its game runs (the game's modal loop would delete it under this call), the popup stays until
    // the close that follows the game.
    setAttribute(Qt::WA_DeleteOnClose, false);
    const auto deleteOnClose = qScopeGuard([this] { setAttribute(Qt::WA_DeleteOnClose); });
    if (gameType == FallingKeysGame) {
        QPointer<game1> game = new game1(keys, nullptr);
        if (game->exec() == 1) {
            delete game.data();
            closeLater();
        }
    } else if (gameType == SpaceGame) {
        QPointer<GamespaceWindow> game = new GamespaceWindow(keys, nullptr);
        if (game->exec() == 0) {
            delete game.data();
            closeLater();
        }
    }
}

void GameSelectionWindow::closeEvent(QCloseEvent *)
{
    // Finishes with QDialog::Accepted even if the popup is already hidden, as it is after a game;
    // the base class handler would reject a visible dialog instead.
    done(1);
}

#include "games/game1.h"
#include "ui_game1.h"

#include "games/gamesound.h"
#include "games/letterinbox.h"
#include "keyboard/keyboardmap.h"
#include "keyboard/scancode.h"

#include <QCloseEvent>
#include <QColor>
#include <QEasingCurve>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLCDNumber>
#include <QMediaPlayer>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QTime>
#include <QTimer>
#include <QtGlobal>

namespace {
constexpr int ThrowSlots = 7;
constexpr int FieldMargin = 100;
constexpr int TickLength = 20;
constexpr int DiscSize = 60;
constexpr int ThrownKind = 1;
constexpr int IntroKind = 4;
constexpr int ThrowY = 30;
constexpr int ColumnWidth = 90;
constexpr int ColumnLeft = 40;
constexpr int IntroStep = 50;
constexpr int IntroRowLeft = 70;
constexpr int IntroRowY = 150;
constexpr int IntroMoveMs = 200;
constexpr int IntroFadeMs = 400;
constexpr int LaserVolume = 50;
const char *const LaserUrl = "qrc:/spacegame/images/gamemedia/lasergun.mp3";
// Stored under data key 0 of a disc, so that searches through scene->items() can skip the border
// lines and height marks, which carry no data.
const char *const DiscTag = "spirit";

// Points of a hit by the height zone it was made in, top zone first.
constexpr int ZonePoints[] = { 4, 3, 2, 1 };

// A line of the field's frame or scale: an item that discs collide with, drawn by the scene's background. Neither
// its line nor its pen ever changes, so its outline, which Qt strokes anew at each ask, is worked out once.
class FieldLine : public QGraphicsLineItem
{
public:
    FieldLine(const QLineF &line, const QPen &pen)
        : QGraphicsLineItem(line)
    {
        setPen(pen);
        setFlag(ItemHasNoContents);
        outline = QGraphicsLineItem::shape();
        bounds = QGraphicsLineItem::boundingRect();
    }
    QPainterPath shape() const override { return outline; }
    QRectF boundingRect() const override { return bounds; }

private:
    QPainterPath outline;
    QRectF bounds;
};

// The field's scene: its frame and scale lines are drawn as its background, which the view keeps as a picture and
// puts down at every paint, rather than drawn anew as items each time (a long line of one pixel is slow to draw).
// They are drawn the same way, with the same pens, beneath every other item.
class FieldScene : public QGraphicsScene
{
public:
    using QGraphicsScene::QGraphicsScene;

    void AddFieldLine(const QLineF &line, const QPen &pen)
    {
        auto *item = new FieldLine(line, pen);
        addItem(item);
        lines.append(item);
    }

protected:
    void drawBackground(QPainter *painter, const QRectF &) override
    {
        for (const FieldLine *line : qAsConst(lines)) {
            painter->setPen(line->pen());
            painter->drawLine(line->line());
        }
    }

private:
    QList<FieldLine *> lines;
};
} // namespace

game1::game1(QStringList keys, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::game1)
    , keys(keys)
{
    ui->setupUi(this);
    keyboardMap = new KeyBoardMap(true, this);
    auto *field = new FieldScene(this);
    scene = field;
    ui->graphicsView->setScene(scene);
    // Hit discs shrink towards their corner while they are drawn; repaint the whole field so none leaves a trail.
    ui->graphicsView->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // The background, the viewport's colour and the field's lines, is kept as a picture that covers the whole
    // viewport, so the viewport need not be filled first.
    ui->graphicsView->setCacheMode(QGraphicsView::CacheBackground);
    ui->graphicsView->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);

    const int w = ui->graphicsView->width() - FieldMargin;
    const int h = ui->graphicsView->height() - FieldMargin;
    scene->setSceneRect(0, 0, w, h);

    const QPen borderPen(QColor(Qt::red), 1);
    leftLine = QLineF(0, 0, 0, h);
    rightLine = QLineF(w, 0, w, h);
    bottomLine = QLineF(0, h, w, h);
    field->AddFieldLine(leftLine, borderPen);
    field->AddFieldLine(rightLine, borderPen);
    field->AddFieldLine(bottomLine, borderPen);
    for (int y : { 0, h / 4, h / 2, 3 * h / 4, h })
        field->AddFieldLine(QLineF(0, y, -TickLength, y), QPen());

    scene->setItemIndexMethod(QGraphicsScene::NoIndex);

    ui->LCD_Lost->display(0);
    ui->LCD_Score->display(0);
    ui->LCD_Level->display(0);

    auto *sound = new GameSound(this);
    sound->StartMusic();
    connect(this, &game1::stopmp3backgroundmedia, sound, &GameSound::StopMusic);
    QMediaPlayer *laser = sound->MediaEffect(LaserUrl, LaserVolume);
    connect(this, &game1::ShoutSoundPlay, laser, &QMediaPlayer::play);
    connect(this, &game1::ShoutSoundStop, laser, &QMediaPlayer::stop);

    introText = QStringLiteral("typing-game");
    ShowSplash(introText);
}

game1::~game1()
{
    // The animation groups are children of the dialog and are destroyed only after this body, so
    // they are stopped while the members are still intact.
    if (introMoves)
        introMoves->stop();
    if (introFades)
        introFades->stop();
    delete ui;
}

// Both groups start together, but each plays its own animations one after another. For 11 letters
// the moves take 11 * 200 = 2200 ms and the fades 11 * 400 = 4400 ms, so the end of the fades is
// the end of the intro.
void game1::ShowSplash(const QString &text)
{
    introMoves = new QSequentialAnimationGroup(this);
    introFades = new QSequentialAnimationGroup(this);
    introRemoved = 0;

    for (int i = 0; i < text.size() && i < DiscTableSize; ++i) {
        QPointer<LetterInBox> disc = CreateLetterBox(i, text.mid(i, 1), IntroStep * i, 0, 0, IntroKind, DiscSize, true);
        introDiscs[i] = disc;
        scene->addItem(disc);

        auto *move = new QPropertyAnimation(disc, "pos");
        move->setEndValue(QPointF(IntroRowLeft + IntroStep * i, IntroRowY));
        move->setDuration(IntroMoveMs);
        move->setEasingCurve(QEasingCurve::OutElastic);
        introMoves->addAnimation(move);

        auto *fade = new QPropertyAnimation(disc, "opacity");
        fade->setEndValue(0.0);
        fade->setDuration(IntroFadeMs);
        fade->setEasingCurve(QEasingCurve::OutQuad);
        introFades->addAnimation(fade);
    }
    connect(introFades, &QAbstractAnimation::finished, this, &game1::SplashEnded);

    introMoves->start();
    introFades->start();
}

void game1::SplashEnded()
{
    if (introRemoved >= introText.size())
        return; // the intro is already over
    // The intro is over, also when it is ended early.
    introMoves->stop();
    introFades->stop();
    for (int i = 0; i < introText.size() && i < DiscTableSize; ++i) {
        const QPointer<LetterInBox> disc = introDiscs[i];
        if (!disc) {
            // A clicked intro letter has already left the field and been freed: it is out of the scene as well.
            SplashRemoveBall(i);
            continue;
        }
        // Connected before RemoveFromPlay(), so that a Removed signal sent during that call is not
        // missed.
        connect(disc, &LetterInBox::Removed, this, &game1::SplashRemoveBall);
        disc->RemoveFromPlay();
    }
}

// Counts one intro letter out and starts the game at the last one. The disconnect keeps a repeated
// Removed signal of the same disc from being counted again, and deleteLater() lets the disc finish
// sending its signal before it is freed.
void game1::SplashRemoveBall(int id)
{
    if (id < 0 || id >= DiscTableSize)
        return;
    if (LetterInBox *disc = introDiscs[id]) {
        disconnect(disc, &LetterInBox::Removed, this, &game1::SplashRemoveBall);
        if (disc->scene() == scene)
            scene->removeItem(disc);
        disc->deleteLater();
    }
    introRemoved += 1;
    if (introRemoved == introText.size())
        startgame();
}

void game1::startgame()
{
    ui->LCD_Level->display(1);
    ThrowSlot = 0;
    GameLevel = 1;
    if (!throwTimer) {
        throwTimer = new QTimer(this);
        throwTimer->setObjectName(QStringLiteral("throwTimer"));
        connect(throwTimer, &QTimer::timeout, this, &game1::ThrowNewBall);
    }
    // The timer runs before the first throw because ThrowNewBall() may restart it with another
    // interval. The direct call spares the player a wait of one full interval.
    throwTimer->start(ThrowInterval);
    ThrowNewBall();
}

void game1::ThrowNewBall()
{
    const QString letter = NextLetter();

    // After column 6 a new pass begins at column 0, and the columns may score or lose again.
    if (ThrowSlot == ThrowSlots) {
        scoredSlots.clear();
        lostSlots.clear();
        ThrowSlot = 0;
    }

    const QList<QGraphicsItem *> items = scene->items();
    for (QGraphicsItem *item : items) {
        if (item->data(0).toString() == QLatin1String(DiscTag) && item->data(1).toInt() == ThrowSlot)
            return; // the disc of this slot is still in play: try the same slot at the next timeout
    }

    QPointer<LetterInBox> disc = CreateLetterBox(
        ThrowSlot, letter, ColumnWidth * ThrowSlot + ColumnLeft, ThrowY, 0, ThrownKind, DiscSize, false);
    // From here on the key handler can find the disc; the entry turns null by itself when the disc
    // is freed.
    slotDiscs[ThrowSlot] = disc;
    disc->StartRotation();
    scene->addItem(disc);
    disc->StartDrop();
    connect(disc, &LetterInBox::ScoreChanged, this, &game1::updatescore);
    connect(disc, &LetterInBox::LostChanged, this, &game1::updatelost);

    ThrowSlot += 1;

    // The ranges overlap on purpose of the last call: a score of 250 first sets 1000 ms and level
    // 2, then 500 ms and level 3, and the later values stay. A score of 10 or less leaves the
    // interval alone.
    const auto step = [this](int interval, int level) {
        if (throwTimer)
            throwTimer->stop();
        ThrowInterval = interval;
        SetLevel(level);
    };
    const int score = int(ui->LCD_Score->value());
    if (score > 10)
        step(1000, 2);
    if (score >= 201 && score <= 400)
        step(500, 3);
    if (score >= 401 && score <= 500)
        step(300, 4);
    else if (score > 500)
        step(200, 5);
}

void game1::SetLevel(int level)
{
    GameLevel = level;
    ui->LCD_Level->display(level);
    if (throwTimer)
        throwTimer->start(ThrowInterval);
}

// Draws without putting back: each entry of keys comes up once before the bag is refilled. An
// empty key list gives an empty letter, and this check also keeps the modulo below from dividing
// by zero.
QString game1::NextLetter()
{
    if (letterBag.isEmpty())
        letterBag = keys;
    if (letterBag.isEmpty())
        return QString();
    if (letterBag.size() == 1)
        return letterBag.takeFirst();
    // The seed makes every game's sequence differ; the space game draws from the same sequence afterwards.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qsrand(uint(QTime::currentTime().msec()));
    const int index = qrand() % letterBag.size();
    QT_WARNING_POP
    return letterBag.takeAt(index);
}

// Data keys 1 and 2 hold the column and the letter that ThrowNewBall() and keyReleaseEvent()
// search by. The disc belongs to no scene yet; the caller adds it, and the scene then owns it.
QPointer<LetterInBox> game1::CreateLetterBox(
    int index, const QString &letter, int x, int y, int angle, int kind, int size, bool noDot)
{
    QPointer<LetterInBox> disc = new LetterInBox(kind, index);
    disc->setData(0, QLatin1String(DiscTag));
    disc->setData(1, index);
    disc->setData(2, letter);
    disc->SetSize(size);
    disc->SetAngle(angle);
    disc->SetLetter(letter);
    disc->setPos(x, y);
    disc->SetNoInnerCircle(noDot);
    return disc;
}

void game1::keyPressEvent(QKeyEvent *)
{
    // Key presses, Escape included, do nothing: the game reacts on releases only.
}

void game1::keyReleaseEvent(QKeyEvent *event)
{
    const QString caption
        = keyboardMap->CaptionFromScanCode(Set1ScanCode(event), event->modifiers() & Qt::ShiftModifier);
    if (caption.isEmpty())
        return;

    LetterInBox *target = nullptr;
    const QList<QGraphicsItem *> items = scene->items();
    for (QGraphicsItem *item : items) {
        if (item->data(0).toString() != QLatin1String(DiscTag) || item->data(2).toString() != caption)
            continue;
        // Only thrown discs have a slot entry; an intro letter matching the key has none and is passed over.
        const int index = item->data(1).toInt();
        if (index < 0 || index >= DiscTableSize)
            continue;
        LetterInBox *disc = slotDiscs[index];
        if (!disc || disc != item->toGraphicsObject() || disc->IsHit())
            continue;
        emit ShoutSoundPlay();
        if (!target || disc->y() > int(target->y()))
            target = disc;
    }
    if (target)
        target->MarkHit(true);
}

void game1::updatescore(int index, int y)
{
    if (scoredSlots.contains(index))
        return;
    scoredSlots.append(index);

    // These limits match the height marks drawn in the constructor, so both must change together.
    // In a field 400 high, y = 150 lies between 100 and 200 and gives 3 points; y = 100 already
    // belongs to that second zone. A height outside the field gives none.
    const int h = int(scene->sceneRect().bottom());
    int points = 0;
    if (y > 0 && y < h / 4)
        points = ZonePoints[0];
    else if (y >= h / 4 && y < h / 2)
        points = ZonePoints[1];
    else if (y >= h / 2 && y < 3 * h / 4)
        points = ZonePoints[2];
    else if (y >= 3 * h / 4 && y <= h)
        points = ZonePoints[3];
    ui->LCD_Score->display(int(ui->LCD_Score->value()) + points);

    if (index >= 0 && index < DiscTableSize && slotDiscs[index])
        disconnect(slotDiscs[index], &LetterInBox::ScoreChanged, this, &game1::updatescore);
}

// Works like updatescore(), with its own list, but the disc itself supplies the amount to add.
void game1::updatelost(int index, int n)
{
    if (lostSlots.contains(index))
        return;
    lostSlots.append(index);
    ui->LCD_Lost->display(int(ui->LCD_Lost->value()) + n);
    if (index >= 0 && index < DiscTableSize && slotDiscs[index])
        disconnect(slotDiscs[index], &LetterInBox::LostChanged, this, &game1::updatelost);
}

void game1::closeEvent(QCloseEvent *)
{
    emit stopmp3backgroundmedia();
    emit ShoutSoundStop();
    // The result 1 is what GameSelectionWindow::RunGame() waits for before it deletes the game.
    done(1);
}

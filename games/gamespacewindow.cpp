#include "games/gamespacewindow.h"
#include "ui_gamespacewindow.h"

#include "games/gamerandom.h"
#include "games/gamesound.h"
#include "games/gamespaceitemletter.h"
#include "keyboard/keyboardmap.h"
#include "keyboard/scancode.h"

#include <QCloseEvent>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPen>
#include <QPixmap>
#include <QSound>
#include <QTimer>

int WaveItemIndex = 0;

namespace {

// Keys for QGraphicsItem::data(). Code that holds only a QGraphicsItem pointer uses them to tell a
// ball from an edge line or a decoration, and to get its caption and registry index without a
// cast.
constexpr int TagKey = 0;
constexpr int LetterKey = 1;
constexpr int IndexKey = 2;
const char *const SpiritTag = "spirit";
const char *const SmallObjectTag = "space small object";
const char *const SecondObjectTag = "space 2nd object";

constexpr int LetterBall = 1;
constexpr int SmallObject = 2;
constexpr int SecondObject = 3;

constexpr int AdvanceMs = 100;
constexpr int AlertMs = 1000;
constexpr int WaveMinimum = 6;
constexpr int StartSpeed = 10;
constexpr int TopSpeed = 14;
constexpr int StartPeriod = 10;
constexpr int ShortestPeriod = 4;
constexpr int PeriodStep = 2;
constexpr int DecorationRounds = 2;
constexpr double DecorationSpeed = 1;

// The MIDI file is not played; the data folder gets a copy beside the sounds.
const char *const MidiName = "spacegamebackground.mid";
const char *const TargetSoundName = "greencircle.wav";
const char *const ExplosionSoundName = "explosion2.wav";

bool isSpirit(const QGraphicsItem *item)
{
    return item->data(TagKey).toString() == QLatin1String(SpiritTag);
}

} // namespace

GamespaceWindow::GamespaceWindow(QStringList keys, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::GamespaceWindow)
{
    gameSound = new GameSound(this);
    const QStringList copies = GameSound::CopyToDataFolder(
        { QLatin1String(MidiName), QLatin1String(TargetSoundName), QLatin1String(ExplosionSoundName) });
    explosionSound = gameSound->WaveEffect(copies.at(2));
    connect(this, &GamespaceWindow::StartExplosionSoundSignal, explosionSound.data(),
        static_cast<void (QSound::*)()>(&QSound::play));

    ui->setupUi(this);
    keyboardMap = new KeyBoardMap(true, this);
    keyList = keys;
    keyCount = keyList.size();
    nextKeyPosition = 0;

    scene = new QGraphicsScene(this);
    // Every item moves on every tick and asks for its collisions on every paint: keeping a tree index up
    // to date costs far more than looking through the few hundred items.
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    ui->graphicsView->setScene(scene);
    ui->graphicsView->setRenderHint(QPainter::Antialiasing);
    scene->setSceneRect(-400, -300, 800, 600);

    const QPen edgePen(Qt::red, 1);
    scene->addLine(-400, -300, 400, -300, edgePen);
    scene->addLine(-400, -300, -400, 300, edgePen);
    scene->addLine(400, -300, 400, 300, edgePen);
    scene->addLine(-400, 300, 400, 300, edgePen);

    ui->graphicsView->setCacheMode(QGraphicsView::CacheBackground);
    // Every paint of the view puts its cached background, opaque and as large as the viewport, over the whole
    // repainted area, so the viewport's own fill under it (the style sheet's gradient) never shows; leaving it out
    // saves drawing that gradient over the repainted area on every tick.
    ui->graphicsView->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The view is repainted by the game's tick, not by each change of the scene: an item turns away inside its paint,
    // and a repaint asked for by that turn would paint it again at once, and turn it again, in a busy loop for as long
    // as it overlaps another item or an edge line. Every item moves at every tick, so each tick repaints the whole
    // field once, and what a paint changed shows at the next tick.
    ui->graphicsView->setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
    ui->graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->graphicsView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->graphicsView->setBackgroundBrush(QPixmap(QStringLiteral(":/spacegame/images/gamemedia/FIELD.png")));

    waveSize = qMax(WaveMinimum, keyCount);

    gameSound->StartMusic();
    connect(this, &GamespaceWindow::stopmp3background, gameSound, &GameSound::StopMusic);

    speed = StartSpeed;
    targetSound = gameSound->WaveEffect(copies.at(1));

    SpawnWave();

    period = StartPeriod;
    alertCounter = 0;
    for (int round = 0; round < DecorationRounds; ++round) {
        auto *small = new gamespaceitemletter(DecorationSpeed, SmallObject, QString(), round);
        small->setData(TagKey, QLatin1String(SmallObjectTag));
        scene->addItem(small);
        decorations.append(small);
        auto *second = new gamespaceitemletter(DecorationSpeed, SecondObject, QString(), round);
        second->setData(TagKey, QLatin1String(SecondObjectTag));
        scene->addItem(second);
        decorations.append(second);
    }

    advanceTimer = new QTimer(this);
    connect(advanceTimer, &QTimer::timeout, this, &GamespaceWindow::AdvanceTick);
    advanceTimer->start(AdvanceMs);
    alertTimer = new QTimer(this);
    connect(alertTimer, &QTimer::timeout, this, &GamespaceWindow::AlertShotSlot);
    alertTimer->start(AlertMs);

    usedKeyNumbers.clear();
    score = 0;
    level = 1;
    hits = 0;
    misses = 0;
    remaining = waveSize;
}

GamespaceWindow::~GamespaceWindow()
{
    // The items go first, while the registry they report their end to still exists.
    delete scene;
    delete ui;
}

void GamespaceWindow::AdvanceTick()
{
    scene->advance();
    ui->graphicsView->viewport()->update();
}

// Hands out the keys in turn and starts over at the end. The position carries over between waves:
// with 4 keys and 6 balls the first wave ends on the second key and the next begins with the
// third. An empty list gives balls without a caption.
QString GamespaceWindow::NextKey()
{
    if (keyList.isEmpty())
        return QString();
    if (nextKeyPosition >= keyList.size())
        nextKeyPosition = 0;
    return keyList.at(nextKeyPosition++);
}

void GamespaceWindow::SpawnWave()
{
    const QRectF area = scene->sceneRect();
    for (int k = 0; k < waveSize; ++k) {
        const int index = WaveItemIndex + k;
        auto *ball = new gamespaceitemletter(speed, LetterBall, NextKey(), index);
        letters.insert(index, ball);
        scene->addItem(ball);
        ball->setData(TagKey, QLatin1String(SpiritTag));
        ball->setData(LetterKey, ball->Letter());
        ball->setData(IndexKey, index);

        qreal x = -400 + 100 * k;
        if (x > area.width())
            x = area.width() / 2;
        qreal y = 30 * k - 150;
        if (y > area.height())
            y = area.height() / 2;
        ball->setPos(x, y);

        connect(ball, &gamespaceitemletter::SignalGreenCircleStart, targetSound.data(),
            static_cast<void (QSound::*)()>(&QSound::play));
        connect(ball, &gamespaceitemletter::SignalGreenCircleStop, targetSound.data(), &QSound::stop);
        connect(ball, &gamespaceitemletter::DeleteMeFromScene, this, &GamespaceWindow::deletespiritobject);
        connect(ball, &QObject::destroyed, this, [this, index] { letters.remove(index); });
    }
    WaveItemIndex += waveSize + 1;
}

void GamespaceWindow::AlertShotSlot()
{
    ++alertCounter;
    // The period counts half seconds while the timer ticks once a second: 10 lets the fifth tick
    // through, 4 the second.
    if (2 * alertCounter < period)
        return;
    alertCounter = 0;
    // Without keys the modulo below would divide by zero.
    if (keyCount == 0)
        return;

    int keyNumber = 0;
    // Draws a 1-based key number not yet used in this round. The list is cleared as soon as it
    // holds every key, so there is always a free number left and the loop can end. The last key of
    // one round may be the first of the next.
    do {
        keyNumber = GameRandom() % keyCount + 1;
    } while (usedKeyNumbers.contains(keyNumber));
    usedKeyNumbers.append(keyNumber);
    if (usedKeyNumbers.size() == keyCount)
        usedKeyNumbers.clear();

    const QString caption = keyList.at(keyNumber - 1);
    const QList<QGraphicsItem *> items = ItemsTopmostFirst();
    for (QGraphicsItem *item : items) {
        // Only the first match in the list, the topmost ball, is considered, even when several
        // carry the caption. If none is left, this round marks nothing.
        if (isSpirit(item) && item->data(LetterKey).toString() == caption) {
            if (gamespaceitemletter *ball = letters.value(item->data(IndexKey).toInt()))
                ball->StartGreenCircle();
            break;
        }
    }
}

QList<QGraphicsItem *> GamespaceWindow::ItemsTopmostFirst() const
{
    // Without an index the scene lists its items in no particular order; a search over all of them sorts
    // them topmost first, which for items of equal z is the newest first.
    return scene->items(scene->itemsBoundingRect(), Qt::IntersectsItemBoundingRect, Qt::DescendingOrder);
}

void GamespaceWindow::deletespiritobject(int index)
{
    // Called from inside the ball's paint: the ball goes only once that paint has returned.
    if (gamespaceitemletter *ball = letters.value(index))
        ball->deleteLater();
}

void GamespaceWindow::keyPressEvent(QKeyEvent *) { }

void GamespaceWindow::keyReleaseEvent(QKeyEvent *event)
{
    const QString caption
        = keyboardMap->CaptionFromScanCode(Set1ScanCode(event), event->modifiers() & Qt::ShiftModifier);
    if (caption.isEmpty())
        return;

    const int scoreBefore = score;
    int spirits = 0;
    const QList<QGraphicsItem *> items = ItemsTopmostFirst();
    for (QGraphicsItem *item : items) {
        if (!isSpirit(item))
            continue;
        ++spirits;
        gamespaceitemletter *ball = letters.value(item->data(IndexKey).toInt());
        if (!ball || !ball->IsGreenCircleActive())
            continue;
        if (item->data(LetterKey).toString() == caption) {
            ball->Hit();
            // The explosion shows at once, not only at the next tick.
            QGraphicsView *view = ui->graphicsView;
            view->viewport()->update(
                view->mapFromScene(ball->mapRectToScene(ball->PaintedArea())).boundingRect().adjusted(-2, -2, 2, 2));
            emit StartExplosionSoundSignal();
            ++score;
            ui->label_score->setText(QString::number(score));
            ++hits;
            if (--remaining == 0) {
                ++level;
                ui->label_level->setText(QString::number(level));
                remaining = waveSize;
                if (speed < TopSpeed)
                    ++speed;
                if (period > ShortestPeriod)
                    period -= PeriodStep;
                SpawnWave();
            }
        } else if (spirits == remaining && score == scoreBefore) {
            ++misses;
        }
    }
    ShowHitRate();
}

void GamespaceWindow::ShowHitRate()
{
    const int shots = hits + misses;
    // Integer division rounds down: 7 hits and 2 misses give 700 / 9 = 77. Before the first shot
    // the rate is 0.
    const int rate = shots > 0 ? hits * 100 / shots : 0;
    ui->label_rate->setText(QString::number(rate) + QStringLiteral(" %"));
}

void GamespaceWindow::closeEvent(QCloseEvent *event)
{
    for (QSound *sound : { targetSound.data(), explosionSound.data() }) {
        if (sound) {
            sound->stop();
            disconnect(this, nullptr, sound, nullptr);
        }
    }
    emit stopmp3background();
    // Only the constructor starts these timers, so a new game needs a new window.
    alertTimer->stop();
    advanceTimer->stop();
    // No done(): the window only hides, so a modal run of it returns 0.
    event->accept();
}

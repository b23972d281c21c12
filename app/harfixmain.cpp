#include "app/harfixmain.h"

#include "app/login.h"
#include "games/gameselectionwindow.h"
#include "storage/globals.h"
#include "training/lessons.h"
#include "training/practising.h"
#include "ui_harfixmain.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>

namespace {
constexpr int MenuWidth = 656;
constexpr int MenuHeight = 114;
constexpr int PopupLeftOfGamesButton = 163;
constexpr int PopupAboveMenuBottom = 22;

// The game popup, while it exists: there is one at a time, whichever start menu opened it.
QPointer<GameSelectionWindow> GamesPopup;
} // namespace

HarfixMain::HarfixMain(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::HarfixMain)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setFixedSize(MenuWidth, MenuHeight);
    move(0, 0);
}

HarfixMain::~HarfixMain()
{
    delete ui;
}

QPoint HarfixMain::GamesPopupPosition() const
{
    return QPoint(
        pos().x() + ui->games->pos().x() - PopupLeftOfGamesButton, pos().y() + height() - PopupAboveMenuBottom);
}

void HarfixMain::showme()
{
    show();
}

void HarfixMain::on_lessons_clicked()
{
    auto *lessons = new Lessons(nullptr);
    LessonsWindow = lessons;
    lessons->setGeometry(QStyle::alignedRect(
        Qt::LeftToRight, Qt::AlignCenter, lessons->size(), QGuiApplication::primaryScreen()->availableGeometry()));
    lessons->show();
    hide();
}

void HarfixMain::on_training_clicked()
{
    // Free practice from text 1; the practice window shows this menu again when it closes.
    auto *window = new practising(true, 1, 0, nullptr);
    hide();
    window->show();
}

void HarfixMain::on_games_clicked()
{
    // A popup still shown (or its key picker) comes to the front; one that closed is on its way out.
    if (GamesPopup && GamesPopup->BringToFront()) {
        connect(
            GamesPopup.data(), &GameSelectionWindow::showHarfixmain, this, &HarfixMain::showme, Qt::UniqueConnection);
        return;
    }
    const QPoint at = GamesPopupPosition();
    auto *popup = new GameSelectionWindow(at.x(), at.y(), nullptr);
    // In a right-to-left interface Games is the leftmost button of a menu in the screen's corner, and below a menu
    // near the screen's bottom there is no room: the popup stays on the menu's screen, off the menu, its stem still
    // at the Games button.
    popup->KeepOnScreen(screen()->availableGeometry(), QRect(pos(), size()),
        QRect(ui->games->mapToGlobal(QPoint(0, 0)), ui->games->size()));
    connect(popup, &GameSelectionWindow::showHarfixmain, this, &HarfixMain::showme);
    popup->show();
    GamesPopup = popup;
}

void HarfixMain::closeEvent(QCloseEvent *event)
{
    if (LoginWindow)
        LoginWindow->show();
    event->accept();
}

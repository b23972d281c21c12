#include "app/harfixmain.h"

#include "app/login.h"
#include "games/gameselectionwindow.h"
#include "storage/globals.h"
#include "ui_harfixmain.h"

#include <QCloseEvent>

namespace {
constexpr int MenuWidth = 656;
constexpr int MenuHeight = 114;
constexpr int PopupLeftOfGamesButton = 163;
constexpr int PopupAboveMenuBottom = 22;
}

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
    return QPoint(pos().x() + ui->games->pos().x() - PopupLeftOfGamesButton,
                  pos().y() + height() - PopupAboveMenuBottom);
}

void HarfixMain::showme()
{
    show();
}

void HarfixMain::on_lessons_clicked()
{
}

void HarfixMain::on_training_clicked()
{
}

void HarfixMain::on_games_clicked()
{
    const QPoint at = GamesPopupPosition();
    auto *popup = new GameSelectionWindow(at.x(), at.y(), nullptr);
    connect(popup, &GameSelectionWindow::showHarfixmain, this, &HarfixMain::showme);
    popup->show();
}

void HarfixMain::closeEvent(QCloseEvent *event)
{
    if (LoginWindow)
        LoginWindow->show();
    event->accept();
}

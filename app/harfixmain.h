#pragma once

#include <QPoint>
#include <QWidget>

class QCloseEvent;

namespace Ui {
class HarfixMain;
}

// The start menu shown after login: one icon button per activity. Closing it brings the login window back.
class HarfixMain : public QWidget
{
    Q_OBJECT

public:
    explicit HarfixMain(QWidget *parent = nullptr);
    ~HarfixMain() override;

    // Top-left corner, in desktop coordinates, of the game-selection popup: just below the Games button, following
    // the button's place in a mirrored (right-to-left) grid.
    QPoint GamesPopupPosition() const;

public slots:
    void showme();
    void on_lessons_clicked();
    void on_training_clicked();
    void on_games_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::HarfixMain *ui;
};

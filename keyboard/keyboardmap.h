#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QCloseEvent;
class QEvent;
class QKeyEvent;
namespace Ui {
class KeyBoardMap;
}

// The keyboard model: scan code -> key name -> key caption of the translation installed when the object was
// built. Created with its window it is also the key picker on which the keys of a game are chosen, by lesson
// key group or key by key; the keys are handed on as captions through ExitKbMap.
class KeyBoardMap : public QDialog
{
    Q_OBJECT

public:
    explicit KeyBoardMap(bool withUi, QWidget *parent = nullptr);
    ~KeyBoardMap() override;

    // Appends the entries of scan codes 0 to 54 to the three tables; never clears them.
    void BuildKeyTables();
    static QString KeyNameFromScanCode(int scanCode);
    // The text a game compares with its key list when a key is released; with Shift held a letter key gives the
    // caption of its shifted layer, as the key picker offers it.
    QString CaptionFromScanCode(int scanCode, bool shifted = false) const;

    void SetGameType(int gameType);
    int GameType() const;

    // Caption layer of the 48 key buttons: 0 plain, 1 Shift.
    void SetKeyCaptions(int layer);
    // Adds the caption shown on the key at (row, col) to the selection, or removes its first occurrence.
    void ToggleKey(int row, int col);
    // Offers the key list of every lesson that has one as a group of captions.
    void FillKeyGroups();

    // Parallel tables indexed by scan code.
    QList<int> ScanCodeList;
    QStringList KeyNameList;
    QStringList CaptionList;

    QStringList SelectedKeyList;
    int GameTypeNumber = 0;
    bool StartedFlag = false;

signals:
    void ExitKbMap(bool started, QStringList keys, int gameType);

protected:
    void closeEvent(QCloseEvent *event) override;
    // Escape closes the picker like its close button, so the popup hears of it.
    void reject() override;
    // While the keyboard's Shift key is held the keys show, and a click chooses, their shifted captions.
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_PushButton_R1_1_pressed();
    void on_PushButton_R1_2_pressed();
    void on_PushButton_R1_3_pressed();
    void on_PushButton_R1_4_pressed();
    void on_PushButton_R1_5_pressed();
    void on_PushButton_R1_6_pressed();
    void on_PushButton_R1_7_pressed();
    void on_PushButton_R1_8_pressed();
    void on_PushButton_R1_9_pressed();
    void on_PushButton_R1_10_pressed();
    void on_PushButton_R1_11_pressed();
    void on_PushButton_R1_12_pressed();
    void on_PushButton_R1_13_pressed();
    void on_PushButton_R2_1_pressed();
    void on_PushButton_R2_2_pressed();
    void on_PushButton_R2_3_pressed();
    void on_PushButton_R2_4_pressed();
    void on_PushButton_R2_5_pressed();
    void on_PushButton_R2_6_pressed();
    void on_PushButton_R2_7_pressed();
    void on_PushButton_R2_8_pressed();
    void on_PushButton_R2_9_pressed();
    void on_PushButton_R2_10_pressed();
    void on_PushButton_R2_11_pressed();
    void on_PushButton_R2_12_pressed();
    void on_PushButton_R3_1_pressed();
    void on_PushButton_R3_2_pressed();
    void on_PushButton_R3_3_pressed();
    void on_PushButton_R3_4_pressed();
    void on_PushButton_R3_5_pressed();
    void on_PushButton_R3_6_pressed();
    void on_PushButton_R3_7_pressed();
    void on_PushButton_R3_8_pressed();
    void on_PushButton_R3_9_pressed();
    void on_PushButton_R3_10_pressed();
    void on_PushButton_R3_11_pressed();
    void on_PushButton_R3_12_pressed();
    void on_PushButton_R4_1_pressed();
    void on_PushButton_R4_2_pressed();
    void on_PushButton_R4_3_pressed();
    void on_PushButton_R4_4_pressed();
    void on_PushButton_R4_5_pressed();
    void on_PushButton_R4_6_pressed();
    void on_PushButton_R4_7_pressed();
    void on_PushButton_R4_8_pressed();
    void on_PushButton_R4_9_pressed();
    void on_PushButton_R4_10_pressed();
    void on_PushButton_R4_11_pressed();
    void on_PushButton_Shift_pressed();
    void on_PushButton_Shift_released();
    void on_Space_pressed();
    void on_lessonkeyofinterst_currentIndexChanged(const QString &text);
    void on_StartButton_clicked();
    // Releases and clicks are wired by the form too; a key is chosen on the way down, so these do nothing.
    void on_PushButton_R1_1_released();
    void on_PushButton_R1_2_released();
    void on_PushButton_R1_3_released();
    void on_PushButton_R1_4_released();
    void on_PushButton_R1_5_released();
    void on_PushButton_R1_6_released();
    void on_PushButton_R1_7_released();
    void on_PushButton_R1_8_released();
    void on_PushButton_R1_9_released();
    void on_PushButton_R1_10_released();
    void on_PushButton_R1_11_released();
    void on_PushButton_R1_12_released();
    void on_PushButton_R1_13_released();
    void on_PushButton_R2_1_released();
    void on_PushButton_R2_2_released();
    void on_PushButton_R2_3_released();
    void on_PushButton_R2_4_released();
    void on_PushButton_R2_5_released();
    void on_PushButton_R2_6_released();
    void on_PushButton_R2_7_released();
    void on_PushButton_R2_8_released();
    void on_PushButton_R2_9_released();
    void on_PushButton_R2_10_released();
    void on_PushButton_R2_11_released();
    void on_PushButton_R2_12_released();
    void on_PushButton_R3_1_released();
    void on_PushButton_R3_2_released();
    void on_PushButton_R3_3_released();
    void on_PushButton_R3_4_released();
    void on_PushButton_R3_5_released();
    void on_PushButton_R3_6_released();
    void on_PushButton_R3_7_released();
    void on_PushButton_R3_8_released();
    void on_PushButton_R3_9_released();
    void on_PushButton_R3_10_released();
    void on_PushButton_R3_11_released();
    void on_PushButton_R3_12_released();
    void on_PushButton_R4_1_released();
    void on_PushButton_R4_2_released();
    void on_PushButton_R4_3_released();
    void on_PushButton_R4_4_released();
    void on_PushButton_R4_5_released();
    void on_PushButton_R4_6_released();
    void on_PushButton_R4_7_released();
    void on_PushButton_R4_8_released();
    void on_PushButton_R4_9_released();
    void on_PushButton_R4_10_released();
    void on_PushButton_R4_11_released();
    void on_Space_released();
    void on_PushButton_R2_1_clicked();

private:
    void ShowSelection(const QString &text);
    // The keyboard's Shift key held or let go; the shifted layer shows while it or the on-screen SHIFT is held.
    void FollowShiftKey(bool held);

    Ui::KeyBoardMap *ui = nullptr;
    // The caption of the extra key beside left Shift, which has no table entry.
    QString ExtraKeyCaption;
    // Shifted-layer captions of the letter keys by scan code, taken from the same translation as the tables.
    QHash<int, QString> ShiftCaptions;
    bool ShiftKeyHeld = false;
};

#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QWidget>

class QCloseEvent;
class QGraphicsScene;
class Ui_Lessons;

// One lesson at a time: its text beside the on-screen keyboard, whose keys of interest are coloured by the
// finger that types them, and a hand picture. A lesson counts as read once its text has been scrolled to 80 %
// of the scroll range; leaving a read lesson writes one "Lesson" row to the activity log.
class Lessons : public QWidget
{
    Q_OBJECT

public:
    // The last lesson that navigation reaches.
    static constexpr int LastLesson = 18;

    explicit Lessons(QWidget *parent = nullptr);
    ~Lessons() override;

    // Writes the "Lesson" row of the lesson shown when it was read, unless it repeats the last activity noted.
    void LogLessonActivity();
    // The key names a lesson introduces, from the installed translation (its source text when untranslated).
    // Reads nothing of a window, so a hidden or even no lesson window can answer it.
    static QString LessonKeysOfInterest(int lessonNumber);

    int lessonNumber() const;
    bool lessonRead() const;
    QString readingSeconds() const;
    QString interestCaptions() const;

public slots:
    // The HTML text of a lesson; mode 0 also marks the lesson's keys on the keyboard, any other mode only looks.
    QString loadlessontext(int lessonnumber, int mode);

    // Caption layer of the 48 letter keys: 0 plain, 1 Shift.
    void SetKeyBoardLayoutCaption(int addkey);
    void ClearKeyBoardLayoutColors();
    // Colours the keys named in the blank-separated list by finger and gathers their captions.
    void SetInterestKeyColor(QString interestkeys);
    void draw_hand();
    void draw_fingers(int row, int keynumber, int drawcircle);
    void draw_image(QString path, int mirror, int fingernumber);

    void on_previous_Btn_clicked();
    void on_next_Btn_clicked();
    void on_pushButton_clicked();
    void on_pushButton_4_clicked();
    void onVerticalScrollBarValueChanged();

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_PushButton_R1_1_pressed();
    void on_PushButton_R1_1_released();
    void on_PushButton_R1_2_pressed();
    void on_PushButton_R1_2_released();
    void on_PushButton_R1_3_pressed();
    void on_PushButton_R1_3_released();
    void on_PushButton_R1_4_pressed();
    void on_PushButton_R1_4_released();
    void on_PushButton_R1_5_pressed();
    void on_PushButton_R1_5_released();
    void on_PushButton_R1_6_pressed();
    void on_PushButton_R1_6_released();
    void on_PushButton_R1_7_pressed();
    void on_PushButton_R1_7_released();
    void on_PushButton_R1_8_pressed();
    void on_PushButton_R1_8_released();
    void on_PushButton_R1_9_pressed();
    void on_PushButton_R1_9_released();
    void on_PushButton_R1_10_pressed();
    void on_PushButton_R1_10_released();
    void on_PushButton_R1_11_pressed();
    void on_PushButton_R1_11_released();
    void on_PushButton_R1_12_pressed();
    void on_PushButton_R1_12_released();
    void on_PushButton_R1_13_pressed();
    void on_PushButton_R1_13_released();
    void on_PushButton_R2_1_pressed();
    void on_PushButton_R2_1_released();
    void on_PushButton_R2_2_pressed();
    void on_PushButton_R2_2_released();
    void on_PushButton_R2_3_pressed();
    void on_PushButton_R2_3_released();
    void on_PushButton_R2_4_pressed();
    void on_PushButton_R2_4_released();
    void on_PushButton_R2_5_pressed();
    void on_PushButton_R2_5_released();
    void on_PushButton_R2_6_pressed();
    void on_PushButton_R2_6_released();
    void on_PushButton_R2_7_pressed();
    void on_PushButton_R2_7_released();
    void on_PushButton_R2_8_pressed();
    void on_PushButton_R2_8_released();
    void on_PushButton_R2_9_pressed();
    void on_PushButton_R2_9_released();
    void on_PushButton_R2_10_pressed();
    void on_PushButton_R2_10_released();
    void on_PushButton_R2_11_pressed();
    void on_PushButton_R2_11_released();
    void on_PushButton_R2_12_pressed();
    void on_PushButton_R2_12_released();
    void on_PushButton_R3_1_pressed();
    void on_PushButton_R3_1_released();
    void on_PushButton_R3_2_pressed();
    void on_PushButton_R3_2_released();
    void on_PushButton_R3_3_pressed();
    void on_PushButton_R3_3_released();
    void on_PushButton_R3_4_pressed();
    void on_PushButton_R3_4_released();
    void on_PushButton_R3_5_pressed();
    void on_PushButton_R3_5_released();
    void on_PushButton_R3_6_pressed();
    void on_PushButton_R3_6_released();
    void on_PushButton_R3_7_pressed();
    void on_PushButton_R3_7_released();
    void on_PushButton_R3_8_pressed();
    void on_PushButton_R3_8_released();
    void on_PushButton_R3_9_pressed();
    void on_PushButton_R3_9_released();
    void on_PushButton_R3_10_pressed();
    void on_PushButton_R3_10_released();
    void on_PushButton_R3_11_pressed();
    void on_PushButton_R3_11_released();
    void on_PushButton_R3_12_pressed();
    void on_PushButton_R3_12_released();
    void on_PushButton_R4_1_pressed();
    void on_PushButton_R4_1_released();
    void on_PushButton_R4_2_pressed();
    void on_PushButton_R4_2_released();
    void on_PushButton_R4_3_pressed();
    void on_PushButton_R4_3_released();
    void on_PushButton_R4_4_pressed();
    void on_PushButton_R4_4_released();
    void on_PushButton_R4_5_pressed();
    void on_PushButton_R4_5_released();
    void on_PushButton_R4_6_pressed();
    void on_PushButton_R4_6_released();
    void on_PushButton_R4_7_pressed();
    void on_PushButton_R4_7_released();
    void on_PushButton_R4_8_pressed();
    void on_PushButton_R4_8_released();
    void on_PushButton_R4_9_pressed();
    void on_PushButton_R4_9_released();
    void on_PushButton_R4_10_pressed();
    void on_PushButton_R4_10_released();
    void on_PushButton_R4_11_pressed();
    void on_PushButton_R4_11_released();
    void on_PushButton_Shift_pressed();
    void on_PushButton_Shift_released();
    void on_Space_pressed();
    void on_Space_released();
    void on_PushButton_Ctrl_pressed();
    void on_PushButton_Ctrl_released();

private:
    // Shows a lesson after a move and starts it unread with a fresh clock.
    void showLesson(int lessonNumber);

    Ui_Lessons *ui;
    int LessonNumber = 1;
    bool LessonRead = false;
    QElapsedTimer ReadingClock;
    QString ReadingSeconds;
    QString InterestCaptions;
    QGraphicsScene *HandScene = nullptr;
};

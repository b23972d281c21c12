#pragma once

#include "keyboard/keynames.h"

#include <QElapsedTimer>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

class Highlighter;
class HandView;
class KeyBoardMap;
class QCloseEvent;
class QEvent;
class QKeyEvent;
class QPaintEvent;
class QResizeEvent;
class QScrollBar;
class QTimer;

namespace Ui {
class practising;
}

// Program-wide state of the practice windows; every practice window's constructor sets the first three and
// resets the two finger counts.
extern bool HandWindowOpen;
extern bool HandWindowVisible;
extern bool PractiseFromLesson;
extern int EditorFontSize;
extern int FingerCorrectCount[2][5];
extern int FingerWrongCount[2][5];
extern QString LessonPractiseKey;

// The practice window: a practice text typed letter by letter against the expected letters, with live marks,
// stopwatch, speed and per cent correct, the finger window after a mistake and a result row at every stop.
class practising : public QWidget
{
    Q_OBJECT

public:
    practising(bool practiceMode, int number, int limit, QWidget *parent = nullptr);
    ~practising() override;

    static constexpr int LastTextNumber = 33;
    static constexpr int RingSize = 20;
    static constexpr int MatrixRows = LetterRows;
    static constexpr int MatrixColumns = MostKeysInRow;

    // With peek 1 the raw translation of text number; otherwise the HTML to show, filling LetterLines and
    // LineTypes anew.
    QString LoadPractiseText(int number, int peek = 0);
    static QString DecodeHtmlEntities(const QString &s);
    QString TypedKeyFromScanCode(int scanCode) const;

    // Where the finger window and the practice window go on a desktop of this size.
    static QPoint FingerWindowPosition(const QSize &desktop);
    static QPoint PractiseWindowPosition(const QSize &desktop);
    // The stopwatch text for a count of seconds, with a colon or a blank between minutes and seconds.
    static QString StopwatchText(int seconds, bool colon);
    // The seconds that the stopwatch's last tick showed; 0 while no tick has shown the time of this run.
    int StopwatchSeconds() const;

    // The typed letter was the expected one, on the key at (row, column) of the latency matrix.
    void RecordCorrectLetter(const QString &keyName, int row, int column, const QString &typed);
    // A wrong letter, counted for the hand and finger of the expected key.
    void RecordWrongLetter(int hand, int finger);
    void LogPractiseResults();

    QPointer<Highlighter> LetterHighlighter;
    QPointer<KeyBoardMap> KeyModel;
    QPointer<HandView> FingerWindow;
    QPointer<QTimer> TickTimer;
    QPointer<QScrollBar> EditorScrollBar;
    int StartNumber = 0;
    int TextNumber = 0;
    // The highest text number that Next reaches; kept per window, so that a window opened from a lesson does
    // not limit the windows opened after it.
    int PractiseTextLimit = LastTextNumber;
    QList<QStringList> LetterLines;
    QList<int> LineTypes;
    int CurrentLine = 0;
    int CurrentColumn = 0;
    bool Running = false;
    bool KeyPressSeen = false;
    bool Closing = false;
    bool SavedNextEnabled = false;
    bool SavedPreviousEnabled = false;
    QString CaptionText;

    // Statistics of the runs of this window.
    int SecondsCount = 0;
    QElapsedTimer LetterClock;
    int RingLength = RingSize;
    int RingIndex = 0;
    bool RingWrapped = false;
    int SpeedSamples[RingSize] = {};
    int CorrectSnapshots[RingSize] = {};
    float LatencySum[MatrixRows][MatrixColumns] = {};
    int LatencyCount[MatrixRows][MatrixColumns] = {};
    float FingerLatencySum[2][5] = {};

signals:
    void SIGNAL_showhandinpop(int side, int finger);
    void ShowHand(bool visible);
    void MoveHand(int x, int y);
    void CloseHand();

public slots:
    void on_previous_Btn_clicked();
    void on_next_Btn_clicked();
    void on_start_Btn__clicked();
    void on_stop_Btn_clicked();
    void timercount();
    void handwindowcloseevent();
    void UpdateHandWindowVisibleState(bool visible);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    int DisplayColumn(int line, int column) const;
    void MarkCorrect(int line, int column);
    void MarkWrong(int line, int column);
    void MarkCurrent(int line, int column);
    void RemoveCurrentMark(int line, int column);
    // Key name, row and column of the first key whose plain caption is the letter; empty name when none.
    void KeyOfLetter(const QString &letter, QString *keyName, int *row, int *column) const;
    void ShowTextInEditor(const QString &html);
    void GoToText(int number);
    // A fresh speed ring and stopwatch count, the count shown at once.
    void ResetRing();
    void ShowStopwatch();
    // No marks, the top of the text, its first letter, and a fresh speed ring and stopwatch.
    void BackToFirstLetter();
    bool PositionPastEnd() const;
    // Moves the editor's text cursor on to the letter after the current one and keeps it in view.
    void MoveEditorCursorToNextLetter();
    // The last letter was typed: stop, write the result row and offer to train the text again.
    void FinishText();
    void ShowNoLettersNotice();

    Ui::practising *ui;
};

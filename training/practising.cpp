/*
 * Runs a typing exercise: LoadPractiseText turns a translated HTML text into expected letters, and
 * each key press is compared with the letter at CurrentLine and CurrentColumn. Start opens a run,
 * the one-second timer drives the stopwatch, speed and per cent displays, and Stop or the last
 * letter ends the run and writes a result row. Mistakes bring up a separate finger window through
 * signals. LetterLines, LineTypes and the position must describe the text in the editor, so
 * loading, showing and resetting belong together. The finger counts are global, while the latency
 * sums belong to the window.
 */
#include "training/practising.h"
#include "ui_practising.h"

#include "app/harfixmain.h"
#include "keyboard/fingers.h"
#include "keyboard/keyboardmap.h"
#include "keyboard/keynames.h"
#include "keyboard/scancode.h"
#include "storage/dbstuff.h"
#include "storage/globals.h"
#include "training/handview.h"
#include "training/highlighter.h"
#include "training/lessons.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDesktopWidget>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextCursor>
#include <QTime>
#include <QTimer>

// Says whether mistakes may bring up the finger window. The user's closing of that window clears
// it, and Stop sets it again.
bool HandWindowOpen = false;
bool HandWindowVisible = false;
bool PractiseFromLesson = false;
// Read once in the constructor, so a change shows only in practice windows opened afterwards.
int EditorFontSize = 30;
// Indexed by hand (0 or 1) and finger (0 to 4), as IsHandAndFinger checks. Finger 0 is counted,
// but the result row holds fingers 1 to 4.
int FingerCorrectCount[2][5] = {};
int FingerWrongCount[2][5] = {};
// The last result of a window opened for a single text, kept apart from LastActivityKey so that
// the two kinds of window are compared only with their own previous row.
QString LessonPractiseKey;

namespace {

// resizeEvent forces this size and both placement functions calculate with it, so the two windows
// keep their distance only while these agree.
constexpr int FrameWidth = 822;
constexpr int FrameHeight = 633;
constexpr int FingerWindowWidth = 220;
constexpr int FingerWindowHeight = 240;
constexpr int FingerWindowGap = 25;
constexpr int PractiseWindowShift = 203;
constexpr int TickMilliseconds = 1000;
constexpr int LineMarkerLength = 6; // "<line>"
constexpr int LastCaptionScanCode = ScanCode::Slash;

const char *const PractiseSourceText = "add text of practise lesson %1 here in the translation file";

// Six significant digits without trailing zeros: 2/3 becomes 0.666667 and 0.5 stays 0.5.
QString TextOf(const float value)
{
    return QString::number(double(value), 'g', 6);
}

// Rows and columns are counted from 1 here, while the latency arrays start at 0. Whoever passes
// this test must still subtract 1 from both.
bool InMatrix(int row, int column)
{
    return row >= 1 && row <= practising::MatrixRows && column >= 1 && column <= practising::MatrixColumns;
}

bool IsHandAndFinger(int hand, int finger)
{
    return hand >= 0 && hand <= 1 && finger >= 0 && finger <= 4;
}

} // namespace

practising::practising(bool practiceMode, int number, int limit, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , ui(new Ui::practising)
{
    Q_UNUSED(practiceMode)
    ui->setupUi(this);
    // Each opener makes a new practice window, and a closed one is never shown again: it goes once its closing is
    // handled.
    setAttribute(Qt::WA_DeleteOnClose);

    Running = false;
    KeyPressSeen = false;
    Closing = false;
    // A window whose first text is also its last counts as opened from a lesson: number 5 with
    // limit 5 does, number 1 with limit 0 does not. The flag decides which window closeEvent
    // brings back and which key the result row is compared with.
    PractiseFromLesson = number == limit;

    const QSize desktop = QApplication::desktop()->size();
    const QPoint fingerPlace = FingerWindowPosition(desktop);
    // Created without a parent, so Qt does not delete it along with this window; the destructor
    // does that.
    FingerWindow = new HandView(nullptr, fingerPlace.x(), fingerPlace.y(), FingerWindowWidth, FingerWindowHeight);
    connect(this, &practising::SIGNAL_showhandinpop, FingerWindow.data(), &HandView::SLOT_showhandinpop);
    connect(this, &practising::ShowHand, FingerWindow.data(), &HandView::Show);
    connect(this, &practising::MoveHand, FingerWindow.data(), &HandView::moveit);
    connect(FingerWindow.data(), &HandView::IGetDestroyed, this, &practising::handwindowcloseevent);
    connect(this, &practising::CloseHand, FingerWindow.data(), &HandView::CloseHand);
    connect(FingerWindow.data(), &HandView::handwindowvisiblestate, this, &practising::UpdateHandWindowVisibleState);
    FingerWindow->installEventFilter(this);
    emit MoveHand(fingerPlace.x(), fingerPlace.y());

    // These counts outlive the window, so a new window has to clear what an earlier one left.
    for (auto &hand : FingerCorrectCount)
        for (int &count : hand)
            count = 0;
    for (auto &hand : FingerWrongCount)
        for (int &count : hand)
            count = 0;
    // Writes to the stopwatch display, so it has to come after setupUi.
    ResetRing();
    CurrentLine = 0;
    CurrentColumn = 0;

    StartNumber = number;
    // A limit of 0 means no limit of its own: Next then goes up to LastTextNumber.
    if (limit != 0) {
        PractiseTextLimit = limit;
        if (number == limit)
            ui->next_Btn->setEnabled(false);
    }

    move(PractiseWindowPosition(desktop));
    installEventFilter(this);
    HandWindowOpen = true;
    // This window's finger window is new and hidden, whatever an earlier window's one last reported.
    HandWindowVisible = false;

    if (QApplication::layoutDirection() == Qt::RightToLeft) {
        ui->previous_Btn->setIcon(QIcon(QStringLiteral(":/images/icons/navigate-right-icon.png")));
        ui->next_Btn->setIcon(QIcon(QStringLiteral(":/images/icons/navigate-left-icon.png")));
    }

    TickTimer = new QTimer(this);
    connect(TickTimer.data(), &QTimer::timeout, this, &practising::timercount);

    QFont font(EditorFontFamily);
    font.setFixedPitch(true);
    font.setPointSize(EditorFontSize);
    ui->editor->setFont(font);
    // Keeps clicks and Tab from giving the editor the focus. The setFocus calls in the code still
    // work.
    ui->editor->setFocusPolicy(Qt::NoFocus);
    ui->editor->setStyleSheet(
        QStringLiteral("QTextBrowser {Background:") + EditorGrayColor.name() + QStringLiteral("}"));

    // Typed keys and expected letters are both looked up in this model's lists, so the tables are
    // built before any key can arrive.
    KeyModel = new KeyBoardMap(false, this);
    KeyModel->BuildKeyTables();

    LetterHighlighter = new Highlighter(ui->editor->document());

    TextNumber = number;
    // Fills LetterLines, which ShowTextInEditor checks to choose between the text and the notice,
    // so loading comes first.
    const QString html = LoadPractiseText(TextNumber);
    CaptionText = tr("Practise Lesson number");
    ui->lessonlbl->setText(CaptionText);
    ui->lessonnumber->setText(QString::number(TextNumber));

    ShowTextInEditor(html);
    ui->previous_Btn->setEnabled(false);
    ui->stop_Btn->setEnabled(false);

    // BackToFirstLetter and the key handler use this pointer unchecked, so it is set before the
    // window can receive input.
    EditorScrollBar = ui->editor->verticalScrollBar();
    ui->editor->installEventFilter(this);
    ui->editor->viewport()->installEventFilter(this);
    ui->editor->setFocus(Qt::OtherFocusReason);
}

practising::~practising()
{
    // A finger window that the user closed is only hidden, and the close did not delete it: it goes with its
    // practice window.
    delete FingerWindow.data();
    delete ui;
}

// Centres both windows as one group. On a 1920 by 1080 desktop this gives x = (1920 - 1042) / 2 -
// 25 = 414 and y = 223, so the finger window ends at 634, left of the practice window's 650.
QPoint practising::FingerWindowPosition(const QSize &desktop)
{
    return QPoint((desktop.width() - (FrameWidth + FingerWindowWidth)) / 2 - FingerWindowGap,
        (desktop.height() - FrameHeight) / 2);
}

// The shift is taken off before halving and added back whole, which leaves room on the left for
// the finger window: (1920 - 822 - 203) / 2 + 203 = 650 on a desktop 1920 wide.
QPoint practising::PractiseWindowPosition(const QSize &desktop)
{
    return QPoint((desktop.width() - FrameWidth - PractiseWindowShift) / 2 + PractiseWindowShift,
        (desktop.height() - FrameHeight) / 2);
}

// The text is the translation of a numbered source string. Without a translation, tr returns the
// source string itself, which has no line marker, so LetterLines stays empty and the window shows
// its notice. A number outside 1 to LastTextNumber gives an empty text with the same result.
QString practising::LoadPractiseText(int number, int peek)
{
    QString text;
    if (number >= 1 && number <= LastTextNumber)
        text = tr(QString::fromLatin1(PractiseSourceText).arg(number).toUtf8().constData());
    // Returns before LetterLines and LineTypes are touched, so on_next_Btn_clicked can look at the
    // following text without losing the letters of the current one.
    if (peek == 1)
        return text;

    // Font tags and sizes go, so that the editor's own font applies. This is finished before the
    // search below, whose positions refer to the cleaned text.
    text.replace(QStringLiteral("font-size:14.0pt"), QStringLiteral(" "));
    text.remove(QRegularExpression(QStringLiteral("<font[^>]*>")));
    text.remove(QStringLiteral("</font>"));
    text.replace(QStringLiteral("  "), QStringLiteral(" "));
    LetterLines.clear();
    LineTypes.clear();

    static const QRegularExpression linePattern(QStringLiteral("<line>[^<]*(<)"));
    QRegularExpressionMatch match = linePattern.match(text, 0);
    while (match.hasMatch()) {
        const int position = match.capturedStart();
        const int length = match.capturedLength();
        // The match includes the six-character marker and the closing angle bracket. For
        // "<line>asdf<" the length is 11, so the text starts 6 on and is 11 - 6 - 1 = 4 long.
        const QString raw = text.mid(position + LineMarkerLength, length - LineMarkerLength - 1);
        const QString decoded = DecodeHtmlEntities(raw);
        QStringList letters;
        int blanks = 0;
        for (const QChar c : decoded) {
            letters.append(QString(c));
            if (c.isSpace())
                ++blanks;
        }
        LetterLines.append(letters);
        // A line with fewer than two blanks is shown with a blank after each letter: "asdf"
        // becomes "a s d f " with type 1. LetterLines keeps the unspaced letters, so typing
        // ignores the added blanks and DisplayColumn makes up for them.
        if (blanks < 2) {
            QString spaced;
            for (const QChar c : decoded) {
                spaced.append(c);
                spaced.append(QLatin1Char(' '));
            }
            // Only this line's own text: an identical line further on gets its own turn.
            text.replace(position + LineMarkerLength, raw.length(), spaced);
            LineTypes.append(1);
        } else {
            LineTypes.append(0);
        }
        // Searches from just behind this marker's start, not from the end of the match: the
        // closing bracket may already open the next marker, and the length is out of date once a
        // line has been spaced.
        match = linePattern.match(text, position + 1);
    }
    return text;
}

// Decodes references of exactly four decimal digits: "&#1588;" yields 1588 and becomes that one
// character. Others, such as "&#39;" or "&amp;", stay as they are. The replacement covers all
// copies of a reference at once, so a later match of the same one finds nothing left to do.
QString practising::DecodeHtmlEntities(const QString &s)
{
    static const QRegularExpression reference(QStringLiteral("&#([0-9]){4};"));
    QString result = s;
    QRegularExpressionMatchIterator matches = reference.globalMatch(s);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString entity = match.captured(0);
        const int code = entity.mid(2, 4).toInt();
        result.replace(entity, QString(QChar(code)));
    }
    return result;
}

// CaptionList is indexed by scan code. A key without a caption gives an empty string, which
// matches no expected letter, since each of those is one character long.
QString practising::TypedKeyFromScanCode(int scanCode) const
{
    switch (scanCode) {
    case ScanCode::Space:
        return QStringLiteral(" ");
    case ScanCode::Enter:
    case ScanCode::LeftShift:
    case ScanCode::RightShift:
    case ScanCode::Ctrl:
    case ScanCode::Alt:
    case ScanCode::CapsLock:
    case ScanCode::LeftWindows:
    case ScanCode::ArrowUp:
    case ScanCode::ArrowLeft:
    case ScanCode::ArrowRight:
    case ScanCode::ArrowDown:
        return KeyBoardMap::KeyNameFromScanCode(scanCode);
    default:
        break;
    }
    if (scanCode >= 0 && scanCode <= LastCaptionScanCode && KeyModel)
        return KeyModel->CaptionList.value(scanCode);
    return QString();
}

// Minutes wrap after an hour: 3725 seconds are 62 minutes and 5 seconds, shown as 02:05.
QString practising::StopwatchText(int seconds, bool colon)
{
    const int minutes = (seconds / 60) % 60;
    const int rest = seconds % 60;
    return QStringLiteral("%1%2%3")
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(colon ? QLatin1Char(':') : QLatin1Char(' '))
        .arg(rest, 2, 10, QLatin1Char('0'));
}

int practising::StopwatchSeconds() const
{
    // Each tick shows the count and then counts that second on, so the count runs one ahead of the display.
    return SecondsCount > 0 ? SecondsCount - 1 : 0;
}

// Converts a position in LetterLines to one in the shown text. On a spaced line letter 3 stands at
// column 6. All marks go through here, so they must be added and removed with letter columns, not
// shown ones.
int practising::DisplayColumn(int line, int column) const
{
    return LineTypes.value(line) == 1 ? 2 * column : column;
}

void practising::MarkCorrect(int line, int column)
{
    LetterHighlighter->AddCorrectMark(line, DisplayColumn(line, column));
}

void practising::MarkWrong(int line, int column)
{
    LetterHighlighter->AddWrongMark(line, DisplayColumn(line, column));
}

void practising::MarkCurrent(int line, int column)
{
    LetterHighlighter->AddCurrentMark(line, DisplayColumn(line, column));
}

void practising::RemoveCurrentMark(int line, int column)
{
    LetterHighlighter->RemoveMark(line, DisplayColumn(line, column));
}

// CaptionList and KeyNameList run in parallel, so the index of the caption also finds the key
// name. An empty name tells the caller that no finger belongs to the letter.
void practising::KeyOfLetter(const QString &letter, QString *keyName, int *row, int *column) const
{
    const int index = KeyModel ? KeyModel->CaptionList.indexOf(letter) : -1;
    *keyName = index >= 0 ? KeyModel->KeyNameList.value(index) : QString();
    *row = KeyRow(*keyName);
    *column = KeyColumn(*keyName);
}

void practising::ShowTextInEditor(const QString &html)
{
    if (LetterLines.isEmpty()) {
        // A blank or missing text: say so instead of showing an empty page.
        ui->editor->setHtml(QStringLiteral("<p align=\"center\">")
            + tr("This practice text has no letters to type.").toHtmlEscaped() + QStringLiteral("</p>"));
        return;
    }
    ui->editor->setHtml(html);
}

void practising::ShowNoLettersNotice()
{
    QMessageBox::information(nullptr, tr("Info"), tr("This practice text has no letters to type."), QMessageBox::Ok);
}

// The sample arrays keep their old values: with RingIndex at 0 and RingWrapped false, each slot is
// written again before a speed is calculated from it.
void practising::ResetRing()
{
    RingLength = RingSize;
    RingIndex = 0;
    RingWrapped = false;
    SecondsCount = 0;
    // The stopwatch shows the new count at once, not at the next tick: a run stopped before that tick stores the
    // time it shows.
    ShowStopwatch();
}

void practising::ShowStopwatch()
{
    // The parity of the clock's second makes the colon blink.
    ui->lcdtimer->display(StopwatchText(SecondsCount, QTime::currentTime().second() % 2 == 0));
}

void practising::BackToFirstLetter()
{
    LetterHighlighter->ClearMarks();
    // The cursor goes back with the view: the key handler keeps the cursor in view, and one left at the end of
    // the last run would scroll the view away from the first letter.
    ui->editor->moveCursor(QTextCursor::Start);
    EditorScrollBar->setValue(0);
    CurrentLine = 0;
    CurrentColumn = 0;
    ResetRing();
}

// Leaves the marks and the position of the old text behind; both callers follow it with
// BackToFirstLetter, which clears them.
void practising::GoToText(int number)
{
    TextNumber = number;
    LetterLines.clear();
    ShowTextInEditor(LoadPractiseText(TextNumber));
    ui->lessonnumber->setText(QString::number(TextNumber));
}

// Only the end of the last line counts, because the key handler moves on to the next line as soon
// as an earlier one is full. It also guards the handler's access to LetterLines.
bool practising::PositionPastEnd() const
{
    if (LetterLines.isEmpty() || CurrentLine >= LetterLines.size())
        return true;
    return CurrentLine == LetterLines.size() - 1 && CurrentColumn >= LetterLines.at(CurrentLine).size();
}

void practising::on_start_Btn__clicked()
{
    if (LetterLines.isEmpty()) {
        ShowNoLettersNotice();
        return;
    }
    // A finished text is typed again from its first letter, as a new run.
    if (PositionPastEnd())
        BackToFirstLetter();
    // The button states are saved before they are switched off below, and Stop puts them back.
    SavedNextEnabled = ui->next_Btn->isEnabled();
    SavedPreviousEnabled = ui->previous_Btn->isEnabled();
    ui->stop_Btn->setEnabled(true);
    ui->start_Btn_->setEnabled(false);
    ui->next_Btn->setEnabled(false);
    ui->previous_Btn->setEnabled(false);
    Running = true;
    TickTimer->start(TickMilliseconds);
    // The first letter's latency is measured from here, and each later one from the correct letter
    // before it.
    LetterClock.start();
    MarkCurrent(0, 0);
    EditorScrollBar->setValue(0);
    // A run that goes on from a letter further down shows that letter, which the cursor stays beside.
    ui->editor->ensureCursorVisible();
    ui->editor->setFocus(Qt::OtherFocusReason);
}

void practising::on_stop_Btn_clicked()
{
    // The timer stops before the result is written, so the row holds the figures last displayed.
    // The position stays, so Start can go on from the same letter.
    TickTimer->stop();
    ui->next_Btn->setEnabled(SavedNextEnabled);
    ui->previous_Btn->setEnabled(SavedPreviousEnabled);
    ui->stop_Btn->setEnabled(false);
    ui->start_Btn_->setEnabled(true);
    Running = false;
    HandWindowOpen = true;
    LogPractiseResults();
}

void practising::on_previous_Btn_clicked()
{
    if (TextNumber > StartNumber) {
        GoToText(TextNumber - 1);
        ui->next_Btn->setEnabled(true);
        if (TextNumber == StartNumber)
            ui->previous_Btn->setEnabled(false);
    }
    BackToFirstLetter();
}

void practising::on_next_Btn_clicked()
{
    if (TextNumber < PractiseTextLimit) {
        GoToText(TextNumber + 1);
        ui->previous_Btn->setEnabled(true);
        // Next is switched off at the limit, and also earlier when the following text is blank.
        if (TextNumber == PractiseTextLimit)
            ui->next_Btn->setEnabled(false);
        else if (LoadPractiseText(TextNumber + 1, 1).trimmed().isEmpty())
            ui->next_Btn->setEnabled(false);
    }
    BackToFirstLetter();
}

void practising::handwindowcloseevent()
{
    HandWindowOpen = false;
}

void practising::UpdateHandWindowVisibleState(bool visible)
{
    HandWindowVisible = visible;
}

// Handles one key: it compares, marks, records and moves on by one letter, even after a mistake,
// so a wrong letter cannot be typed again within the run. Enter instead skips the rest of the line
// without counting it.
void practising::keyPressEvent(QKeyEvent *event)
{
    KeyPressSeen = true;
    if (!Running) {
        if (LetterLines.isEmpty())
            ShowNoLettersNotice();
        else
            QMessageBox::information(nullptr, tr("Info"), tr("Press start button to start training"), QMessageBox::Ok);
        return;
    }
    // Nothing is left to type behind the last letter; only Start begins the text again.
    if (PositionPastEnd())
        return;

    // The marks of this key are drawn together once it is handled (all three kinds are bold, so the cursor moves
    // over the same layout meanwhile), and before the question at the end of the text.
    LetterHighlighter->HoldRedraws();
    // The question at the end of the text runs an event loop, in which a close of this window deletes it.
    const QPointer<practising> alive(this);
    const auto drawMarks = qScopeGuard([this, alive] {
        if (alive && LetterHighlighter)
            LetterHighlighter->ReleaseRedraws();
    });
    const QString typed = TypedKeyFromScanCode(Set1ScanCode(event));
    const QStringList expected = LetterLines.at(CurrentLine);
    const int lastLine = LetterLines.size() - 1;
    ui->editor->ensureCursorVisible();

    if (typed == EnterKeyName) {
        ui->editor->moveCursor(QTextCursor::NextBlock);
        // On the last line Enter moves only the editor's cursor; the position stays, so Enter
        // cannot finish the text.
        if (CurrentLine != lastLine) {
            RemoveCurrentMark(CurrentLine, CurrentColumn);
            ++CurrentLine;
            CurrentColumn = 0;
            MarkCurrent(CurrentLine, 0);
        }
        ui->editor->moveCursor(QTextCursor::NextBlock);
        ui->editor->ensureCursorVisible();
        return;
    }

    // An empty line has no letter to compare. Any key then takes the column from 0 to 1, which is
    // past its size of 0, and the code below goes on to the next line.
    if (CurrentColumn < expected.size()) {
        const QString letter = expected.at(CurrentColumn);
        QString keyName;
        int row = 0;
        int column = 0;
        KeyOfLetter(letter, &keyName, &row, &column);
        if (typed == letter) {
            MarkCorrect(CurrentLine, CurrentColumn);
            if (CurrentLine != lastLine)
                MoveEditorCursorToNextLetter();
            RecordCorrectLetter(keyName, row, column, typed);
            if (HandWindowVisible)
                emit ShowHand(false);
        } else {
            MarkWrong(CurrentLine, CurrentColumn);
            if (CurrentLine != lastLine)
                MoveEditorCursorToNextLetter();
            // The values -1 fail IsHandAndFinger, so a letter without a key is marked wrong but
            // counted for no finger.
            int finger = -1;
            int hand = -1;
            if (!keyName.isEmpty()) {
                FingerForKey(row, column, &finger, &hand);
                RecordWrongLetter(hand, finger);
            }
            // A letter without a key (the blank) has no finger to show.
            if (IsHandAndFinger(hand, finger) && (LetterHighlighter->WrongColumns.size() == 1 || HandWindowOpen)) {
                // After the user has closed the finger window, further mistakes leave it alone,
                // except one that brings the number of wrong columns to exactly 1.
                if (HandWindowOpen && !HandWindowVisible)
                    emit ShowHand(true);
                emit SIGNAL_showhandinpop(hand == 1 ? 1 : -1, finger);
                // Takes the keyboard focus back, so that the next letter is typed here and not in
                // the finger window.
                setFocus(Qt::OtherFocusReason);
                HandWindowOpen = true;
            }
        }
    }
    ++CurrentColumn;

    if (CurrentLine != lastLine) {
        if (CurrentColumn >= expected.size()) {
            // The Enter branch makes the same two block moves, so the cursor lands alike whether a
            // line was typed out or skipped.
            ui->editor->moveCursor(QTextCursor::NextBlock);
            ui->editor->moveCursor(QTextCursor::NextBlock);
            ui->editor->ensureCursorVisible();
            CurrentColumn = 0;
            ++CurrentLine;
        }
        MarkCurrent(CurrentLine, CurrentColumn);
        return;
    }
    // On the last line the cursor no longer follows the letters; the view is held at the bottom
    // instead.
    if (EditorScrollBar->value() != EditorScrollBar->maximum())
        EditorScrollBar->setValue(EditorScrollBar->maximum());
    if (CurrentColumn >= expected.size()) {
        // The guard would draw the marks only after the question was answered. It still runs
        // afterwards if the window survives, so on this path ReleaseRedraws is called twice.
        LetterHighlighter->ReleaseRedraws();
        FinishText();
    } else {
        MarkCurrent(CurrentLine, CurrentColumn);
    }
}

void practising::MoveEditorCursorToNextLetter()
{
    // On a spaced line the next letter is two characters on. Following every letter, wrong ones too, keeps the
    // cursor beside the letter expected next, so the second row of a wrapped line scrolls into view in time.
    const int characters = LineTypes.value(CurrentLine) == 1 ? 2 : 1;
    for (int i = 0; i < characters; ++i)
        ui->editor->moveCursor(QTextCursor::NextCharacter);
    ui->editor->ensureCursorVisible();
}

void practising::FinishText()
{
    // Stopping first ends the clock and writes the row before the question waits for an answer, so
    // thinking time is not counted.
    on_stop_Btn_clicked();
    QMessageBox question;
    question.setText(tr("Practise lesson finished, do you want to retrain it?"));
    question.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    question.setDefaultButton(QMessageBox::No);
    const QPointer<practising> alive(this);
    // The position is still past the end here, so Start begins again at the first letter.
    if (question.exec() == QMessageBox::Yes && alive)
        on_start_Btn__clicked();
}

void practising::keyReleaseEvent(QKeyEvent *event)
{
    // A press that reached keyPressEvent is done, and its release only clears the flag. A Space
    // press that the editor's filter took never set the flag, so its release is handled as the key
    // press; either way Space counts once.
    if (KeyPressSeen) {
        KeyPressSeen = false;
        return;
    }
    if (event->key() == Qt::Key_Space)
        keyPressEvent(event);
}

bool practising::eventFilter(QObject *watched, QEvent *event)
{
    if (Closing) {
        event->accept();
        return true;
    }
    // The read-only editor takes a Space press as "page down", a scroll that the release (which the window acts on)
    // scrolls back at once: the press is taken here instead, and the text stays where it is. Other keys go on to
    // the window as before.
    if (watched == ui->editor)
        return event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space;
    if (watched == ui->editor->viewport())
        event->accept();
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return false;
    }
    // Forwards keys pressed in the finger window, so typing goes on while it has the focus. This
    // window is left out by its object name, as it gets the event anyway and would count the
    // letter twice.
    if (event->type() == QEvent::KeyPress && watched->objectName() != QLatin1String("practising")) {
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return false;
    }
    return false;
}

void practising::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
}

// Holds the window at its fixed size. Setting a size it already has sends no further resize event,
// so this does not repeat without end.
void practising::resizeEvent(QResizeEvent *event)
{
    Q_UNUSED(event)
    resize(FrameWidth, FrameHeight);
}

// A run still going ends here without a result row, because only Stop and the end of the text
// write one.
void practising::closeEvent(QCloseEvent *event)
{
    if (PractiseFromLesson && LessonsWindow)
        LessonsWindow->show();
    ui->editor->viewport()->removeEventFilter(this);
    ui->editor->removeEventFilter(this);
    removeEventFilter(this);
    TickTimer->stop();
    Running = false;
    if (HandWindowOpen) {
        emit CloseHand();
        disconnect(this, nullptr, nullptr, nullptr);
    }
    // Set after CloseHand has gone out: the finger window still carries this window's event
    // filter, which swallows everything once Closing is true.
    Closing = true;
    if (StartMenuWindow)
        StartMenuWindow->show();
    event->accept();
}

void practising::timercount()
{
    ShowStopwatch();
    const int correct = LetterHighlighter->CorrectColumns.size();
    const int wrong = LetterHighlighter->WrongColumns.size();
    if (correct + wrong != 0) {
        // Whole-number division cuts the per cent: 2 correct and 1 wrong give 200 / 3 = 66.
        ui->lcdcorrect->display(QString::number(double((correct * 100) / (correct + wrong)), 'g', 6));
        bool showSpeed = false;
        // Each slot holds one tick's gain in correct letters times 60, a rate per minute. Ticks
        // before the first mark fill no slot.
        if (RingIndex < RingLength) {
            CorrectSnapshots[RingIndex] = correct;
            // Slot 0 has no earlier snapshot after a reset, so the whole count so far is its gain.
            SpeedSamples[RingIndex] = RingIndex == 0 ? correct * 60 : (correct - CorrectSnapshots[RingIndex - 1]) * 60;
            showSpeed = RingWrapped;
            ++RingIndex;
        } else {
            // The tick after the last slot starts over at slot 0 and compares with the last slot,
            // its neighbour in time. From this first wrap on, the speed is displayed.
            RingIndex = 0;
            RingWrapped = true;
            CorrectSnapshots[0] = correct;
            SpeedSamples[0] = (correct - CorrectSnapshots[RingLength - 1]) * 60;
            showSpeed = true;
            RingIndex = 1;
        }
        if (showSpeed) {
            int sum = 0;
            for (const int sample : SpeedSamples)
                sum += qAbs(sample);
            // The mean over 20 samples: 30 correct letters spread over them sum to 1800 and show
            // as 90 per minute.
            ui->lcdspeed->display(sum / RingLength);
        }
    }
    ++SecondsCount;
}

void practising::RecordCorrectLetter(const QString &keyName, int row, int column, const QString &typed)
{
    // Time spent on wrong letters falls to the next correct one, because the clock restarts only
    // here and at Start.
    const qint64 ms = LetterClock.isValid() ? LetterClock.elapsed() : 0;
    qDebug() << "Correct letter pressed, fill latency matrix" << keyName << " key in " << column
             << "  and row = " << row << " elapsed time =" << ms;
    if (InMatrix(row, column)) {
        float &sum = LatencySum[row - 1][column - 1];
        int &count = LatencyCount[row - 1][column - 1];
        if (count == 0)
            sum = 0;
        sum += float(ms);
        ++count;
    }
    LetterClock.start();
    // A blank may enter the matrix above, but it is credited to no finger.
    if (typed == QLatin1String(" "))
        return;
    int finger = -1;
    int hand = -1;
    FingerForKey(row, column, &finger, &hand);
    if (!IsHandAndFinger(hand, finger))
        return;
    float &fingerSum = FingerLatencySum[hand][finger];
    // A count of 0 starts the sum afresh. Times of 200 and 300 ms add up to 500, which the result
    // row divides by the count of 2.
    fingerSum = FingerCorrectCount[hand][finger] > 0 ? fingerSum + float(ms) : float(ms);
    ++FingerCorrectCount[hand][finger];
}

void practising::RecordWrongLetter(int hand, int finger)
{
    if (IsHandAndFinger(hand, finger))
        ++FingerWrongCount[hand][finger];
}

void practising::LogPractiseResults()
{
    const QString topic = QStringLiteral("Practise");
    const QString log1 = ui->lessonnumber->text();

    int letters = 0;
    for (const QStringList &line : qAsConst(LetterLines))
        letters += line.size();
    // Each line adds one to the letters: 2 lines of 10 letters give 22. With no text the share is
    // 0, which avoids dividing by zero.
    const float total = float(LetterLines.size() + letters);
    const float errors = total > 0 ? float(LetterHighlighter->PendingMarkCount()) / total * 100 : 0;
    const QString time = QString::number(StopwatchSeconds());
    const QString log2 = QStringList({ time, QString::number(ui->lcdspeed->intValue()),
                                         QString::number(ui->lcdcorrect->intValue()), TextOf(errors) })
                             .join(QLatin1Char(' '));

    QStringList rows;
    // Mean latencies in whole milliseconds, row after row, with 0 for a key never typed correctly.
    // The sums are not cleared between runs, so they cover all runs of this window.
    for (int row = 0; row < MatrixRows; ++row) {
        QStringList cells;
        for (int column = 0; column < KeysInRow(row + 1); ++column) {
            const int count = LatencyCount[row][column];
            cells.append(count < 1 ? QStringLiteral("0") : QString::number(int(LatencySum[row][column] / count)));
        }
        rows.append(cells.join(QLatin1Char(' ')));
    }
    const QString log3 = rows.join(QLatin1Char(' '));
    qDebug() << "first  row " << rows.at(0);
    qDebug() << "second row " << rows.at(1);
    qDebug() << "third  row " << rows.at(2);
    qDebug() << "fourth row " << rows.at(3);
    qDebug() << " data " << log3;

    QStringList fingers;
    // Eight mean latencies come first, hand 0 before hand 1, then eight shares of correct letters
    // from 0 to 1 in the same order. Readers of the row depend on these positions.
    for (int hand = 0; hand <= 1; ++hand) {
        for (int finger = 1; finger <= 4; ++finger) {
            const int count = FingerCorrectCount[hand][finger];
            fingers.append(count < 1 ? QStringLiteral("0") : TextOf(FingerLatencySum[hand][finger] / float(count)));
        }
    }
    for (int hand = 0; hand <= 1; ++hand) {
        for (int finger = 1; finger <= 4; ++finger) {
            const int correct = FingerCorrectCount[hand][finger];
            const int wrong = FingerWrongCount[hand][finger];
            fingers.append(
                correct + wrong == 0 ? QStringLiteral("0") : TextOf(float(correct) / float(correct + wrong)));
        }
    }
    const QString log4 = fingers.join(QLatin1Char(' '));

    const QString key = QStringList({ topic, log1, log2, log3, log4 }).join(QLatin1Char(' '));
    QString &lastKey = PractiseFromLesson ? LessonPractiseKey : LastActivityKey;
    // A result equal to the previous one in all its values is not stored a second time.
    const bool repeated = key == lastKey;
    lastKey = key;
    if (repeated)
        return;
    // Empty texts, not null ones: the row holds empty strings in log5 and log6.
    const QString none = QStringLiteral("");
    auto *storage = new dB_Stuff(nullptr);
    storage->AddActivityLog(topic, log1, log2, log3, log4, none, none);
    delete storage;
}

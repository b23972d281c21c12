/*
 * Runs the lesson window: it loads a lesson's text and key list from the translation, colours the
 * listed keys, and measures how long the text took to read. Every change of lesson goes through
 * LogLessonActivity and then showLesson, in that order, because showLesson wipes the reading state
 * that the log needs. InterestCaptions grows with each lesson shown and later feeds the game. The
 * long run of key slots at the end all lead through draw_fingers or draw_hand to draw_image, which
 * refills the one HandScene.
 */
#include "training/lessons.h"

#include "ui_lessons.h"

#include "app/harfixmain.h"
#include "games/gamespacewindow.h"
#include "keyboard/fingers.h"
#include "keyboard/keynames.h"
#include "storage/dbstuff.h"
#include "storage/globals.h"
#include "training/practising.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>

namespace {

constexpr double ReadFraction = 0.8;
// Shift and Ctrl get numbers after the four fingers so that they can have their own entries in
// FingerColours. They serve for colouring only and are not passed to the hand picture.
constexpr int ShiftFinger = 5;
constexpr int CtrlFinger = 6;
constexpr int HandSceneWidth = 201;
constexpr int HandSceneHeight = 180;

const char *const RestingHandsPicture = ":/images/handlocationB.jpg";
const char *const FingerHandPicture = ":/images/hand3d1s.jpg";

// Looks up a source text that is put together at run time. Qt's lupdate tool cannot collect such
// texts from the code, so their entries have to be kept in the translation file by hand. Without
// an entry, translate returns the source text itself.
QString translated(const char *context, const QString &source)
{
    const QByteArray key = source.toUtf8();
    return QCoreApplication::translate(context, key.constData());
}

QString lessonTextSource(int lessonNumber)
{
    // This sentence is the lookup key, so it must match the translation file character for
    // character. Rewording it here alone would make every lesson show this sentence instead of its
    // text.
    return QStringLiteral("add text of lesson %1 here in the translation file").arg(lessonNumber);
}

// The key-list messages of lessons 3, 4, 5, 10 and 16 carry one blank after "ex:", all others two.
QString keyListSource(int lessonNumber)
{
    const bool oneBlank
        = lessonNumber == 3 || lessonNumber == 4 || lessonNumber == 5 || lessonNumber == 10 || lessonNumber == 16;
    // Lesson 3 gives "ex: R1_3" and lesson 6 gives "ex:  R1_3". The blanks are part of the lookup
    // key, so evening them out would lose the translations of one group.
    return QStringLiteral("lesson %1 key of interest. ex:%2R1_3 Shift Ctrl")
        .arg(lessonNumber)
        .arg(oneBlank ? QStringLiteral(" ") : QStringLiteral("  "));
}

} // namespace

// The window deletes itself on closing, so it has to be created with new. It opens on lesson 1
// with the reading clock already running.
Lessons::Lessons(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_Lessons)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);

    LessonRead = false;
    ReadingClock.start();

    // Owned by the window through its parent, so the destructor does not delete it. It must exist
    // before draw_hand runs below.
    HandScene = new QGraphicsScene(this);
    HandScene->setSceneRect(0, 0, HandSceneWidth, HandSceneHeight);

    // In a right-to-left layout the way back points right, so the two arrows change places.
    if (QApplication::layoutDirection() == Qt::RightToLeft) {
        ui->previous_Btn->setIcon(QIcon(QStringLiteral(":/images/rightarrow32.png")));
        ui->next_Btn->setIcon(QIcon(QStringLiteral(":/images/leftarrow32.png")));
    }

    // Has to come before the first loadlessontext, because SetInterestKeyColor gathers the
    // captions that the buttons show at that moment.
    SetKeyBoardLayoutCaption(0);

    LessonNumber = 1;
    const QString text = loadlessontext(LessonNumber, 0);
    ui->lessonnumber->setText(QString::number(LessonNumber));
    ui->textBrowser->setHtml(text);
    ui->textBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    ui->previous_Btn->setEnabled(false);

    draw_hand();

    // Connected after the first text is set, so that scroll movements caused by setHtml do not
    // count as reading. The slot's name lacks the on_ pattern of Qt's automatic connections, hence
    // the explicit connect.
    connect(ui->textBrowser->verticalScrollBar(), &QScrollBar::valueChanged, this,
        &Lessons::onVerticalScrollBarValueChanged);
}

// The ui object is not a QObject and has no parent that would free it; the widgets it points to
// are children of the window.
Lessons::~Lessons()
{
    delete ui;
}

int Lessons::lessonNumber() const
{
    return LessonNumber;
}

bool Lessons::lessonRead() const
{
    return LessonRead;
}

// Whole seconds as text; empty until the lesson shown has been scrolled far enough to count as
// read.
QString Lessons::readingSeconds() const
{
    return ReadingSeconds;
}

QString Lessons::interestCaptions() const
{
    return InterestCaptions;
}

// Has no range check, unlike loadlessontext: a number without a translation gives back the built
// source sentence.
QString Lessons::LessonKeysOfInterest(int lessonNumber)
{
    return translated("Lessons", keyListSource(lessonNumber));
}

// Numbers outside 1 to 33 return a null string and leave the keyboard as it is. The range is wider
// than LastLesson, so texts beyond the navigation can still be fetched. Mode 1 lets
// on_next_Btn_clicked look ahead without disturbing the colours of the lesson on show.
QString Lessons::loadlessontext(int lessonnumber, int mode)
{
    constexpr int FirstLessonMessage = 1;
    constexpr int LastLessonMessage = 33;
    if (lessonnumber < FirstLessonMessage || lessonnumber > LastLessonMessage)
        return QString();

    // Old colours go first, since SetInterestKeyColor only touches the keys in its list and would
    // leave those of the previous lesson coloured.
    if (mode == 0)
        ClearKeyBoardLayoutColors();
    const QString text = translated("Lessons", lessonTextSource(lessonnumber));
    const QString keys = translated("Lessons", keyListSource(lessonnumber));
    if (mode == 0)
        SetInterestKeyColor(keys);
    return text;
}

// Only the latest key is compared. Reading lessons 5, 6 and 5 again writes three rows, because "6
// Read" has replaced "5 Read" in between; closing the window on a lesson just logged, with nothing
// else noted since, adds none.
void Lessons::LogLessonActivity()
{
    if (!LessonRead)
        return;
    const QString activityKey = QString::number(LessonNumber) + QStringLiteral(" Read");
    if (activityKey == LastActivityKey)
        return;
    LastActivityKey = activityKey;
    // Empty texts, not null ones: the row holds empty strings in log3 to log6.
    const QString none = QStringLiteral("");
    dB_Stuff storage;
    storage.AddActivityLog(
        QStringLiteral("Lesson"), QString::number(LessonNumber), ReadingSeconds, none, none, none, none);
}

// Overwrites the number, the read flag and the seconds, so a caller must log the old lesson first.
// The state of the two navigation buttons is left to the caller as well.
void Lessons::showLesson(int lessonNumber)
{
    LessonNumber = lessonNumber;
    ui->textBrowser->setHtml(loadlessontext(LessonNumber, 0));
    ui->lessonnumber->setText(QString::number(LessonNumber));
    // Replacing the text moves the scroll bar on its own; only the user's scrolling may count as reading.
    LessonRead = false;
    ReadingClock.restart();
    ReadingSeconds.clear();
}

void Lessons::on_previous_Btn_clicked()
{
    if (LessonNumber <= 1)
        return;
    LogLessonActivity();
    showLesson(LessonNumber - 1);
    // After a step back there is a lesson ahead again, even if the button was disabled at the end
    // of the list.
    ui->next_Btn->setEnabled(true);
    if (LessonNumber == 1)
        ui->previous_Btn->setEnabled(false);
}

void Lessons::on_next_Btn_clicked()
{
    if (LessonNumber >= LastLesson)
        return;
    LogLessonActivity();
    showLesson(LessonNumber + 1);
    ui->previous_Btn->setEnabled(true);
    // Two cases end the way forward: lesson 18 is shown, or the next lesson's translated text is
    // blank. At lesson 18 the first test decides and the look-ahead is not made. A next lesson
    // with no translation entry returns its source sentence, which is not blank, so the button
    // stays enabled.
    if (LessonNumber == LastLesson || loadlessontext(LessonNumber + 1, 1).trimmed().isEmpty())
        ui->next_Btn->setEnabled(false);
}

void Lessons::on_pushButton_clicked()
{
    // Practice mode on this lesson's text only; the practice window shows this window again when it closes.
    auto *practice = new practising(true, LessonNumber, LessonNumber, nullptr);
    practice->show();
    // Hidden, not closed: closing would log the lesson, bring up the start menu and delete this
    // window.
    hide();
}

void Lessons::on_pushButton_4_clicked()
{
    // The captions of every lesson shown in this window; the game keeps the list, and the window lives on its own,
    // also after this one has closed. It is deleted when it closes, with its sounds and their threads.
    const QStringList keys = InterestCaptions.split(QLatin1Char(' '));
    auto *game = new GamespaceWindow(keys, nullptr);
    game->setAttribute(Qt::WA_DeleteOnClose);
    hide();
    game->show();
    show();
}

// Once set, the read flag stays until the next showLesson, even if the user scrolls back up. With
// a maximum of 1000, a value of 850 counts and 750 does not.
void Lessons::onVerticalScrollBarValueChanged()
{
    const QScrollBar *bar = ui->textBrowser->verticalScrollBar();
    if (double(bar->value()) >= ReadFraction * double(bar->maximum())) {
        LessonRead = true;
        // Each further movement past the threshold overwrites the time, so the last one counts.
        // The division drops the remainder: 12900 ms become "12".
        ReadingSeconds = QString::number(ReadingClock.elapsed() / 1000);
    }
}

// Closing leaves the lesson without passing through the navigation slots, so the log call is
// needed here too. Accepting the event lets the close go on to the deletion set by
// WA_DeleteOnClose.
void Lessons::closeEvent(QCloseEvent *event)
{
    LogLessonActivity();
    if (StartMenuWindow)
        StartMenuWindow->show();
    event->accept();
}

// The captions come from the translation context KeyBoardMap: a key named R1_3 looks up "key_R1_3"
// for layer 0 and "Shift_R1_3" for layer 1. Any other layer number returns early and keeps the
// present captions.
void Lessons::SetKeyBoardLayoutCaption(int addkey)
{
    QString prefix;
    if (addkey == 0)
        prefix = QStringLiteral("key_");
    else if (addkey == 1)
        prefix = QStringLiteral("Shift_");
    else
        return;
    for (const QString &name : LetterKeyNames()) {
        if (auto *key = findChild<QPushButton *>(KeyButtonName(name)))
            key->setText(translated("KeyBoardMap", prefix + name));
    }
}

void Lessons::ClearKeyBoardLayoutColors()
{
    QStringList names = LetterKeyNames();
    // SetInterestKeyColor can colour these two as well, so they have to be reset along with the
    // letter keys.
    names << ShiftKeyName << CtrlKeyName;
    for (const QString &name : qAsConst(names)) {
        if (auto *key = findChild<QPushButton *>(KeyButtonName(name)))
            key->setStyleSheet(QString());
    }
}

// Takes every word of the list as a possible key name. Words that match no button are passed over,
// so a list that still carries ordinary words, such as the untranslated source sentence, does no
// harm to the keyboard.
void Lessons::SetInterestKeyColor(QString interestkeys)
{
    const QStringList parts = interestkeys.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const int row = KeyRow(part);
        const int column = KeyColumn(part);
        int finger = 0;
        int hand = 0;
        FingerForKey(row, column, &finger, &hand);
        // Row 0 with column 0 means that the word is no letter key. Shift and Ctrl are then
        // recognised by name and replace whatever finger FingerForKey left.
        if (row == 0 && column == 0) {
            if (part.contains(ShiftKeyName))
                finger = ShiftFinger;
            if (part.contains(CtrlKeyName))
                finger = CtrlFinger;
        }
        auto *key = findChild<QPushButton *>(KeyButtonName(part));
        if (!key)
            continue;
        // Finger 0 keeps the button's normal look, but its caption is still gathered below.
        if (finger >= 1 && finger <= CtrlFinger)
            key->setStyleSheet(QStringLiteral("background-color: ") + FingerColours.value(finger));
        // Each caption brings its own leading blank, and the trim after the loop removes the first
        // one: "a b" followed by a lesson with c becomes "a b c". on_pushButton_4_clicked splits
        // the text at these blanks. Nothing is dropped, so a lesson shown twice adds its captions
        // twice.
        InterestCaptions += QLatin1Char(' ') + key->text();
    }
    InterestCaptions = InterestCaptions.trimmed();
}

void Lessons::draw_image(QString path, int mirror, int fingernumber)
{
    // Deletes the items of the previous picture; without this they would stay in the scene under
    // the new one.
    HandScene->clear();
    DrawHandImage(path, mirror, fingernumber, ui->view, HandScene);
}

void Lessons::draw_hand()
{
    draw_image(QString::fromLatin1(RestingHandsPicture), 1, 0);
}

// With drawcircle 0 the row and key number are ignored, and the picture is drawn with finger 0 and
// mirror 1. Otherwise FingerForKey fills in both values, and hand 0 turns into mirror -1, any
// other hand into 1.
void Lessons::draw_fingers(int row, int keynumber, int drawcircle)
{
    int finger = 0;
    int hand = 1;
    if (drawcircle != 0)
        FingerForKey(row, keynumber, &finger, &hand);
    draw_image(QString::fromLatin1(FingerHandPicture), hand == 0 ? -1 : 1, finger);
}

// The key slots are tied to their buttons by name when setupUi runs: on_, the button's object
// name, then the signal. Renaming a button or a slot alone still compiles but breaks the link. The
// two numbers in the name are the row and the key passed on, so R1_1 calls draw_fingers(1, 1, 1).
void Lessons::on_PushButton_R1_1_pressed()
{
    draw_fingers(1, 1, 1);
}

// Letting go of a key replaces the finger picture with the resting hands; the release slots of the
// letter keys all do the same.
void Lessons::on_PushButton_R1_1_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R1_2_pressed()
{
    draw_fingers(1, 2, 1);
}

void Lessons::on_PushButton_R1_2_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R1_3_pressed()
{
    draw_fingers(1, 3, 1);
}

void Lessons::on_PushButton_R1_3_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R1_4_pressed()
{
    draw_fingers(1, 4, 1);
}

void Lessons::on_PushButton_R1_4_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R1_5_pressed()
{
    draw_fingers(1, 5, 1);
}

void Lessons::on_PushButton_R1_5_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R1_6_pressed()
{
    draw_fingers(1, 6, 1);
}

void Lessons::on_PushButton_R1_6_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R1_7_pressed()
{
    draw_fingers(1, 7, 1);
}

void Lessons::on_PushButton_R1_7_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R1_8_pressed()
{
    draw_fingers(1, 8, 1);
}

void Lessons::on_PushButton_R1_8_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R1_9_pressed()
{
    draw_fingers(1, 9, 1);
}

void Lessons::on_PushButton_R1_9_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R1_10_pressed()
{
    draw_fingers(1, 10, 1);
}

void Lessons::on_PushButton_R1_10_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R1_11_pressed()
{
    draw_fingers(1, 11, 1);
}

void Lessons::on_PushButton_R1_11_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R1_12_pressed()
{
    draw_fingers(1, 12, 1);
}

void Lessons::on_PushButton_R1_12_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R1_13_pressed()
{
    draw_fingers(1, 13, 1);
}

void Lessons::on_PushButton_R1_13_released()
{
    draw_hand();
}

// Rows 2 and 3 have 12 keys each, after 13 in row 1 and before 11 in row 4, which makes up the 48
// letter keys.
void Lessons::on_PushButton_R2_1_pressed()
{
    draw_fingers(2, 1, 1);
}

void Lessons::on_PushButton_R2_1_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R2_2_pressed()
{
    draw_fingers(2, 2, 1);
}

void Lessons::on_PushButton_R2_2_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R2_3_pressed()
{
    draw_fingers(2, 3, 1);
}

void Lessons::on_PushButton_R2_3_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R2_4_pressed()
{
    draw_fingers(2, 4, 1);
}

void Lessons::on_PushButton_R2_4_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R2_5_pressed()
{
    draw_fingers(2, 5, 1);
}

void Lessons::on_PushButton_R2_5_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R2_6_pressed()
{
    draw_fingers(2, 6, 1);
}

void Lessons::on_PushButton_R2_6_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R2_7_pressed()
{
    draw_fingers(2, 7, 1);
}

void Lessons::on_PushButton_R2_7_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R2_8_pressed()
{
    draw_fingers(2, 8, 1);
}

void Lessons::on_PushButton_R2_8_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R2_9_pressed()
{
    draw_fingers(2, 9, 1);
}

void Lessons::on_PushButton_R2_9_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R2_10_pressed()
{
    draw_fingers(2, 10, 1);
}

void Lessons::on_PushButton_R2_10_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R2_11_pressed()
{
    draw_fingers(2, 11, 1);
}

void Lessons::on_PushButton_R2_11_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R2_12_pressed()
{
    draw_fingers(2, 12, 1);
}

void Lessons::on_PushButton_R2_12_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R3_1_pressed()
{
    draw_fingers(3, 1, 1);
}

void Lessons::on_PushButton_R3_1_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R3_2_pressed()
{
    draw_fingers(3, 2, 1);
}

void Lessons::on_PushButton_R3_2_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R3_3_pressed()
{
    draw_fingers(3, 3, 1);
}

void Lessons::on_PushButton_R3_3_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R3_4_pressed()
{
    draw_fingers(3, 4, 1);
}

void Lessons::on_PushButton_R3_4_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R3_5_pressed()
{
    draw_fingers(3, 5, 1);
}

void Lessons::on_PushButton_R3_5_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R3_6_pressed()
{
    draw_fingers(3, 6, 1);
}

void Lessons::on_PushButton_R3_6_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R3_7_pressed()
{
    draw_fingers(3, 7, 1);
}

void Lessons::on_PushButton_R3_7_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R3_8_pressed()
{
    draw_fingers(3, 8, 1);
}

void Lessons::on_PushButton_R3_8_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R3_9_pressed()
{
    draw_fingers(3, 9, 1);
}

void Lessons::on_PushButton_R3_9_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R3_10_pressed()
{
    draw_fingers(3, 10, 1);
}

void Lessons::on_PushButton_R3_10_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R3_11_pressed()
{
    draw_fingers(3, 11, 1);
}

void Lessons::on_PushButton_R3_11_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R3_12_pressed()
{
    draw_fingers(3, 12, 1);
}

void Lessons::on_PushButton_R3_12_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R4_1_pressed()
{
    draw_fingers(4, 1, 1);
}

void Lessons::on_PushButton_R4_1_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R4_2_pressed()
{
    draw_fingers(4, 2, 1);
}

void Lessons::on_PushButton_R4_2_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R4_3_pressed()
{
    draw_fingers(4, 3, 1);
}

void Lessons::on_PushButton_R4_3_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R4_4_pressed()
{
    draw_fingers(4, 4, 1);
}

void Lessons::on_PushButton_R4_4_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R4_5_pressed()
{
    draw_fingers(4, 5, 1);
}

void Lessons::on_PushButton_R4_5_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R4_6_pressed()
{
    draw_fingers(4, 6, 1);
}

void Lessons::on_PushButton_R4_6_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R4_7_pressed()
{
    draw_fingers(4, 7, 1);
}

void Lessons::on_PushButton_R4_7_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R4_8_pressed()
{
    draw_fingers(4, 8, 1);
}

void Lessons::on_PushButton_R4_8_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R4_9_pressed()
{
    draw_fingers(4, 9, 1);
}

void Lessons::on_PushButton_R4_9_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R4_10_pressed()
{
    draw_fingers(4, 10, 1);
}

void Lessons::on_PushButton_R4_10_released()
{
    draw_hand();
}

void Lessons::on_PushButton_R4_11_pressed()
{
    draw_fingers(4, 11, 1);
}

void Lessons::on_PushButton_R4_11_released()
{
    draw_hand();
}

// Shift changes the captions for as long as it is held down and leaves the hand picture alone.
void Lessons::on_PushButton_Shift_pressed()
{
    SetKeyBoardLayoutCaption(1);
}

void Lessons::on_PushButton_Shift_released()
{
    SetKeyBoardLayoutCaption(0);
}

// The last 0 skips the finger lookup, so the space bar shows the finger picture without naming a
// finger.
void Lessons::on_Space_pressed()
{
    draw_fingers(0, 0, 0);
}

void Lessons::on_Space_released()
{
    draw_hand();
}

// The Ctrl key has no hand picture and no layer of its own.
void Lessons::on_PushButton_Ctrl_pressed() { }

void Lessons::on_PushButton_Ctrl_released() { }

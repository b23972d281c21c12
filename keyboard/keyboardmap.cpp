/*
 * Turns scan codes into key names and translated captions, and lets the user pick a set of those
 * captions with the mouse. The constructor fills the lookup tables in either case and prepares the
 * window only when asked, so lookups work without one. In the window a key button going down
 * reaches ToggleKey, which stores the caption the button shows at that moment, so the Shift
 * handling has to switch the caption layer before the press is handled. A lesson group replaces
 * the whole selection, which single keys then alter. ExitKbMap hands the result on, from the start
 * button or, when nothing was started, from closeEvent.
 */
#include "keyboard/keyboardmap.h"
#include "keyboard/keynames.h"
#include "keyboard/scancode.h"
#include "training/lessons.h"
#include "ui_keyboardmap.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// The tables end at code 54 and so hold 55 entries. Alt, Space, Caps Lock and the extra key have
// higher codes, and CaptionFromScanCode answers for them without the tables.
constexpr int LastTableScanCode = ScanCode::RightShift;
// Inclusive: lessons 0 to 33 are asked for their keys, 34 in all.
constexpr int LastLessonWithKeyGroup = 33;

// The translation of a caption source text ("key_R3_1", "Shift_R3_1") in the keyboard context.
QString KeyCaption(const QString &source)
{
    // With no matching translation the source text itself comes back, so a key would read
    // "key_R3_1". The context string has to equal the one used in the translation files.
    return QCoreApplication::translate("KeyBoardMap", source.toUtf8().constData());
}

} // namespace

KeyBoardMap::KeyBoardMap(bool withUi, QWidget *parent)
    : QDialog(parent)
{
    // Without the window ui stays null; SetKeyCaptions, FillKeyGroups, ShowSelection and
    // FollowShiftKey test for that and do nothing.
    if (withUi) {
        ui = new Ui::KeyBoardMap;
        ui->setupUi(this);
        setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
        // The on-screen keys answer the mouse alone: none takes the keyboard focus or acts as the default
        // button, so that no key of the keyboard (Space, Enter) presses one.
        for (QPushButton *key : ui->frame->findChildren<QPushButton *>()) {
            // The start button keeps the focus and default settings it has from the form.
            if (key == ui->StartButton)
                continue;
            key->setFocusPolicy(Qt::NoFocus);
            key->setAutoDefault(false);
            key->setDefault(false);
        }
        // A click tells whether Shift is held even when the picker missed the key's own press or release.
        for (const QString &name : LetterKeyNames()) {
            if (auto *key = ui->frame->findChild<QPushButton *>(KeyButtonName(name)))
                key->installEventFilter(this);
        }
        // ToggleKey stores whatever text a button shows, so the buttons need their translated
        // captions before the first click.
        SetKeyCaptions(0);
        FillKeyGroups();
    }
    // Needed with or without the window, and once only: a second call would append codes 0 to 54
    // again behind the first set.
    BuildKeyTables();
    ExtraKeyCaption = KeyCaption(QStringLiteral("key_") + KeyName(4, 1));
    // The letter keys: scan codes 2 to 53 with a row-and-column name, and the extra key (not Caps Lock).
    const auto addShifted = [this](int code) {
        const QString name = KeyNameFromScanCode(code);
        // Enter, Ctrl and left Shift lie inside the scanned range, as do Backspace and Tab with
        // their empty names; the leading R keeps them all out.
        if (name.startsWith(QLatin1Char('R')))
            ShiftCaptions.insert(code, KeyCaption(QStringLiteral("Shift_") + name));
    };
    // Ending at 53 also keeps out Space (57), whose name "R5_5" begins with R although it is no
    // letter key.
    for (int code = ScanCode::Digit1; code <= ScanCode::Slash; ++code)
        addShifted(code);
    addShifted(ScanCode::ExtraKey);
}

KeyBoardMap::~KeyBoardMap()
{
    // Frees only the form's pointer holder; the widgets are children of the dialog and go with it.
    // Deleting the null pointer of a windowless object does nothing.
    delete ui;
}

void KeyBoardMap::BuildKeyTables()
{
    // Starting at 0 and skipping no code is what makes the list index equal the scan code. Codes
    // without a key name, such as 0 or 14, still take a place, with an empty name.
    for (int code = 0; code <= LastTableScanCode; ++code) {
        const QString name = KeyNameFromScanCode(code);
        ScanCodeList.append(code);
        KeyNameList.append(name);
        CaptionList.append(KeyCaption(QStringLiteral("key_") + name));
    }
}

// The four letter ranges do not overlap, and codes that fall between them, such as Enter (28) or
// Backquote (41), are left to the switch. In the digit row the first column belongs to Backquote,
// so Digit1 (2) gives "R1_2" and Equals (13) gives "R1_13".
QString KeyBoardMap::KeyNameFromScanCode(int scanCode)
{
    // Set-1 codes run along the letter rows from left to right, with a few keys out of line.
    if (scanCode >= ScanCode::Digit1 && scanCode <= ScanCode::Equals)
        return KeyName(1, 2 + scanCode - ScanCode::Digit1);
    // W is 17, so 1 + 17 - 16 gives "R2_2".
    if (scanCode >= ScanCode::Q && scanCode <= ScanCode::RightBracket)
        return KeyName(2, 1 + scanCode - ScanCode::Q);
    if (scanCode >= ScanCode::A && scanCode <= ScanCode::Apostrophe)
        return KeyName(3, 1 + scanCode - ScanCode::A);
    // Column 1 of this row is the extra key, so Z (44) starts at "R4_2" and Slash (53) ends at
    // "R4_11".
    if (scanCode >= ScanCode::Z && scanCode <= ScanCode::Slash)
        return KeyName(4, 2 + scanCode - ScanCode::Z);
    switch (scanCode) {
    case ScanCode::Esc:
        return EscKeyName;
    case ScanCode::Enter:
        return EnterKeyName;
    case ScanCode::Ctrl:
        return CtrlKeyName;
    case ScanCode::Backquote:
        return KeyName(1, 1);
    // Both Shift keys share one name, so the name does not tell left from right.
    case ScanCode::LeftShift:
    case ScanCode::RightShift:
        return ShiftKeyName;
    case ScanCode::Backslash:
        return KeyName(3, 12);
    case ScanCode::Alt:
        return AltKeyName;
    case ScanCode::Space:
        return SpaceBarKeyName;
    case ScanCode::CapsLock:
        return KeyName(3, 1); // Caps Lock stands for the A position
    case ScanCode::ExtraKey:
        return KeyName(4, 1);
    case ScanCode::ArrowUp:
        return ArrowUpKeyName;
    case ScanCode::ArrowLeft:
        return ArrowLeftKeyName;
    case ScanCode::ArrowRight:
        return ArrowRightKeyName;
    case ScanCode::ArrowDown:
        return ArrowDownKeyName;
    case ScanCode::LeftWindows:
        return StartKeyName;
    // Keys such as Backspace, Tab, Menu or the keypad Enter have no name here; callers get a null
    // string, which counts as empty.
    default:
        return QString();
    }
}

// Tries the shifted captions first, then the fixed texts, then the table. The fixed texts have to
// come before the table because Ctrl (29) and left Shift (42) also lie in the table's range.
QString KeyBoardMap::CaptionFromScanCode(int scanCode, bool shifted) const
{
    // Only letter keys have a shifted entry; Space or Enter pressed with Shift falls through to
    // its ordinary caption.
    if (shifted && ShiftCaptions.contains(scanCode))
        return ShiftCaptions.value(scanCode);
    // The games' own texts for Ctrl, Alt and Caps Lock differ from those keys' names.
    switch (scanCode) {
    case ScanCode::Esc:
        return EscKeyName;
    case ScanCode::Ctrl:
        return QStringLiteral("ctrl");
    case ScanCode::LeftShift:
    case ScanCode::RightShift:
        return ShiftKeyName;
    case ScanCode::Alt:
        return QStringLiteral("Alt");
    case ScanCode::Space:
        return SpaceBarKeyName;
    case ScanCode::CapsLock:
        return QStringLiteral("Caps");
    case ScanCode::ExtraKey:
        return ExtraKeyCaption;
    case ScanCode::LeftWindows:
        return StartKeyName;
    default:
        break;
    }
    // The range test also lets Enter (28) through, which gives the translation of "key_Enter".
    // value() returns an empty string for an index past the end.
    if (scanCode >= ScanCode::Digit1 && scanCode <= ScanCode::Slash)
        return CaptionList.value(scanCode);
    // Arrow keys, the right Ctrl key and function keys end up here, so an empty result means the
    // key has no caption.
    return QString();
}

void KeyBoardMap::SetGameType(int gameType)
{
    // Not interpreted in this class; it is kept and sent back with ExitKbMap.
    GameTypeNumber = gameType;
}

int KeyBoardMap::GameType() const
{
    return GameTypeNumber;
}

void KeyBoardMap::SetKeyCaptions(int layer)
{
    // A layer other than 0 or 1 leaves the present captions standing.
    if (!ui || (layer != 0 && layer != 1))
        return;
    const QString prefix = layer == 0 ? QStringLiteral("key_") : QStringLiteral("Shift_");
    for (const QString &name : LetterKeyNames()) {
        if (auto *button = findChild<QPushButton *>(KeyButtonName(name)))
            button->setText(KeyCaption(prefix + name));
    }
}

// The caption on the button identifies the key, so the plain and shifted captions of one key are
// separate choices: choosing it plain and then with Shift adds two entries when the captions
// differ.
void KeyBoardMap::ToggleKey(int row, int col)
{
    // A row and column without a button end the call with the selection unchanged.
    const auto *button = findChild<QPushButton *>(KeyButtonName(KeyName(row, col)));
    if (!button)
        return;
    const QString caption = button->text();
    // removeOne() reports whether it found the caption, so one call both tests and removes. If a
    // lesson group holds a caption twice, one click takes away one of the two.
    if (!SelectedKeyList.removeOne(caption))
        SelectedKeyList.append(caption);
    QString shown;
    for (const QString &key : qAsConst(SelectedKeyList))
        shown += key + QLatin1Char(' ');
    // The list keeps the captions exactly as the buttons hold them; only the displayed line is
    // converted by PrintedCaption.
    ShowSelection(shown);
}

// Turns each lesson's key names into captions and adds them as one numbered entry. Entries are
// only added, so a second call would list the groups twice.
void KeyBoardMap::FillKeyGroups()
{
    if (!ui)
        return;
    // Collected first, so that the lesson window is already destroyed when the combo box is
    // filled.
    QStringList keyLists;
    {
        // A hidden lesson window answers for the lessons of the installed translation.
        Lessons lessons(nullptr);
        for (int lesson = 0; lesson <= LastLessonWithKeyGroup; ++lesson)
            keyLists.append(lessons.LessonKeysOfInterest(lesson));
    }
    // The first item added to an empty combo box becomes the current one, which can already
    // trigger the index slot; having no ")" this text leaves the selection empty.
    ui->lessonkeyofinterst->addItem(QStringLiteral("Select Key groups"));
    for (int lesson = 0; lesson <= LastLessonWithKeyGroup; ++lesson) {
        QString keyList = keyLists.at(lesson);
        // An untranslated key list is its source text: that lesson has no group.
        if (keyList.contains(QLatin1String("key of interest")))
            continue;
        // Names become caption source texts: "R3_1" turns into "key_R3_1", while "Shift_R3_1"
        // turns into "Shift_key_R3_1" and is put right in the loop below.
        keyList.replace(QLatin1Char('R'), QLatin1String("key_R"));
        QString item;
        for (QString part : keyList.split(QLatin1Char(' '))) {
            // "Shift_key_R3_1" becomes "Shift_R3_1", the source text of the shifted caption.
            if (part.contains(ShiftKeyName))
                part.remove(QLatin1String("_key"));
            item += QLatin1Char(' ') + KeyCaption(part);
        }
        // Every caption brings its own leading space, so the entry reads "8)", a space, then
        // captions parted by single spaces. The index slot takes the text apart by this layout, so
        // both have to change together.
        ui->lessonkeyofinterst->addItem(QString::number(lesson) + QLatin1Char(')') + item);
    }
}

void KeyBoardMap::ShowSelection(const QString &text)
{
    // As the keys print them: a doubled ampersand, which a button shows as one, is one here too.
    if (ui)
        ui->gameletterstxt->setText(PrintedCaption(text));
}

void KeyBoardMap::FollowShiftKey(bool held)
{
    // Key repeats and clicks that bring no change stop here, which spares looking up and
    // relabelling all the buttons.
    if (!ui || held == ShiftKeyHeld)
        return;
    ShiftKeyHeld = held;
    // Letting go of the keyboard's Shift keeps the shifted layer while the on-screen Shift is
    // still down. The condition groups as (held or down) ? 1 : 0.
    SetKeyCaptions(held || ui->PushButton_Shift->isDown() ? 1 : 0);
}

void KeyBoardMap::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Shift)
        FollowShiftKey(true);
    // Passed on so that the dialog still handles Escape, which leads to reject().
    QDialog::keyPressEvent(event);
}

void KeyBoardMap::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Shift)
        FollowShiftKey(false);
    QDialog::keyReleaseEvent(event);
}

void KeyBoardMap::changeEvent(QEvent *event)
{
    // A Shift key let go in another window is never reported here.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        FollowShiftKey(false);
    QDialog::changeEvent(event);
}

// A filter runs before the button itself sees the event, so the captions are already switched when
// the press reaches ToggleKey. If Shift went down while another window was active, the first click
// still chooses the shifted caption.
bool KeyBoardMap::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        FollowShiftKey(static_cast<QMouseEvent *>(event)->modifiers() & Qt::ShiftModifier);
    // The base returns false, so the press goes on to the button.
    return QDialog::eventFilter(watched, event);
}

void KeyBoardMap::closeEvent(QCloseEvent *event)
{
    // Start has already sent its own signal, and StartedFlag prevents a second one with false. The
    // selection is sent even on cancelling, so a receiver has to go by the first argument.
    if (!StartedFlag)
        emit ExitKbMap(false, SelectedKeyList, GameTypeNumber);
    // Accepted as a plain window: the dialog base would reject, and that is routed back to close().
    event->accept();
}

// The base version would hide the dialog without a close event, and ExitKbMap would not be sent.
void KeyBoardMap::reject()
{
    close();
}

// These slots follow Qt's on_object_signal naming, by which setupUi connects them. Renaming a slot
// or its button breaks the link without a compile error, and the numbers passed have to match
// those in the name.
void KeyBoardMap::on_PushButton_R1_1_pressed()
{
    ToggleKey(1, 1);
}

void KeyBoardMap::on_PushButton_R1_2_pressed()
{
    ToggleKey(1, 2);
}

void KeyBoardMap::on_PushButton_R1_3_pressed()
{
    ToggleKey(1, 3);
}

void KeyBoardMap::on_PushButton_R1_4_pressed()
{
    ToggleKey(1, 4);
}

void KeyBoardMap::on_PushButton_R1_5_pressed()
{
    ToggleKey(1, 5);
}

void KeyBoardMap::on_PushButton_R1_6_pressed()
{
    ToggleKey(1, 6);
}

void KeyBoardMap::on_PushButton_R1_7_pressed()
{
    ToggleKey(1, 7);
}

void KeyBoardMap::on_PushButton_R1_8_pressed()
{
    ToggleKey(1, 8);
}

void KeyBoardMap::on_PushButton_R1_9_pressed()
{
    ToggleKey(1, 9);
}

void KeyBoardMap::on_PushButton_R1_10_pressed()
{
    ToggleKey(1, 10);
}

void KeyBoardMap::on_PushButton_R1_11_pressed()
{
    ToggleKey(1, 11);
}

void KeyBoardMap::on_PushButton_R1_12_pressed()
{
    ToggleKey(1, 12);
}

void KeyBoardMap::on_PushButton_R1_13_pressed()
{
    ToggleKey(1, 13);
}

void KeyBoardMap::on_PushButton_R2_1_pressed()
{
    ToggleKey(2, 1);
}

void KeyBoardMap::on_PushButton_R2_2_pressed()
{
    ToggleKey(2, 2);
}

void KeyBoardMap::on_PushButton_R2_3_pressed()
{
    ToggleKey(2, 3);
}

void KeyBoardMap::on_PushButton_R2_4_pressed()
{
    ToggleKey(2, 4);
}

void KeyBoardMap::on_PushButton_R2_5_pressed()
{
    ToggleKey(2, 5);
}

void KeyBoardMap::on_PushButton_R2_6_pressed()
{
    ToggleKey(2, 6);
}

void KeyBoardMap::on_PushButton_R2_7_pressed()
{
    ToggleKey(2, 7);
}

void KeyBoardMap::on_PushButton_R2_8_pressed()
{
    ToggleKey(2, 8);
}

void KeyBoardMap::on_PushButton_R2_9_pressed()
{
    ToggleKey(2, 9);
}

void KeyBoardMap::on_PushButton_R2_10_pressed()
{
    ToggleKey(2, 10);
}

void KeyBoardMap::on_PushButton_R2_11_pressed()
{
    ToggleKey(2, 11);
}

void KeyBoardMap::on_PushButton_R2_12_pressed()
{
    ToggleKey(2, 12);
}

// This is the A key's button; scan codes 30 and 58 (Caps Lock) both carry its name "R3_1".
void KeyBoardMap::on_PushButton_R3_1_pressed()
{
    ToggleKey(3, 1);
}

void KeyBoardMap::on_PushButton_R3_2_pressed()
{
    ToggleKey(3, 2);
}

void KeyBoardMap::on_PushButton_R3_3_pressed()
{
    ToggleKey(3, 3);
}

void KeyBoardMap::on_PushButton_R3_4_pressed()
{
    ToggleKey(3, 4);
}

void KeyBoardMap::on_PushButton_R3_5_pressed()
{
    ToggleKey(3, 5);
}

void KeyBoardMap::on_PushButton_R3_6_pressed()
{
    ToggleKey(3, 6);
}

void KeyBoardMap::on_PushButton_R3_7_pressed()
{
    ToggleKey(3, 7);
}

void KeyBoardMap::on_PushButton_R3_8_pressed()
{
    ToggleKey(3, 8);
}

void KeyBoardMap::on_PushButton_R3_9_pressed()
{
    ToggleKey(3, 9);
}

void KeyBoardMap::on_PushButton_R3_10_pressed()
{
    ToggleKey(3, 10);
}

void KeyBoardMap::on_PushButton_R3_11_pressed()
{
    ToggleKey(3, 11);
}

void KeyBoardMap::on_PushButton_R3_12_pressed()
{
    ToggleKey(3, 12);
}

// The extra key left of Z, scan code 86.
void KeyBoardMap::on_PushButton_R4_1_pressed()
{
    ToggleKey(4, 1);
}

void KeyBoardMap::on_PushButton_R4_2_pressed()
{
    ToggleKey(4, 2);
}

void KeyBoardMap::on_PushButton_R4_3_pressed()
{
    ToggleKey(4, 3);
}

void KeyBoardMap::on_PushButton_R4_4_pressed()
{
    ToggleKey(4, 4);
}

void KeyBoardMap::on_PushButton_R4_5_pressed()
{
    ToggleKey(4, 5);
}

void KeyBoardMap::on_PushButton_R4_6_pressed()
{
    ToggleKey(4, 6);
}

void KeyBoardMap::on_PushButton_R4_7_pressed()
{
    ToggleKey(4, 7);
}

void KeyBoardMap::on_PushButton_R4_8_pressed()
{
    ToggleKey(4, 8);
}

void KeyBoardMap::on_PushButton_R4_9_pressed()
{
    ToggleKey(4, 9);
}

void KeyBoardMap::on_PushButton_R4_10_pressed()
{
    ToggleKey(4, 10);
}

void KeyBoardMap::on_PushButton_R4_11_pressed()
{
    ToggleKey(4, 11);
}

// Leaves ShiftKeyHeld alone, which records the keyboard's own Shift key only.
void KeyBoardMap::on_PushButton_Shift_pressed()
{
    SetKeyCaptions(1);
}

void KeyBoardMap::on_PushButton_Shift_released()
{
    // The shifted layer stays if the keyboard's Shift is still held.
    SetKeyCaptions(ShiftKeyHeld ? 1 : 0);
}

void KeyBoardMap::on_Space_pressed()
{
    // The space bar has no letter key name, so nothing is chosen.
    ToggleKey(0, 0);
}

void KeyBoardMap::on_lessonkeyofinterst_currentIndexChanged(const QString &text)
{
    // Items read "8) ل ص ب ص س"; "Select Key groups" has no ")" and changes nothing.
    const int close = text.indexOf(QLatin1Char(')'));
    // Covers both a missing ")" (-1) and one at the very start, where no lesson number precedes
    // it.
    if (close <= 0)
        return;
    // Skips the ")" and the space after it: in "8) a b" the bracket is at 1, so the text from 3
    // on, "a b", remains.
    const QString group = text.mid(close + 2);
    ShowSelection(group);
    // Replaces keys chosen earlier instead of adding to them. The captions are the same texts the
    // buttons hold, so a later click on one of these keys removes it.
    SelectedKeyList = group.split(QLatin1Char(' '));
}

void KeyBoardMap::on_StartButton_clicked()
{
    // With nothing chosen the picker stays open and no signal is sent, so a started game gets at
    // least one entry.
    if (SelectedKeyList.isEmpty()) {
        QMessageBox box(QMessageBox::Information, QString(),
            QStringLiteral("No keys were selected, please select keys either from the dropdown list or "
                           "by clicking required keys in the keyboard, note that double clickings keys "
                           "deselects them"),
            QMessageBox::Ok, this);
        box.exec();
        return;
    }
    // Set before the signal, so that a receiver closing the window at once does not cause a second
    // ExitKbMap from closeEvent. This method does not close the window itself.
    StartedFlag = true;
    emit ExitKbMap(true, SelectedKeyList, GameTypeNumber);
}

// A key is chosen when its button goes down; its release and click change nothing.
void KeyBoardMap::on_PushButton_R1_1_released() { }

void KeyBoardMap::on_PushButton_R1_2_released() { }

void KeyBoardMap::on_PushButton_R1_3_released() { }

void KeyBoardMap::on_PushButton_R1_4_released() { }

void KeyBoardMap::on_PushButton_R1_5_released() { }

void KeyBoardMap::on_PushButton_R1_6_released() { }

void KeyBoardMap::on_PushButton_R1_7_released() { }

void KeyBoardMap::on_PushButton_R1_8_released() { }

void KeyBoardMap::on_PushButton_R1_9_released() { }

void KeyBoardMap::on_PushButton_R1_10_released() { }

void KeyBoardMap::on_PushButton_R1_11_released() { }

void KeyBoardMap::on_PushButton_R1_12_released() { }

void KeyBoardMap::on_PushButton_R1_13_released() { }

void KeyBoardMap::on_PushButton_R2_1_released() { }

void KeyBoardMap::on_PushButton_R2_2_released() { }

void KeyBoardMap::on_PushButton_R2_3_released() { }

void KeyBoardMap::on_PushButton_R2_4_released() { }

void KeyBoardMap::on_PushButton_R2_5_released() { }

void KeyBoardMap::on_PushButton_R2_6_released() { }

void KeyBoardMap::on_PushButton_R2_7_released() { }

void KeyBoardMap::on_PushButton_R2_8_released() { }

void KeyBoardMap::on_PushButton_R2_9_released() { }

void KeyBoardMap::on_PushButton_R2_10_released() { }

void KeyBoardMap::on_PushButton_R2_11_released() { }

void KeyBoardMap::on_PushButton_R2_12_released() { }

void KeyBoardMap::on_PushButton_R3_1_released() { }

void KeyBoardMap::on_PushButton_R3_2_released() { }

void KeyBoardMap::on_PushButton_R3_3_released() { }

void KeyBoardMap::on_PushButton_R3_4_released() { }

void KeyBoardMap::on_PushButton_R3_5_released() { }

void KeyBoardMap::on_PushButton_R3_6_released() { }

void KeyBoardMap::on_PushButton_R3_7_released() { }

void KeyBoardMap::on_PushButton_R3_8_released() { }

void KeyBoardMap::on_PushButton_R3_9_released() { }

void KeyBoardMap::on_PushButton_R3_10_released() { }

void KeyBoardMap::on_PushButton_R3_11_released() { }

void KeyBoardMap::on_PushButton_R3_12_released() { }

void KeyBoardMap::on_PushButton_R4_1_released() { }

void KeyBoardMap::on_PushButton_R4_2_released() { }

void KeyBoardMap::on_PushButton_R4_3_released() { }

void KeyBoardMap::on_PushButton_R4_4_released() { }

void KeyBoardMap::on_PushButton_R4_5_released() { }

void KeyBoardMap::on_PushButton_R4_6_released() { }

void KeyBoardMap::on_PushButton_R4_7_released() { }

void KeyBoardMap::on_PushButton_R4_8_released() { }

void KeyBoardMap::on_PushButton_R4_9_released() { }

void KeyBoardMap::on_PushButton_R4_10_released() { }

void KeyBoardMap::on_PushButton_R4_11_released() { }

void KeyBoardMap::on_Space_released() { }

void KeyBoardMap::on_PushButton_R2_1_clicked() { }

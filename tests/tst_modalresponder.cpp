/*
 * Tests the helpers that let GUI tests run unattended: ModalResponder, which ends modal boxes and
 * dialogs while they block, and the functions that send key events with a native scan code. Each
 * box test creates its responder before the first box opens, because exec() and the static
 * QMessageBox functions return only once something ends the dialog. A test compares the returned
 * value with the queued answer, the default button or the handler's result, then reads what the
 * responder recorded. The key test sends its events to a small recording widget and compares the
 * stored fields.
 */
#include "keyboard/scancode.h"
#include "support/keyevents.h"
#include "support/modalresponder.h"
#include "support/testinit.h"

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

namespace {
// Records the key events it receives.
class KeyRecorder : public QWidget
{
public:
    struct Key
    {
        QEvent::Type type;
        quint32 scanCode;
        int key;
        QString text;
        bool autoRepeat;
    };
    QList<Key> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { record(event); }
    void keyReleaseEvent(QKeyEvent *event) override { record(event); }

private:
    void record(QKeyEvent *event)
    {
        // The values are copied because the event is not valid after the handler returns. They are
        // listed in the order of Key's fields, so a change of that order must be made here too.
        keys.append({ event->type(), event->nativeScanCode(), event->key(), event->text(), event->isAutoRepeat() });
    }
};
} // namespace

class tst_ModalResponder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initHarfixTest(); }
    void recordsEachBoxAndAnswersWithTheDefaultButton();
    void queuedAnswersGoToTheBoxesInTurn();
    void boxOpenedFromAnAnsweredBoxIsAnsweredToo();
    void boxOpenedWhileAnotherIsShownIsAnsweredToo();
    void dialogIsRejectedUnlessAHandlerEndsIt();
    void keyEventsCarryTheChosenScanCode();
};

void tst_ModalResponder::recordsEachBoxAndAnswersWithTheDefaultButton()
{
    ModalResponder responder;
    QCOMPARE(QMessageBox::warning(nullptr, "Error", "Couldn't open users database file."), QMessageBox::Ok);
    // No default is named, so the message box picks Yes from its standard Yes and No, and the
    // responder, with nothing queued, presses that.
    QCOMPARE(QMessageBox::question(nullptr, "Again?", "Train again?"), QMessageBox::Yes);
    QCOMPARE(responder.count(), 2);
    QCOMPARE(responder.boxes().at(0).icon, QMessageBox::Warning);
    QCOMPARE(responder.boxes().at(0).title, QStringLiteral("Error"));
    QCOMPARE(responder.boxes().at(0).text, QStringLiteral("Couldn't open users database file."));
    QCOMPARE(responder.last().icon, QMessageBox::Question);
    QCOMPARE(responder.take().size(), 2);
    QCOMPARE(responder.count(), 0);
    QCOMPARE(responder.pending(), 0);
}

void tst_ModalResponder::queuedAnswersGoToTheBoxesInTurn()
{
    ModalResponder responder;
    // Two answers for three boxes: No goes to the first and Cancel to the second, and the third
    // finds the queue empty and gets its default, Yes.
    responder.answerNext(QMessageBox::No);
    responder.answerNext(QMessageBox::Cancel);
    QCOMPARE(QMessageBox::question(nullptr, "1", "first"), QMessageBox::No);
    QCOMPARE(QMessageBox::question(nullptr, "2", "second", QMessageBox::Ok | QMessageBox::Cancel), QMessageBox::Cancel);
    QCOMPARE(QMessageBox::question(nullptr, "3", "third"), QMessageBox::Yes);
}

void tst_ModalResponder::boxOpenedFromAnAnsweredBoxIsAnsweredToo()
{
    ModalResponder responder;
    QMessageBox outer(QMessageBox::Question, "Outer", "Delete?", QMessageBox::Yes | QMessageBox::No);
    QString innerText;
    // The slot runs while the outer box is still inside exec(). The inner box blocks the slot
    // until it is answered in turn, so innerText is set only if the nested answer arrives.
    connect(&outer, &QMessageBox::buttonClicked, this, [&innerText] {
        QMessageBox::information(nullptr, "Done", "Removed");
        innerText = QStringLiteral("answered");
    });
    responder.answerNext(QMessageBox::No);
    QCOMPARE(outer.exec(), int(QMessageBox::No));
    QCOMPARE(innerText, QStringLiteral("answered"));
    QCOMPARE(responder.count(), 2);
    QCOMPARE(responder.last().title, QStringLiteral("Done"));
}

void tst_ModalResponder::boxOpenedWhileAnotherIsShownIsAnsweredToo()
{
    ModalResponder responder;
    QDialog dialog;
    // A timer inside the dialog's loop opens a box over it; both end.
    responder.handleNext([](QDialog *d) {
        // The zero timer lets the handler return first, so the box opens from the dialog's own
        // event loop. With d as context, the call is dropped if the dialog is destroyed earlier.
        QTimer::singleShot(0, d, [d] {
            QMessageBox::warning(d, "Error", "inside");
            d->accept();
        });
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(responder.count(), 2);
    QCOMPARE(responder.pending(), 0);
}

void tst_ModalResponder::dialogIsRejectedUnlessAHandlerEndsIt()
{
    ModalResponder responder;
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Account"));
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    responder.handleNext([](QDialog *d) {
        d->findChild<QLineEdit *>()->setText(QStringLiteral("typed"));
        // 7 is neither Rejected (0) nor Accepted (1), so exec() can return it only from this call.
        d->done(7);
    });
    // Created after the handler is queued but before exec(), so findChild() in the handler finds
    // it.
    auto *edit = new QLineEdit(&dialog);
    QCOMPARE(dialog.exec(), 7);
    QCOMPARE(edit->text(), QStringLiteral("typed"));
    QCOMPARE(responder.last().title, QStringLiteral("Account"));
    QCOMPARE(responder.last().className, QStringLiteral("QDialog"));
}

void tst_ModalResponder::keyEventsCarryTheChosenScanCode()
{
    KeyRecorder recorder;
    // A tap is a press and a release, so it fills entries 0 and 1. The single auto-repeat press
    // after it is entry 2.
    tapKey(&recorder, ScanCode::A, QStringLiteral("ش"), Qt::Key_A);
    sendKey(&recorder, QEvent::KeyPress, ScanCode::ArrowUp, QString(), Qt::Key_Up, Qt::NoModifier, true);
    QCOMPARE(recorder.keys.size(), 3);
    QCOMPARE(recorder.keys[0].type, QEvent::KeyPress);
    QCOMPARE(recorder.keys[0].scanCode, quint32(ScanCode::A));
    QCOMPARE(recorder.keys[0].text, QStringLiteral("ش"));
    QCOMPARE(recorder.keys[1].type, QEvent::KeyRelease);
    QCOMPARE(recorder.keys[1].scanCode, quint32(ScanCode::A));
    QCOMPARE(recorder.keys[2].scanCode, quint32(ScanCode::ArrowUp));
    QCOMPARE(recorder.keys[2].key, int(Qt::Key_Up));
    QVERIFY(recorder.keys[2].autoRepeat);
}

QTEST_MAIN(tst_ModalResponder)
#include "tst_modalresponder.moc"

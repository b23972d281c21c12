/*
 * Watches the whole application for modal dialogs, records each one as it is shown and answers it
 * from a zero timer. eventFilter makes the record and schedules respond, which uses the oldest
 * queued handler or falls back to a choice of its own. answerNext and handleNext feed the same
 * queue, so answers are used in the order they were added.
 */
#include "support/modalresponder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QTimer>

ModalResponder::ModalResponder(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

ModalResponder::~ModalResponder()
{
    qApp->removeEventFilter(this);
}

void ModalResponder::answerNext(QMessageBox::StandardButton button)
{
    m_handlers.append([button](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QAbstractButton *b = box ? box->button(button) : nullptr;
        // Without such a button, or when the dialog is no message box, done ends it with the
        // button's value as its result.
        if (b)
            b->click();
        else
            dialog->done(int(button));
    });
}

void ModalResponder::handleNext(DialogHandler handler)
{
    m_handlers.append(std::move(handler));
}

QList<ModalResponder::Box> ModalResponder::take()
{
    QList<Box> result = m_boxes;
    m_boxes.clear();
    return result;
}

bool ModalResponder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (dialog && dialog->isWindow() && dialog->isModal()) {
            Box box;
            box.className = QString::fromLatin1(dialog->metaObject()->className());
            box.objectName = dialog->objectName();
            box.title = dialog->windowTitle();
            if (auto *mb = qobject_cast<QMessageBox *>(dialog)) {
                box.icon = mb->icon();
                box.text = mb->text();
            }
            m_boxes.append(box);
            ++m_pending;
            QPointer<QDialog> guarded(dialog);
            // Show arrives before exec has entered its event loop, so the answer waits for the
            // timer; the QPointer covers a dialog deleted meanwhile.
            QTimer::singleShot(0, this, [this, guarded] { respond(guarded); });
        }
    }
    // The base filter returns false, so the event still reaches its receiver.
    return QObject::eventFilter(watched, event);
}

void ModalResponder::respond(QPointer<QDialog> dialog)
{
    // Lowered before the early return, so a dialog that has already closed does not stay counted
    // as pending; its queued answer is kept for the next one.
    --m_pending;
    if (!dialog || !dialog->isVisible())
        return;
    if (!m_handlers.isEmpty()) {
        // Taken off the queue before it runs, since the handler may itself open a dialog that
        // needs the next answer.
        m_handlers.takeFirst()(dialog);
        return;
    }
    if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
        QAbstractButton *button = box->defaultButton();
        if (!button) {
            for (QAbstractButton *candidate : box->buttons()) {
                const QMessageBox::ButtonRole role = box->buttonRole(candidate);
                if (role == QMessageBox::AcceptRole || role == QMessageBox::YesRole) {
                    button = candidate;
                    break;
                }
            }
        }
        if (!button && !box->buttons().isEmpty())
            button = box->buttons().first();
        if (button) {
            button->click();
            return;
        }
    }
    dialog->reject();
}

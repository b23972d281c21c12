#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QDialog;

// Answers every modal QMessageBox and QDialog::exec() loop from inside its own event loop and records what the
// user would have seen. Answers are queued: a box opened while another is answered is answered too.
// Without a queued answer a message box gets its default (or first accepting) button and a dialog is rejected.
class ModalResponder : public QObject
{
    Q_OBJECT

public:
    struct Box
    {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
        QString className;
        QString objectName;
    };
    using DialogHandler = std::function<void(QDialog *)>;

    explicit ModalResponder(QObject *parent = nullptr);
    ~ModalResponder() override;

    // The next modal message box is answered with this standard button.
    void answerNext(QMessageBox::StandardButton button);
    // The next modal dialog (message box or not) is handed to this function, which must end it.
    void handleNext(DialogHandler handler);

    QList<Box> boxes() const { return m_boxes; }
    int count() const { return m_boxes.size(); }
    Box last() const { return m_boxes.isEmpty() ? Box() : m_boxes.last(); }
    // Returns the boxes recorded so far and forgets them.
    QList<Box> take();
    void clear() { m_boxes.clear(); }
    // Modal dialogs shown but not yet answered.
    int pending() const { return m_pending; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void respond(QPointer<QDialog> dialog);

    QList<Box> m_boxes;
    QList<DialogHandler> m_handlers;
    int m_pending = 0;
};

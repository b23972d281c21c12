#include "app/harfixmain.h"
#include "app/login.h"
#include "storage/globals.h"
#include "support/storm.h"

#include <QLineEdit>
#include <QtTest>

// Random keys and clicks on the login window: its boxes are answered, its rows kept, and it still logs in.
class tst_StormLogin : public StormBench
{
    Q_OBJECT

private slots:
    void loginWindowSurvivesTheStorm();
};

void tst_StormLogin::loginWindowSurvivesTheStorm()
{
    login->findChild<QLineEdit *>(QStringLiteral("loginpassword"))->setText(QStringLiteral("wrong"));
    storm(login, 600);

    QVERIFY(logIn());
    StartMenuWindow->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!StartMenuWindow);
    QVERIFY(login->isVisible());
}

QTEST_MAIN(tst_StormLogin)
#include "tst_storm_login.moc"

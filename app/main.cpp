#include "app/login.h"
#include "app/translate.h"
#include "storage/globals.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

int main(int argc, char *argv[])
{
    // No window of the program draws with OpenGL; plain raster windows spare loading the GL stack at the first show.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    translate app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmarc"));
    QCoreApplication::setApplicationName(QStringLiteral("Harfix"));
    Q_INIT_RESOURCE(harfix);
    translate::LoadTranslations(QDir::toNativeSeparators(QStringLiteral(":/tr/lang/")));

    auto *login = new Login(0, nullptr);
    LoginWindow = login;
    login->setGeometry(QStyle::alignedRect(
        Qt::LeftToRight, Qt::AlignCenter, login->size(), QGuiApplication::primaryScreen()->availableGeometry()));
    if (app.property("Error").toString().isEmpty())
        login->show();
    return app.exec();
}

#include <QApplication>
#include <QWidget>

// The yardstick: the smallest Qt Widgets program that shows a window of the login window's size.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(690, 365);
    window.show();
    return app.exec();
}

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

// The start-up yardstick: a raster Qt Widgets window of the login window's size (as the program's own windows are
// raster ones) that draws a label, a line edit and a combo box, so that it loads the fonts as the login window does.
int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(690, 365);
    auto *label = new QLabel(QStringLiteral("User name"), &window);
    label->setGeometry(20, 20, 200, 30);
    auto *edit = new QLineEdit(QStringLiteral("password"), &window);
    edit->setGeometry(20, 60, 200, 30);
    auto *combo = new QComboBox(&window);
    combo->addItems({ QStringLiteral("English Typing - Arabic GUI"), QStringLiteral("Arabic Typing - Arabic GUI") });
    combo->setGeometry(20, 100, 300, 30);
    window.show();
    return app.exec();
}

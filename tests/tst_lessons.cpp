#include "storage/globals.h"
#include "support/databases.h"
#include "support/modalresponder.h"
#include "support/testinit.h"
#include "training/lessons.h"

#include <QApplication>
#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Answers one lesson text with a blank, as a translation file whose lesson ends early would.
class BlankLessonTranslator : public QTranslator
{
public:
    explicit BlankLessonTranslator(int lesson)
        : source(QStringLiteral("add text of lesson %1 here in the translation file").arg(lesson).toUtf8())
    {
    }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "Lessons") == 0 && source == sourceText)
            return QStringLiteral(" ");
        return QString();
    }
    bool isEmpty() const override { return false; }

private:
    QByteArray source;
};

} // namespace

class tst_Lessons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keysOfInterestComeFromTheInstalledFile_data();
    void keysOfInterestComeFromTheInstalledFile();
    void newWindowShowsLessonOneWithItsKeysColoured();
    void navigationStopsAtTheFirstAndTheLastLesson();
    void nextIsDisabledBeforeABlankLesson();

private:
    void use(const QString &file);
    Lessons *openWindow();
    QPushButton *button(Lessons *window, const QString &name);

    QTranslator pc;
    QTranslator arabic;
    QTranslator mac;
    QTranslator *installed = nullptr;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<ModalResponder> responder;
};

void tst_Lessons::initTestCase()
{
    initHarfixTest();
    QVERIFY(pc.load(QStringLiteral(":/tr/lang/ar_en_us.qm")));
    QVERIFY(arabic.load(QStringLiteral(":/tr/lang/ar_ar_ar.qm")));
    QVERIFY(mac.load(QStringLiteral(":/tr/lang/ar_ar_eg.qm")));
}

void tst_Lessons::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    UsersDbPath = folder->filePath(QStringLiteral("Users.dB"));
    QVERIFY(createUsersDatabase(UsersDbPath));
    CurrentUserName = QStringLiteral("user1");
    LastActivityKey.clear();
    responder = std::make_unique<ModalResponder>();
    use(QStringLiteral("ar_en_us"));
}

void tst_Lessons::cleanup()
{
    // No lesson operation has a message of its own; a box here is a storage failure.
    QCOMPARE(responder->count(), 0);
    responder.reset();
    use(QString());
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void tst_Lessons::use(const QString &file)
{
    if (installed)
        QCoreApplication::removeTranslator(installed);
    installed = file == QLatin1String("ar_en_us") ? &pc
        : file == QLatin1String("ar_ar_ar")       ? &arabic
        : file == QLatin1String("ar_ar_eg")       ? &mac
                                                  : nullptr;
    if (installed)
        QCoreApplication::installTranslator(installed);
}

Lessons *tst_Lessons::openWindow()
{
    auto *window = new Lessons(nullptr);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("lesson window not exposed");
    return window;
}

QPushButton *tst_Lessons::button(Lessons *window, const QString &name)
{
    auto *found = window->findChild<QPushButton *>(name);
    if (!found)
        qWarning("no button %s", qPrintable(name));
    return found;
}

void tst_Lessons::keysOfInterestComeFromTheInstalledFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("lesson");
    QTest::addColumn<QString>("keys");

    const QString home = QStringLiteral("R3_1 R3_2 R3_3 R3_4 R3_7 R3_8 R3_9 R3_10");
    const QString lesson0 = QStringLiteral("lesson 0 key of interest. ex:  R1_3 Shift Ctrl");
    const QString lesson19 = QStringLiteral("lesson 19 key of interest. ex:  R1_3 Shift Ctrl");
    for (const QString &file : {QStringLiteral("ar_en_us"), QStringLiteral("ar_ar_ar"), QStringLiteral("ar_ar_eg")}) {
        const QByteArray name = file.toLatin1();
        QTest::newRow(name + " lesson 0") << file << 0 << lesson0;
        QTest::newRow(name + " lesson 1") << file << 1 << home;
        QTest::newRow(name + " lesson 19") << file << 19 << lesson19;
        QTest::newRow(name + " lesson 34") << file << 34 << QStringLiteral("lesson 34 key of interest. ex:  R1_3 Shift Ctrl");
    }
    QTest::newRow("ar_en_us lesson 3") << "ar_en_us" << 3 << "R3_7 R4_7 R3_4 R2_5";
    QTest::newRow("ar_ar_ar lesson 3") << "ar_ar_ar" << 3 << "R3_7 R4_7 R3_4 R2_5";
    QTest::newRow("ar_ar_eg lesson 3") << "ar_ar_eg" << 3 << "Shift R3_7 R3_3 R3_4 R2_5";
    QTest::newRow("ar_ar_eg lesson 8 repeats a key") << "ar_ar_eg" << 8 << "R3_5 R2_2 R3_4 R2_2 R3_2";
    QTest::newRow("ar_ar_ar lesson 18") << "ar_ar_ar" << 18 << "Shift R3_8 R4_9 R2_10 R4_11";
    QTest::newRow("ar_ar_eg lesson 12") << "ar_ar_eg" << 12 << "Shift R3_4 R4_5 R4_4 R3_7 R4_7 R3_3";
    QTest::newRow("no translation, one blank") << QString() << 16 << "lesson 16 key of interest. ex: R1_3 Shift Ctrl";
    QTest::newRow("no translation, two blanks") << QString() << 17 << "lesson 17 key of interest. ex:  R1_3 Shift Ctrl";
}

void tst_Lessons::keysOfInterestComeFromTheInstalledFile()
{
    QFETCH(QString, file);
    QFETCH(int, lesson);
    QFETCH(QString, keys);
    use(file);
    QCOMPARE(Lessons::LessonKeysOfInterest(lesson), keys);
}

void tst_Lessons::newWindowShowsLessonOneWithItsKeysColoured()
{
    std::unique_ptr<Lessons> window(openWindow());
    QCOMPARE(window->windowTitle(), QStringLiteral("Language training lessons"));
    QCOMPARE(window->size(), QSize(774, 600));
    QCOMPARE(window->lessonNumber(), 1);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lessonnumber"))->text(), QStringLiteral("1"));
    QVERIFY(!button(window.get(), QStringLiteral("previous_Btn"))->isEnabled());
    QVERIFY(button(window.get(), QStringLiteral("next_Btn"))->isEnabled());
    QVERIFY(!window->lessonRead());
    QVERIFY(window->readingSeconds().isEmpty());

    const auto *browser = window->findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("home row")));
    QCOMPARE(browser->contextMenuPolicy(), Qt::NoContextMenu);

    // Lesson 1: the eight home keys, in the colour of their finger, with the plain captions.
    const QStringList colours = {"#94ba6d", "#409ec9", "#f07598", "#859399", "#859399", "#f07598", "#409ec9",
                                 "#94ba6d"};
    const QStringList keys = Lessons::LessonKeysOfInterest(1).split(QLatin1Char(' '));
    QStringList captions;
    for (int i = 0; i < keys.size(); ++i) {
        QPushButton *key = button(window.get(), QStringLiteral("PushButton_") + keys.at(i));
        QCOMPARE(key->styleSheet(), QStringLiteral("background-color: ") + colours.at(i));
        captions << key->text();
    }
    QCOMPARE(captions.join(QLatin1Char(' ')), QStringLiteral("ش س ي ب ت ن م ك"));
    QCOMPARE(window->interestCaptions(), captions.join(QLatin1Char(' ')));
    QVERIFY(button(window.get(), QStringLiteral("PushButton_R3_5"))->styleSheet().isEmpty());
    QCOMPARE(button(window.get(), QStringLiteral("PushButton_R2_12"))->text(), QStringLiteral("د"));

    // The resting hands: the picture and its scaled copy, no finger mark.
    const QList<QGraphicsItem *> items = window->findChild<QGraphicsView *>(QStringLiteral("view"))->scene()->items();
    QCOMPARE(items.size(), 2);
    for (QGraphicsItem *item : items)
        QCOMPARE(item->type(), int(QGraphicsPixmapItem::Type));
}

void tst_Lessons::navigationStopsAtTheFirstAndTheLastLesson()
{
    std::unique_ptr<Lessons> window(openWindow());
    QPushButton *previous = button(window.get(), QStringLiteral("previous_Btn"));
    QPushButton *next = button(window.get(), QStringLiteral("next_Btn"));
    auto *number = window->findChild<QLabel *>(QStringLiteral("lessonnumber"));
    auto *browser = window->findChild<QTextBrowser *>(QStringLiteral("textBrowser"));

    window->on_previous_Btn_clicked();
    QCOMPARE(window->lessonNumber(), 1);

    next->click();
    QCOMPARE(window->lessonNumber(), 2);
    QVERIFY(previous->isEnabled());
    previous->click();
    QCOMPARE(window->lessonNumber(), 1);
    QCOMPARE(number->text(), QStringLiteral("1"));
    QVERIFY(!previous->isEnabled());

    while (window->lessonNumber() < 17) {
        QVERIFY2(next->isEnabled(), qPrintable(QString::number(window->lessonNumber())));
        next->click();
    }
    QVERIFY(next->isEnabled());
    next->click();
    QCOMPARE(window->lessonNumber(), Lessons::LastLesson);
    QCOMPARE(number->text(), QStringLiteral("18"));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Lesson 18")));
    QVERIFY(!next->isEnabled());
    window->on_next_Btn_clicked();
    QCOMPARE(window->lessonNumber(), Lessons::LastLesson);

    previous->click();
    QCOMPARE(window->lessonNumber(), 17);
    QVERIFY(next->isEnabled());
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Lesson 17")));
}

void tst_Lessons::nextIsDisabledBeforeABlankLesson()
{
    BlankLessonTranslator blank(10);
    QCoreApplication::installTranslator(&blank);
    std::unique_ptr<Lessons> window(openWindow());
    QPushButton *next = button(window.get(), QStringLiteral("next_Btn"));
    while (window->lessonNumber() < 8)
        next->click();
    QVERIFY(next->isEnabled());
    next->click();
    QCOMPARE(window->lessonNumber(), 9);
    QVERIFY(!next->isEnabled());
    button(window.get(), QStringLiteral("previous_Btn"))->click();
    QVERIFY(next->isEnabled());
    QCoreApplication::removeTranslator(&blank);
}

QTEST_MAIN(tst_Lessons)
#include "tst_lessons.moc"

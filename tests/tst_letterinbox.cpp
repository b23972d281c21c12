/*
 * Drives LetterInBox discs by hand, calling their slots and painting them into off-screen images,
 * then checks position, size, angle, signals and pixels. Most tests build a Field, take a disc
 * from it, call its tick or hit methods and often paint once before reading a result, because
 * painting is itself a step that shrinks a hit disc and emits its score. Discs that leave the
 * scene are deleted later, so those tests hold them in a QPointer and let the event loop run until
 * it goes null. The two pixel tests use free-standing discs with no scene and compare whole
 * images, with and without a letter.
 */
#include "games/letterinbox.h"
#include "keyboard/keyboardmap.h"
#include "keyboard/keynames.h"
#include "support/testinit.h"
#include "support/translationswitch.h"

#include <QComboBox>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtMath>
#include <QtTest>

class tst_LetterInBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fallsOnePixelOnEachOfItsFirstTwoTicks();
    void bouncesAt385Then355Then325AndIsLostAtTheNextLanding();
    void hitDiscShrinksAtEveryPaintAndReportsItsHeight();
    void leavesItsSceneAtTheThirdKillTickAndIsFreedLater();
    void youngDiscLeavesWithoutReporting();
    void oldDiscReportsItsRemoval();
    void swingTurnsAtTheLimits_data();
    void swingTurnsAtTheLimits();
    void clickCountsAsACorrectHit();
    void everyOfferedCaptionIsDrawnWholeInsideTheDisc_data();
    void everyOfferedCaptionIsDrawnWholeInsideTheDisc();
    void aDoubledAmpersandIsDrawnOnce();

private:
    // A 700 x 427 field with the bottom line of the falling-keys game.
    struct Field
    {
        // The rectangle is fixed so that adding or moving discs cannot change it. The bottom line
        // is the only other item, so a scene holding one item has lost its disc.
        QGraphicsScene scene { 0, 0, 700, 427 };
        Field() { scene.addLine(0, 427, 700, 427); }
        // The scene owns the disc from addItem on, so the returned pointer needs no delete while
        // the disc stays there. The constructor's second argument, 2, comes back as the first
        // argument of the signals the tests read.
        LetterInBox *disc(qreal y)
        {
            auto *d = new LetterInBox(1, 2);
            d->SetSize(60);
            d->SetAngle(0);
            d->SetLetter(QStringLiteral("ب"));
            d->setPos(40, y);
            scene.addItem(d);
            return d;
        }
    };
    // Callers use this for its effect on the disc; the picture is thrown away, which is why the
    // image is never filled.
    static void paintOnce(LetterInBox *disc);
    static qreal drawnAngle(LetterInBox *disc);
};

void tst_LetterInBox::initTestCase()
{
    initHarfixTest();
    // QSignalSpy can only record argument types known to the meta-object system, and
    // DeleteMeFromScene carries a QPointer to the disc.
    qRegisterMetaType<QPointer<LetterInBox>>();
}

void tst_LetterInBox::paintOnce(LetterInBox *disc)
{
    QImage image(80, 80, QImage::Format_ARGB32);
    QPainter painter(&image);
    disc->paint(&painter, nullptr, nullptr);
}

qreal tst_LetterInBox::drawnAngle(LetterInBox *disc)
{
    // For a rotation, m11 is the cosine and m12 the sine, so atan2 recovers the signed angle,
    // negative ones included. Rounding to whole degrees removes the floating-point error of the
    // trip through the matrix.
    const QTransform t = disc->transform();
    return qRound(qRadiansToDegrees(qAtan2(t.m12(), t.m11())));
}

void tst_LetterInBox::fallsOnePixelOnEachOfItsFirstTwoTicks()
{
    Field field;
    LetterInBox *disc = field.disc(30);
    disc->dropdown_slot(); // v = 10.49
    QCOMPARE(disc->y(), 31.0);
    disc->dropdown_slot(); // v = 10.98
    QCOMPARE(disc->y(), 32.0);
}

void tst_LetterInBox::bouncesAt385Then355Then325AndIsLostAtTheNextLanding()
{
    Field field;
    LetterInBox *disc = field.disc(30);
    QSignalSpy lost(disc, &LetterInBox::LostChanged);
    QList<qreal> ys;
    // The tick limit turns a disc that is never lost into a failed check below instead of an
    // endless loop.
    for (int tick = 0; tick < 2000 && !disc->IsHit(); ++tick) {
        disc->dropdown_slot();
        ys << disc->y();
    }
    QVERIFY(disc->IsHit());

    // Nothing before the first landing reaches 385; at 385 the disc still touches the line and bounces on at once.
    const int first = ys.indexOf(385.0);
    QVERIFY(first > 0);
    QCOMPARE(ys.at(first + 1), 355.0);
    // The search starts after the 355 entry at first + 1. The last entry of ys is the tick on
    // which the disc was lost, so it must come later than this one.
    const int third = ys.indexOf(325.0, first + 2);
    QVERIFY2(third > first, "no third bounce at 325");
    QVERIFY2(ys.size() - 1 > third, "lost before landing after the third bounce");

    paintOnce(disc);
    QCOMPARE(lost.count(), 1);
    QCOMPARE(lost.at(0), QVariantList({ 2, 1 }));
}

void tst_LetterInBox::hitDiscShrinksAtEveryPaintAndReportsItsHeight()
{
    Field field;
    // The fractional height shows how the score is formed: 150.7 is reported as 150, cut off and
    // not rounded to 151.
    QPointer<LetterInBox> disc = field.disc(150.7);
    QSignalSpy score(disc.data(), &LetterInBox::ScoreChanged);
    disc->MarkHit(true);

    QList<int> sizes;
    for (int i = 0; i < 11; ++i) {
        paintOnce(disc);
        sizes << int(disc->boundingRect().width());
    }
    // Each width is three quarters of the one before, rounded down: 60 gives 45, 45 gives 33.75
    // and so 33, and so on to 1. The width is read after the paint, so the starting 60 is not in
    // the list.
    QCOMPARE(sizes, QList<int>({ 45, 33, 24, 18, 13, 9, 6, 4, 3, 2, 1 }));
    QCOMPARE(score.count(), 11);
    QCOMPARE(score.last(), QVariantList({ 2, 150 }));

    // At one pixel the next paint ends the disc: it draws nothing more and leaves the scene.
    paintOnce(disc);
    QCOMPARE(score.count(), 11);
    QTRY_VERIFY(disc.isNull());
    // What remains is the field's bottom line.
    QVERIFY(field.scene.items().size() == 1);
}

void tst_LetterInBox::leavesItsSceneAtTheThirdKillTickAndIsFreedLater()
{
    Field field;
    QPointer<LetterInBox> disc = field.disc(100);
    disc->MarkHit(true);
    disc->killme_slot();
    disc->killme_slot();
    QCOMPARE(disc->scene(), &field.scene);
    disc->killme_slot();
    // Leaving the scene and being freed are separate steps: right after the third tick the object
    // still exists, and only the event loop run by QTRY_VERIFY deletes it.
    QVERIFY(disc);
    QCOMPARE(disc->scene(), nullptr);
    QTRY_VERIFY(disc.isNull());
}

void tst_LetterInBox::youngDiscLeavesWithoutReporting()
{
    Field field;
    QPointer<LetterInBox> disc = field.disc(100);
    QSignalSpy deleteMe(disc.data(), &LetterInBox::DeleteMeFromScene);
    QSignalSpy removed(disc.data(), &LetterInBox::Removed);
    // Called straight after creation, unlike in oldDiscReportsItsRemoval, where the disc first
    // lives for 520 ms.
    disc->RemoveSelf();
    QCOMPARE(disc->scene(), nullptr);
    QCOMPARE(deleteMe.count(), 0);
    QCOMPARE(removed.count(), 0);
    QTRY_VERIFY(disc.isNull());
}

void tst_LetterInBox::oldDiscReportsItsRemoval()
{
    Field field;
    QPointer<LetterInBox> disc = field.disc(100);
    QStringList order;
    // Both lambdas run directly inside RemoveSelf, so the list is complete when it returns and
    // shows which signal came first. The 1 in "delete 2 1" is the comparison of the carried
    // pointer with this disc.
    connect(disc.data(), &LetterInBox::DeleteMeFromScene, this,
        [&](int id, QPointer<LetterInBox> self) { order << QStringLiteral("delete %1 %2").arg(id).arg(self == disc); });
    connect(disc.data(), &LetterInBox::Removed, this, [&](int id) { order << QStringLiteral("removed %1").arg(id); });
    QTest::qWait(520);
    disc->RemoveSelf();
    QCOMPARE(order, QStringList({ "delete 2 1", "removed 2" }));
}

void tst_LetterInBox::swingTurnsAtTheLimits_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("angle");
    // Each step is 3 degrees. From 0, 15 steps reach 45 and 30 more come down to -45, hence 45
    // steps in all.
    QTest::newRow("rising from 0") << 0 << 1 << 3;
    QTest::newRow("reaches 45") << 0 << 15 << 45;
    QTest::newRow("turns down at 45") << 0 << 16 << 42;
    QTest::newRow("reaches -45") << 0 << 45 << -45;
    QTest::newRow("turns up at -45") << 0 << 46 << -42;
    // From 44 the limit is not hit exactly: the disc goes to 47, turns, and passes 44 again on its
    // way to 41. The turn therefore has to work for angles beyond 45 as well as at it.
    QTest::newRow("overshoots from 44") << 44 << 1 << 47;
    QTest::newRow("comes back from 47") << 44 << 2 << 44;
    QTest::newRow("goes on down from 44") << 44 << 3 << 41;
}

void tst_LetterInBox::swingTurnsAtTheLimits()
{
    QFETCH(int, start);
    QFETCH(int, steps);
    QFETCH(int, angle);
    Field field;
    LetterInBox *disc = field.disc(100);
    disc->SetAngle(start);
    for (int i = 0; i < steps; ++i)
        disc->RotateObject();
    // A disc whose rotation was never started keeps its angle while painted, which shows it as drawn.
    paintOnce(disc);
    QCOMPARE(int(drawnAngle(disc)), angle);
}

void tst_LetterInBox::clickCountsAsACorrectHit()
{
    Field field;
    LetterInBox *disc = field.disc(200);
    QSignalSpy score(disc, &LetterInBox::ScoreChanged);
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    // The disc covers 40 to 100 across and 200 to 260 down, so this is its centre. The event goes
    // straight to the scene, so no view is needed.
    press.setScenePos(QPointF(70, 230));
    QCoreApplication::sendEvent(&field.scene, &press);
    QVERIFY(disc->IsHit());
    // A disc that kept the mouse grab would go on receiving mouse events meant for other items.
    QCOMPARE(field.scene.mouseGrabberItem(), nullptr);
    paintOnce(disc);
    QCOMPARE(score.count(), 1);
    QCOMPARE(score.at(0), QVariantList({ 2, 200 }));
}

void tst_LetterInBox::everyOfferedCaptionIsDrawnWholeInsideTheDisc_data()
{
    QTest::addColumn<QString>("caption");
    QStringList captions;
    // Empty texts and repeats are dropped here, so each caption yields one row however many keys,
    // layers and files offer it.
    const auto offer = [&captions](const QString &caption) {
        if (!caption.isEmpty() && !captions.contains(caption))
            captions.append(caption);
    };
    // What the key picker offers under each translation file: both caption layers of its keys and the entries of
    // its lesson key groups.
    TranslationSwitch translations;
    QVERIFY(translations.load());
    for (const char *file : { "ar_en_us", "ar_ar_ar", "ar_ar_eg" }) {
        translations.use(QLatin1String(file));
        // Built after the switch and anew for each file, so no captions carry over from the
        // previous translation.
        KeyBoardMap picker(true, nullptr);
        const QList<QPushButton *> keys
            = picker.findChildren<QPushButton *>(QRegularExpression(QStringLiteral("^PushButton_R\\d_\\d+$")));
        // Without this count, a renamed button would just drop out of the search and its captions
        // would go untested.
        QCOMPARE(keys.size(), 48);
        for (int layer : { 0, 1 }) {
            picker.SetKeyCaptions(layer);
            for (const QPushButton *key : keys)
                offer(key->text());
        }
        const auto *groups = picker.findChild<QComboBox *>(QStringLiteral("lessonkeyofinterst"));
        // Entry 0 is skipped. The text after the first ')' is split at spaces, so an entry such as
        // "1) a )" would give "a" and ")", a later bracket surviving as a caption. The empty piece
        // before "a" is dropped by offer.
        for (int i = 1; i < groups->count(); ++i)
            for (const QString &caption : groups->itemText(i).section(QLatin1Char(')'), 1).split(QLatin1Char(' ')))
                offer(caption);
    }
    translations.use(QString());
    // The letters of the falling-keys game's intro.
    for (const QChar letter : QStringLiteral("typing-game"))
        offer(letter);

    for (const QString &caption : qAsConst(captions)) {
        QString codes;
        // The codes tell apart rows whose captions look alike or are invisible: "-" is named "-
        // U+002d".
        for (const QChar c : caption)
            codes += QStringLiteral(" U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        QTest::newRow(qPrintable(caption + codes)) << caption;
    }
}

void tst_LetterInBox::everyOfferedCaptionIsDrawnWholeInsideTheDisc()
{
    // The letter's ink lies inside the disc's circle, and it is all there: every pixel that the same glyph covers
    // when drawn unclipped where the disc puts it is drawn, dots included. Drawn on a screen-like 96-dpi image,
    // for the thrown disc and two sizes of a shrinking one.
    QFETCH(QString, caption);
    constexpr int Dpi = 96;
    // Room around the disc lets stray ink land in the image, where it is detected, instead of
    // being cut off at the edge.
    constexpr int Margin = 60;
    const auto blank = [](int side) {
        QImage image(side, side, QImage::Format_ARGB32);
        image.setDotsPerMeterX(qRound(Dpi / 0.0254));
        image.setDotsPerMeterY(qRound(Dpi / 0.0254));
        image.fill(Qt::white);
        return image;
    };
    for (int size : { 60, 45, 24 }) {
        const int side = size + 2 * Margin;
        const auto discImage = [&](const QString &letter) {
            LetterInBox disc(1, 0);
            disc.SetSize(size);
            disc.SetLetter(letter);
            QImage image = blank(side);
            QPainter painter(&image);
            painter.translate(Margin, Margin);
            disc.paint(&painter, nullptr, nullptr);
            return image;
        };
        const QImage withLetter = discImage(caption);
        // The two images differ only in the letter, so a pixel that changes between them is letter
        // ink and the disc's own colours cancel out.
        const QImage withoutLetter = discImage(QString());

        const QString printed = PrintedCaption(caption);
        // The resolution must match the one set on the images, since it decides how many pixels a
        // point size covers. Font, alignment, flags and offset below must likewise follow the way
        // the disc draws its letter, or the reference glyph no longer lines up.
        const LetterInBox::LetterFit fit = LetterInBox::FitLetter(printed, size, Dpi, Dpi);
        QVERIFY(fit.pointSize > 0);
        QImage glyph = blank(side);
        glyph.fill(Qt::transparent);
        QPainter painter(&glyph);
        QFont font(QStringLiteral("Baghdad"));
        font.setPointSize(fit.pointSize);
        painter.setFont(font);
        painter.drawText(
            QRectF(Margin, Margin, size, size).translated(fit.offset), Qt::AlignCenter | Qt::TextDontClip, printed);
        // Painting has to be finished before the pixels are read.
        painter.end();

        const QPointF centre(Margin + size / 2.0, Margin + size / 2.0);
        int glyphPixels = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const bool drawn = withLetter.pixel(x, y) != withoutLetter.pixel(x, y);
                // The pixel's corner farthest from the centre is measured, so the whole pixel must
                // lie in the circle. At size 60 the centre is 90 and the radius 30: in row 90,
                // pixel 60 gives 30.02 and is outside, pixel 61 gives 29.02 and is inside.
                const QPointF far(x < centre.x() ? x : x + 1, y < centre.y() ? y : y + 1);
                const bool inside = QLineF(centre, far).length() <= size / 2.0;
                if (drawn && !inside)
                    QFAIL(qPrintable(QStringLiteral("size %1: ink at (%2, %3), outside the disc")
                                         .arg(size)
                                         .arg(x - Margin)
                                         .arg(y - Margin)));
                // Only pixels at least about half covered must appear; fainter edge pixels are not
                // required.
                if (qAlpha(glyph.pixel(x, y)) >= 128) {
                    ++glyphPixels;
                    if (!drawn)
                        QFAIL(qPrintable(QStringLiteral("size %1: the glyph's pixel (%2, %3) is missing")
                                             .arg(size)
                                             .arg(x - Margin)
                                             .arg(y - Margin)));
                }
            }
        }
        // A glyph with no pixels would pass the loop without any comparison. Only captions made of
        // white space may do so.
        QVERIFY(caption.trimmed().isEmpty() || glyphPixels > 0);
    }
}

void tst_LetterInBox::aDoubledAmpersandIsDrawnOnce()
{
    // The translation files keep the ampersand of the Shift layer as "&&", for the on-screen buttons.
    const auto discImage = [](const QString &letter) {
        LetterInBox disc(1, 0);
        disc.SetSize(60);
        disc.SetLetter(letter);
        QImage image(80, 80, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        disc.paint(&painter, nullptr, nullptr);
        return image;
    };
    const QImage one = discImage(QStringLiteral("&"));
    // Shows that a single ampersand leaves ink, so the comparison below cannot succeed on two
    // discs without a letter.
    QVERIFY(one != discImage(QString()));
    QCOMPARE(discImage(QStringLiteral("&&")), one);
}

// The key picker is made of widgets, so the generated main has to create a QApplication. The moc
// include after it is needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(tst_LetterInBox)
#include "tst_letterinbox.moc"

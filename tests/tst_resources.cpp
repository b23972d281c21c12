/*
 * Checks that exactly three translation files are built into the program's resources and that
 * those above 1024 bytes are stored compressed.
 */
#include "support/testinit.h"

#include <QDir>
#include <QResource>
#include <QtTest>

class tst_Resources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initHarfixTest(); }
    void translationFilesAreCompiledInCompressed();
};

void tst_Resources::translationFilesAreCompiledInCompressed()
{
    const QStringList names = QDir(QStringLiteral(":/tr/lang/")).entryList(QDir::Files, QDir::Name);
    // The listing is sorted by name and compared whole, so an added, missing or renamed file fails
    // here, before the loop opens one.
    QCOMPARE(names, QStringList({ "ar_ar_ar.qm", "ar_ar_eg.qm", "ar_en_us.qm" }));
    for (const QString &name : names) {
        QResource resource(QStringLiteral(":/tr/lang/") + name);
        QVERIFY2(resource.isValid(), qPrintable(name));
        // rcc stores a file plain only when compressing would not make it smaller.
        if (QFileInfo(resource.absoluteFilePath()).size() > 1024)
            QVERIFY2(resource.compressionAlgorithm() != QResource::NoCompression, qPrintable(name));
    }
}

QTEST_MAIN(tst_Resources)
#include "tst_resources.moc"

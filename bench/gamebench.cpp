/*
 * Installs the layout translation and builds caption lists that depend on it, so the setup must
 * run first.
 */
#include "bench/gamebench.h"

#include "keyboard/keyboardmap.h"

#include <QCoreApplication>
#include <QTranslator>

void SetUpGameBenchmark()
{
    Q_INIT_RESOURCE(harfix);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmarc"));
    QCoreApplication::setApplicationName(QStringLiteral("Harfix"));
    // Static because Qt keeps only a pointer to an installed translator.
    static QTranslator translator;
    if (translator.load(QStringLiteral(":/tr/lang/ar_en_us.qm")))
        QCoreApplication::installTranslator(&translator);
}

// The codes wrap round: 10 codes with count 200 use each 20 times; codes must not be zero.
QStringList LayoutCaptions(int firstScanCode, int codes, int count)
{
    KeyBoardMap map(false, nullptr);
    QStringList captions;
    for (int k = 0; k < count; ++k)
        captions.append(map.CaptionFromScanCode(firstScanCode + k % codes));
    return captions;
}

/*
 * Tests the loading of translation files, the switch between interface languages and Qt's own
 * translation of its dialog texts. LoadTranslations() fills the lists of file names and language
 * codes, setLanguage() then picks a translator by code, and the outcome is judged by two probe
 * texts, the login title and the OK button. The state lies in static members of translate and a
 * global list, so cleanup() resets it after each test.
 */
#include "app/translate.h"
#include "storage/globals.h"
#include "support/testinit.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {
QString loginTitle()
{
    // Without a translator in force translate() gives back the source text, so Login stands for
    // both no translation and the en_us file.
    return QCoreApplication::translate("Login", "Login");
}

// Qt's own text of the OK button of its dialogs.
QString okText()
{
    return QCoreApplication::translate("QPlatformTheme", "OK");
}

void forgetTranslations()
{
    translate::setLanguage(QString());
    translate::SetQtLanguage(QLocale(QLocale::English));
    translate::Translators.clear();
    translate::LanguageCodes.clear();
    TranslationFileNames.clear();
}
} // namespace

// Loading the carried translation files and switching between them.
class tst_translate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initHarfixTest(); }
    void cleanup() { forgetTranslations(); }

    void carriedFilesGiveTheirNamesAndCodes();
    void qtOwnTranslationFollowsTheInterfaceLanguage();
    void setLanguageKeepsExactlyOneTranslatorInstalled();
    void namesDifferingInLetterCaseShareACodeAndTheLaterFileWins();
    void filesThatDoNotLoadOrLackPartsAreNamedButGetNoCode();
};

void tst_translate::carriedFilesGiveTheirNamesAndCodes()
{
    translate::LoadTranslations(QStringLiteral(":/tr/lang/"));
    QCOMPARE(TranslationFileNames, QStringList({ "ar_ar_ar", "ar_ar_eg", "ar_en_us" }));
    // The codes are sorted because their order is not part of the check. ar_ar_eg becomes
    // AR_ar_EG: the outer parts turn into capitals, the middle one stays.
    QStringList codes = translate::LanguageCodes;
    codes.sort();
    QCOMPARE(codes, QStringList({ "AR_ar_AR", "AR_ar_EG", "AR_en_US" }));
    QCOMPARE(translate::CurrentTranslator, nullptr);
    QCOMPARE(loginTitle(), QStringLiteral("Login"));
}

void tst_translate::qtOwnTranslationFollowsTheInterfaceLanguage()
{
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    QVERIFY2(QFile::exists(folder + QStringLiteral("/qtbase_ar.qm")), "qttranslations5-l10n is not installed");
    const QLocale arabic(QStringLiteral("ar_ar"));
    translate::SetQtLanguage(arabic);
    const QString arabicOk = okText();
    QVERIFY(arabicOk != QLatin1String("OK"));
    QVERIFY(arabicOk.contains(QRegularExpression(QStringLiteral("\\p{Arabic}"))));
    // Switching again replaces it rather than stacking a second one.
    translate::SetQtLanguage(arabic);
    // Had the second call above stacked another copy, removing one here would leave the Arabic
    // text showing.
    translate::SetQtLanguage(QLocale(QStringLiteral("en_us")));
    QCOMPARE(translate::QtTranslator, nullptr);
    QCOMPARE(okText(), QStringLiteral("OK"));

    // Without the file nothing is installed, and the earlier translation is gone all the same.
    QTemporaryDir empty;
    // Arabic is installed first so that the call with the empty folder has something to remove.
    translate::SetQtLanguage(arabic);
    translate::SetQtLanguage(arabic, empty.path());
    QCOMPARE(translate::QtTranslator, nullptr);
    QCOMPARE(okText(), QStringLiteral("OK"));
}

void tst_translate::setLanguageKeepsExactlyOneTranslatorInstalled()
{
    translate::LoadTranslations(QStringLiteral(":/tr/lang/"));
    translate::setLanguage(QStringLiteral("AR_ar_EG"));
    translate::setLanguage(QStringLiteral("AR_ar_AR"));
    translate::setLanguage(QStringLiteral("AR_ar_AR"));
    QCOMPARE(loginTitle(), QStringLiteral("الدخول Windows KB"));
    // Had the same or the earlier translator stayed installed, the Arabic titles would still show.
    translate::setLanguage(QStringLiteral("AR_en_US"));
    QCOMPARE(loginTitle(), QStringLiteral("Login"));
    translate::setLanguage(QStringLiteral("AR_ar_EG"));
    QCOMPARE(loginTitle(), QStringLiteral("الدخول لوحة مفاتيح ماكينتوش"));
    // A code that no file gave removes the current translator and brings back the source text.
    translate::setLanguage(QStringLiteral("XX_no_NE"));
    QCOMPARE(translate::CurrentTranslator, nullptr);
    QCOMPARE(loginTitle(), QStringLiteral("Login"));
}

void tst_translate::namesDifferingInLetterCaseShareACodeAndTheLaterFileWins()
{
    QTemporaryDir dir;
    // The contents tell which file won: AR_xx_yy carries the ar_ar_eg titles, ar_xx_yy those of
    // ar_ar_ar, and both names give the code AR_xx_YY. The names need a file system that tells
    // letter case apart, as QFile::copy() does not overwrite.
    QVERIFY(QFile::copy(QStringLiteral(":/tr/lang/ar_ar_eg.qm"), dir.filePath(QStringLiteral("AR_xx_yy.qm"))));
    QVERIFY(QFile::copy(QStringLiteral(":/tr/lang/ar_ar_ar.qm"), dir.filePath(QStringLiteral("ar_xx_yy.qm"))));
    translate::LoadTranslations(dir.path());
    QCOMPARE(TranslationFileNames, QStringList({ "AR_xx_yy", "ar_xx_yy" }));
    QCOMPARE(translate::LanguageCodes, QStringList({ "AR_xx_YY" }));
    translate::setLanguage(QStringLiteral("AR_xx_YY"));
    QCOMPARE(loginTitle(), QStringLiteral("الدخول Windows KB"));
}

void tst_translate::filesThatDoNotLoadOrLackPartsAreNamedButGetNoCode()
{
    QTemporaryDir dir;
    QFile broken(dir.filePath(QStringLiteral("ar_br_ok.qm")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a translation");
    broken.close();
    QVERIFY(QFile::copy(QStringLiteral(":/tr/lang/ar_en_us.qm"), dir.filePath(QStringLiteral("ar_en.qm"))));
    QVERIFY(QFile::copy(QStringLiteral(":/tr/lang/ar_en_us.qm"), dir.filePath(QStringLiteral("plain.qm"))));
    translate::LoadTranslations(dir.path());
    // ar_br_ok has three parts but does not load, ar_en has only two, and plain, without an
    // underscore, is not even named.
    QCOMPARE(TranslationFileNames, QStringList({ "ar_br_ok", "ar_en" }));
    QVERIFY(translate::LanguageCodes.isEmpty());
}

QTEST_MAIN(tst_translate)
#include "tst_translate.moc"

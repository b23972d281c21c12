/*
 * Keeps two independent translators on the application: one chosen by code from a table, the other
 * for Qt's own texts, loaded afresh on each change. Table entries outlive a switch, so switching
 * back reads no file. The application object must exist before loading, as it becomes each
 * translator's parent.
 */
#include "app/translate.h"

#include "storage/globals.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

QHash<QString, QTranslator *> translate::Translators;
QStringList translate::LanguageCodes;
QTranslator *translate::CurrentTranslator = nullptr;
QTranslator *translate::QtTranslator = nullptr;

translate::translate(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

void translate::LoadTranslations(const QString &folder)
{
    LoadTranslationDir(QDir(folder));
}

void translate::LoadTranslationDir(const QDir &dir)
{
    const QFileInfoList entries
        = dir.entryInfoList(QStringList(QStringLiteral("*_*.qm")), QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString baseName = entry.completeBaseName();
        const QStringList parts = baseName.split(QLatin1Char('_'));
        TranslationFileNames.append(baseName);
        auto *translator = new QTranslator(QCoreApplication::instance());
        // A name without language, interface and region gives no code: such a file is carried but not offered.
        if (parts.size() < 3 || !translator->load(entry.absoluteFilePath()))
            continue;
        // The base name "ar_en_us" becomes "AR_en_US"; setLanguage finds an entry only by this
        // exact spelling.
        const QString code = parts.at(0).toUpper() + QLatin1Char('_') + parts.at(1).toLower() + QLatin1Char('_')
            + parts.at(2).toUpper();
        // Files come in name order, and a later one with the same code replaces the earlier entry.
        Translators.insert(code, translator);
    }
    // Taken from the whole table, so loading a second folder keeps the first one's codes; the
    // order is the hash's, not the files'.
    LanguageCodes = Translators.keys();
}

void translate::setLanguage(const QString &code)
{
    if (CurrentTranslator)
        QCoreApplication::removeTranslator(CurrentTranslator);
    // An unknown code gives null: the previous translator is already removed and none takes its
    // place.
    CurrentTranslator = Translators.value(code, nullptr);
    if (CurrentTranslator)
        QCoreApplication::installTranslator(CurrentTranslator);
}

void translate::SetQtLanguage(const QLocale &interfaceLocale, const QString &folder)
{
    // Runs before the English check, so that switching to English also drops the old texts.
    if (QtTranslator) {
        QCoreApplication::removeTranslator(QtTranslator);
        delete QtTranslator;
        QtTranslator = nullptr;
    }
    if (interfaceLocale.language() == QLocale::English)
        return;
    auto *translator = new QTranslator(QCoreApplication::instance());
    const QString from = folder.isEmpty() ? QLibraryInfo::location(QLibraryInfo::TranslationsPath) : folder;
    // For Arabic: qtbase_ar.qm, which Debian's qttranslations5-l10n carries.
    if (!translator->load(interfaceLocale, QStringLiteral("qtbase"), QStringLiteral("_"), from)) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    QtTranslator = translator;
}

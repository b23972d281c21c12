#pragma once

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

// The application object. It loads every compiled translation file once at start-up and installs exactly one of
// them at a time; the installed file decides the interface language and the training content.
class translate : public QApplication
{
    Q_OBJECT

public:
    translate(int &argc, char **argv);

    static void LoadTranslations(const QString &folder);
    static void LoadTranslationDir(const QDir &dir);

    // Language code (for example "AR_en_US") to its translator; the translators are children of the application.
    static QHash<QString, QTranslator *> Translators;
    static QStringList LanguageCodes;
    static QTranslator *CurrentTranslator;
    // Qt's own translation of its dialogs' standard texts ("OK", "Cancel", ...), installed for an interface
    // language other than English; null while none is installed.
    static QTranslator *QtTranslator;

    // Installs Qt's own translation for the interface language, from Qt's translations folder unless another is
    // given, in place of the one installed before; English, or a language without such a file, installs none.
    static void SetQtLanguage(const QLocale &interfaceLocale, const QString &folder = QString());

public slots:
    static void setLanguage(const QString &code);
};

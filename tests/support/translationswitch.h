#pragma once

#include <QString>
#include <QTranslator>

// Holds the three translation files of the program and installs one of them at a time, as the language switch
// does, so a test can look texts and content up under each file.
class TranslationSwitch
{
public:
    // Loads the three files from the resource collection; false when one cannot be loaded.
    bool load();
    // Installs the file with this base name ("ar_en_us", "ar_ar_ar", "ar_ar_eg"); any other name installs none.
    void use(const QString &file);

private:
    QTranslator m_pc;
    QTranslator m_arabic;
    QTranslator m_mac;
    QTranslator *m_installed = nullptr;
};

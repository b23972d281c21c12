/*
 * Loads three translators once and keeps at most one of them installed in the application.
 */
#include "support/translationswitch.h"

#include <QCoreApplication>

bool TranslationSwitch::load()
{
    return m_pc.load(QStringLiteral(":/tr/lang/ar_en_us.qm")) && m_arabic.load(QStringLiteral(":/tr/lang/ar_ar_ar.qm"))
        && m_mac.load(QStringLiteral(":/tr/lang/ar_ar_eg.qm"));
}

void TranslationSwitch::use(const QString &file)
{
    // Qt searches all installed translators, newest first, so the old one must go or it would
    // answer for missing texts.
    if (m_installed)
        QCoreApplication::removeTranslator(m_installed);
    m_installed = file == QLatin1String("ar_en_us") ? &m_pc
        : file == QLatin1String("ar_ar_ar")         ? &m_arabic
        : file == QLatin1String("ar_ar_eg")         ? &m_mac
                                                    : nullptr;
    if (m_installed)
        QCoreApplication::installTranslator(m_installed);
}

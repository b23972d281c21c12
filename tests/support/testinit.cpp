/*
 * Sets up resources and the names from which QStandardPaths derives its folders.
 */
#include "support/testinit.h"

#include <QCoreApplication>

void initHarfixTest()
{
    Q_INIT_RESOURCE(harfix);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmarc"));
    QCoreApplication::setApplicationName(QStringLiteral("Harfix"));
}

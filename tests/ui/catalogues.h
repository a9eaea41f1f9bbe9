#pragma once

// The windows' catalogues as the translators keep them (ui/i18n/*.ts): for every sentence, its
// Portuguese source and its English and Spanish translations.

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

struct CatalogueEntry {
    QString context;
    QString portuguese;
    QString english;
    QString spanish;

    QString in(const QString &code) const
    {
        return code == QLatin1String("en") ? english : code == QLatin1String("es") ? spanish : portuguese;
    }
};

// The translations of one .ts file, by context and source; empty when it cannot be read.
inline QHash<QPair<QString, QString>, QString> readTsFile(const QString &path)
{
    QHash<QPair<QString, QString>, QString> translations;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return translations;
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            translations.insert({context, source}, xml.readElementText());
    }
    return translations;
}

// Every entry of the windows' English and Spanish catalogues, from the source tree.
inline QList<CatalogueEntry> readCatalogues()
{
    const QString folder = qEnvironmentVariable("QUORVEX_SOURCE_DIR") + QStringLiteral("/ui/i18n/");
    const auto english = readTsFile(folder + QStringLiteral("quorvex-config_en.ts"));
    const auto spanish = readTsFile(folder + QStringLiteral("quorvex-config_es.ts"));
    QList<CatalogueEntry> entries;
    for (auto it = english.cbegin(); it != english.cend(); ++it)
        entries.append({it.key().first, it.key().second, it.value(), spanish.value(it.key())});
    return entries;
}

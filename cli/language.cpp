/*
 * Picks the language of the messages and loads its translation. An explicit name is matched
 * exactly, and an unknown one gives nothing, while the system's list always yields a language.
 */
#include "language.h"

#include <QTranslator>

namespace cli {

std::optional<Language> languageNamed(const QByteArray &name)
{
    if (name == "pt")
        return Language::Portuguese;
    if (name == "en")
        return Language::English;
    if (name == "es")
        return Language::Spanish;
    return std::nullopt;
}

Language systemLanguage(const QStringList &uiLanguages)
{
    // "en-US", "es-419", "pt-BR" on every system Qt runs on; "C" for the C locale.
    const QString first = uiLanguages.value(0).toLower();
    // Keeps what stands before the first "-" or "_": "pt-br" gives "pt" and "en_us" gives "en". An
    // empty list gives an empty text, which ends in Portuguese like any unmatched one.
    const QString language = first.section(u'-', 0, 0).section(u'_', 0, 0);
    if (language == QLatin1String("en"))
        return Language::English;
    if (language == QLatin1String("es"))
        return Language::Spanish;
    return Language::Portuguese;
}

LanguageOption takeLanguageOption(QByteArrayList &arguments)
{
    static const QByteArray option = "--language";
    LanguageOption found;
    // The index moves only past an argument that stays; after a removal the next one already
    // stands at i.
    for (qsizetype i = 0; i < arguments.size();) {
        const QByteArray &arg = arguments.at(i);
        if (arg == option) {
            found.given = true;
            found.name = i + 1 < arguments.size() ? arguments.at(i + 1) : QByteArray();
            arguments.remove(i, i + 1 < arguments.size() ? 2 : 1);
        } else if (arg.startsWith(option + '=')) {
            found.given = true;
            // The name is copied out before the removal, since arg refers into the list.
            found.name = arg.mid(option.size() + 1);
            arguments.remove(i);
        } else if (arg == "--") {
            break; // what follows is the command's, word for word
        } else {
            ++i;
        }
    }
    return found;
}

bool loadMessages(Language language, QTranslator &translator)
{
    switch (language) {
    case Language::English:
        return false;
    case Language::Spanish:
        return translator.load(QStringLiteral(":/i18n/quorvex-cli_es.qm"));
    case Language::Portuguese:
        return translator.load(QStringLiteral(":/i18n/quorvex-cli_pt.qm"));
    }
    return false;
}

} // namespace cli

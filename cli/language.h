#pragma once

// The language quorvex-cli speaks: English (the texts in the sources), Spanish or Brazilian
// Portuguese (i18n/quorvex-cli_es.ts, i18n/quorvex-cli_pt.ts, built into the program under :/i18n).

#include <QByteArrayList>
#include <QStringList>

#include <optional>

class QTranslator;

namespace cli {

enum class Language { Portuguese, English, Spanish };

// "pt", "en" or "es", as --language takes them; nothing for any other name.
std::optional<Language> languageNamed(const QByteArray &name);

// The system's choice, from the user's first UI language (QLocale::uiLanguages(): LANGUAGE,
// LC_ALL, LC_MESSAGES or LANG on Linux, the user's display language on Windows): English for
// en*, Spanish for es*, Portuguese for pt* and for everything else, the C locale included.
Language systemLanguage(const QStringList &uiLanguages);

// --language NAME or --language=NAME, wherever it stands among the arguments, taken out of them
// before the command reads its own. The last one given counts.
struct LanguageOption {
    bool given = false;
    QByteArray name;      // as given; empty when --language came without a name
};
LanguageOption takeLanguageOption(QByteArrayList &arguments);

// Loads the language's messages into `translator`; false for English, which needs none.
bool loadMessages(Language language, QTranslator &translator);

} // namespace cli

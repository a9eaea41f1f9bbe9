#pragma once

// The language the windows speak: Brazilian Portuguese (the sentences as the sources hold them),
// English or Spanish (ui/i18n/*.ts, built into the program), chosen from the user's interface
// language or by --language. Qt's own texts (the standard buttons, the file dialog, the edit boxes'
// menu) follow the same choice.

#include <QString>
#include <QStringList>

#include <optional>

namespace language {

enum class Language { Portuguese, English, Spanish };

// "pt", "en", "es" (as --language takes them, in any case); nothing for another word.
std::optional<Language> fromCode(const QString &code);
// The code --language takes for it.
QString code(Language language);

// The language for a list of interface languages, the user's first one deciding ("en-US",
// "es_AR", "pt-PT"): English for en*, Spanish for es*, Brazilian Portuguese for pt* and every
// other language.
Language forUiLanguages(const QStringList &uiLanguages);
// The system's choice: its interface languages (on Windows the user's), and Brazilian Portuguese
// when the locale is C or POSIX.
Language systemLanguage();

// The value of --language among a program's arguments (the first is the program itself; "--"
// ends the options), as given: "--language es" or "--language=es". Nothing when it is not there.
std::optional<QString> requestedCode(const QStringList &arguments);
// The language the arguments ask for, else the system's.
Language chosen(const QStringList &arguments);

// Makes `language` the one the program speaks: its catalogue and Qt's own texts, installed in
// the application when it exists; before it exists (--help), translate() uses them directly.
// A second call replaces the first. False when Qt's own texts for it were not found.
bool use(Language language);
// The language use() was last given (Portuguese before any).
Language current();
// The current language's text for a source sentence, with or without an application object.
QString translate(const char *context, const char *source);

} // namespace language

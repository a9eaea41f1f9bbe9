/*
 * Reduces the program's arguments or the system's interface languages to one Language, and keeps
 * the translators for it in a single process-wide state. use() writes that state: it drops the old
 * translators, loads new ones and installs them when an application object exists. current() and
 * translate() read it back. A call to use() made before the application object exists leaves its
 * translators uninstalled, so use() has to be called again afterwards for Qt's translation lookup
 * to find them.
 */
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace language {

namespace {

struct Loaded {
    std::optional<Language> language;
    std::unique_ptr<QTranslator> own; // the window's sentences; none for Portuguese, their source
    std::unique_ptr<QTranslator> qt;  // Qt's own texts
};

Loaded &loaded()
{
    // Built on the first call and kept until the program exits; the application holds plain
    // pointers to installed translators and does not own them.
    static Loaded state;
    return state;
}

QString qtName(Language language)
{
    switch (language) {
    case Language::Portuguese:
        return QStringLiteral("qtbase_pt_BR");
    case Language::English:
        return QStringLiteral("qtbase_en");
    case Language::Spanish:
        return QStringLiteral("qtbase_es");
    }
    return {};
}

void uninstall(std::unique_ptr<QTranslator> &translator)
{
    // Withdrawn from the application before it is deleted; an empty pointer is left as it is.
    if (translator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

} // namespace

std::optional<Language> fromCode(const QString &code)
{
    // Whole codes only: "ES" gives Spanish, "es-AR" gives nothing.
    const QString lower = code.toLower();
    if (lower == QLatin1String("pt"))
        return Language::Portuguese;
    if (lower == QLatin1String("en"))
        return Language::English;
    if (lower == QLatin1String("es"))
        return Language::Spanish;
    return std::nullopt;
}

QString code(Language language)
{
    switch (language) {
    case Language::Portuguese:
        return QStringLiteral("pt");
    case Language::English:
        return QStringLiteral("en");
    case Language::Spanish:
        return QStringLiteral("es");
    }
    return {};
}

Language forUiLanguages(const QStringList &uiLanguages)
{
    if (uiLanguages.isEmpty())
        return Language::Portuguese;
    // "en", "en-US", "en_GB", "es-419"; "C" and "POSIX" are no language.
    const QString first = uiLanguages.front().toLower();
    // Cuts at the first hyphen, then underscore, then dot: "en_gb.utf-8" becomes "en_gb.utf", then
    // "en".
    const QString primary = first.section(u'-', 0, 0).section(u'_', 0, 0).section(u'.', 0, 0);
    if (primary == QLatin1String("en"))
        return Language::English;
    if (primary == QLatin1String("es"))
        return Language::Spanish;
    // Later entries are not consulted, so the list "fr", "en" ends here.
    return Language::Portuguese;
}

Language systemLanguage()
{
    const QLocale system = QLocale::system();
    // The C locale says nothing of the user's language (a LANGUAGE list beside it neither, as for
    // the C library's own messages).
    if (system.language() == QLocale::C)
        return Language::Portuguese;
    return forUiLanguages(system.uiLanguages());
}

std::optional<QString> requestedCode(const QStringList &arguments)
{
    std::optional<QString> found;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("--language")) {
            // value() gives an empty string past the end, so a trailing "--language" counts as
            // present but matches no code. A later occurrence replaces an earlier one.
            found = arguments.value(i + 1);
            ++i;
        } else if (argument.startsWith(QLatin1String("--language="))) {
            // sizeof counts the closing NUL: 12 - 1 = 11 characters are dropped, leaving "es" of
            // "--language=es".
            found = argument.mid(int(sizeof("--language=")) - 1);
        }
    }
    return found;
}

Language chosen(const QStringList &arguments)
{
    // An unknown code is passed over silently and the system's language decides.
    if (const std::optional<QString> requested = requestedCode(arguments))
        if (const std::optional<Language> language = fromCode(*requested))
            return *language;
    return systemLanguage();
}

bool use(Language language)
{
    Loaded &state = loaded();
    // Emptied before loading, so a failed load falls back to the source texts and not to the
    // previous language.
    uninstall(state.own);
    uninstall(state.qt);
    state.language = language;

    if (language != Language::Portuguese) {
        auto own = std::make_unique<QTranslator>();
        if (own->load(QStringLiteral(":/i18n/quorvex-config_%1.qm").arg(code(language))))
            state.own = std::move(own);
    }
    // Qt's translations: built into the program, else the system's (Debian's qt6-translations-l10n).
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral(":/i18n/qt/") + qtName(language) + QStringLiteral(".qm"))
        || qt->load(qtName(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        state.qt = std::move(qt);

    if (QCoreApplication::instance()) {
        if (state.qt)
            QCoreApplication::installTranslator(state.qt.get());
        if (state.own) // installed last: asked first
            QCoreApplication::installTranslator(state.own.get());
    }
    return state.qt != nullptr;
}

Language current()
{
    return loaded().language.value_or(Language::Portuguese);
}

QString translate(const char *context, const char *source)
{
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, source);
    const Loaded &state = loaded();
    if (state.own) {
        // An empty result means the catalogue has no text for it, and the source sentence is
        // returned instead.
        const QString text = state.own->translate(context, source);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

} // namespace language

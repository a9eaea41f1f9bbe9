// The language the windows speak: chosen from the system's interface language or --language,
// and then spoken alone: the windows started under each language show none of another
// language's sentences, and the catalogues keep every sentence's placeholders.

#include "catalogues.h"
#include "language.h"
#include "startup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using language::Language;

namespace {

// The parts of a sentence between its placeholders and line breaks, each long enough to say
// something of its own.
QStringList fragments(const QString &sentence)
{
    // For example, "Cannot open %1: no reply" is cut at "%1" and at ": ", which leaves "Cannot
    // open ", an empty piece and "no reply". Only a colon followed by a space cuts, so a time such
    // as 10:30 stays whole.
    static const QRegularExpression cut(QStringLiteral("%\\d|[\\r\\n]|: |\\(|\\)"));
    QStringList parts;
    for (const QString &part : sentence.split(cut)) {
        const QString trimmed = part.trimmed();
        // Both conditions must hold: "Sair" is dropped for having four characters, "-22.90" for
        // having no three letters in a row. The result may be empty, and such a sentence then adds
        // nothing to the search for foreign text.
        if (trimmed.size() >= 5 && trimmed.contains(QRegularExpression(QStringLiteral("\\p{L}{3}"))))
            parts << trimmed;
    }
    return parts;
}

// Whether `text` holds `part` as whole words: "Latitud" is not in "Latitude".
bool holdsWords(const QString &text, const QString &part)
{
    // A rejected match does not end the search. In "Latitude, Latitud" the part "Latitud" is first
    // found at 0 and refused because an "e" follows, then found at 10, where it ends with the text
    // and counts.
    for (qsizetype at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + 1)) {
        const bool startsWord = at == 0 || !text.at(at - 1).isLetterOrNumber();
        const qsizetype end = at + part.size();
        // The end of the text is tested first, so at(end) is not reached with an index past the
        // last character. Digits count as part of a word, punctuation does not.
        const bool endsWord = end == text.size() || !text.at(end).isLetterOrNumber();
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

// What one run of the child program left behind. The status stays -1 unless the child finished
// within its time, so a caller that wants 0 fails and can show the errors.
struct ChildRun {
    int status = -1;
    QString language;
    QStringList texts;
    QString errors;
};

// Copies this process's environment and leaves LANG as the one locale variable: LC_ALL,
// LC_MESSAGES and LANGUAGE take precedence over LANG, so one inherited from the developer's
// session would decide the language instead of the row under test.
QProcessEnvironment environmentWith(const QString &lang)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // keys() returns a list of its own, so removing variables inside the loop does not disturb the
    // iteration.
    for (const QString &name : environment.keys())
        if (name.startsWith(QLatin1String("LC_")) || name == QLatin1String("LANGUAGE"))
            environment.remove(name);
    environment.insert(QStringLiteral("LANG"), lang);
    // Qt's offscreen platform lets the child build its windows on a machine with no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// Runs the program to its end and reads one JSON object from its standard output: "language" is a
// string and "texts" an array of strings. Standard error is kept apart for the failure message.
ChildRun runChild(const QString &program, const QString &lang, const QStringList &arguments)
{
    QProcess child;
    child.setProcessEnvironment(environmentWith(lang));
    child.start(program, arguments);
    ChildRun run;
    // waitForFinished also returns false when the program could not be started, so that case takes
    // this path too and is reported with the same words.
    if (!child.waitForFinished(60000)) {
        child.kill();
        // The second wait lets the killed process go before the QProcess is destroyed, which would
        // otherwise happen with a process still running.
        child.waitForFinished();
        run.errors = QStringLiteral("did not end");
        return run;
    }
    run.status = child.exitCode();
    run.errors = QString::fromUtf8(child.readAllStandardError());
    // Output that is not a JSON object becomes an empty object here, without an error: language
    // and texts stay empty, and it is the caller's comparisons that fail.
    const QJsonObject out = QJsonDocument::fromJson(child.readAllStandardOutput()).object();
    run.language = out.value(QStringLiteral("language")).toString();
    for (const QJsonValue &text : out.value(QStringLiteral("texts")).toArray())
        run.texts << text.toString();
    return run;
}

} // namespace

// Qt Test runs each test slot once for every row built by the slot of the same name ending in
// _data; a slot without one runs once. The names and types given to QFETCH must match the columns
// added there.
class tst_language : public QObject
{
    Q_OBJECT

private slots:
    void fromUiLanguages_data();
    void fromUiLanguages();
    void codes_data();
    void codes();
    void theLanguageOption_data();
    void theLanguageOption();
    void theCataloguesKeepEveryPlaceholder();
    void theWindowsSpeakOneLanguage_data();
    void theWindowsSpeakOneLanguage();
    void helpInTheChosenLanguage_data();
    void helpInTheChosenLanguage();
};

// The rows fix how a system's name is read: the region and encoding do not matter, "-" and "_"
// both separate, case is ignored, and whatever is not English or Spanish ends as Portuguese.
void tst_language::fromUiLanguages_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<int>("expected");
    QTest::newRow("en-US") << QStringList{"en-US", "en"} << int(Language::English);
    QTest::newRow("en_GB") << QStringList{"en_GB"} << int(Language::English);
    QTest::newRow("en") << QStringList{"en"} << int(Language::English);
    QTest::newRow("es-AR") << QStringList{"es-AR", "es"} << int(Language::Spanish);
    QTest::newRow("es-419") << QStringList{"es-419"} << int(Language::Spanish);
    QTest::newRow("es_ES.UTF-8") << QStringList{"es_ES.UTF-8"} << int(Language::Spanish);
    QTest::newRow("pt-BR") << QStringList{"pt-BR"} << int(Language::Portuguese);
    QTest::newRow("pt-PT") << QStringList{"pt-PT"} << int(Language::Portuguese);
    // Only the first entry decides. German is not spoken, and the English behind it is not tried,
    // so the result is the Portuguese fallback.
    QTest::newRow("de-DE, then English") << QStringList{"de-DE", "en-US"} << int(Language::Portuguese);
    QTest::newRow("fr-CA") << QStringList{"fr-CA"} << int(Language::Portuguese);
    QTest::newRow("C") << QStringList{"C"} << int(Language::Portuguese);
    QTest::newRow("nothing") << QStringList{} << int(Language::Portuguese);
    QTest::newRow("English written in capitals") << QStringList{"EN-us"} << int(Language::English);
    // The whole language part has to match: comparing just the first two letters would take "eng"
    // for English.
    QTest::newRow("a language that only begins like one") << QStringList{"eng"} << int(Language::Portuguese);
}

void tst_language::fromUiLanguages()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(int, expected);
    QCOMPARE(int(language::forUiLanguages(uiLanguages)), expected);
}

void tst_language::codes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("expected"); // -1: not a language the program speaks
    QTest::newRow("pt") << "pt" << int(Language::Portuguese);
    QTest::newRow("en") << "en" << int(Language::English);
    QTest::newRow("es") << "es" << int(Language::Spanish);
    QTest::newRow("ES") << "ES" << int(Language::Spanish);
    // Stricter than the system's names above: a code with a region is refused here, while "pt-BR"
    // in the system's list gives Portuguese.
    QTest::newRow("pt_BR") << "pt_BR" << -1;
    QTest::newRow("fr") << "fr" << -1;
    QTest::newRow("empty") << "" << -1;
}

void tst_language::codes()
{
    QFETCH(QString, code);
    QFETCH(int, expected);
    const std::optional<Language> found = language::fromCode(code);
    // An empty optional is turned into -1 so that both outcomes fit the one integer column.
    QCOMPARE(found ? int(*found) : -1, expected);
    // The way back gives the lower-case code: "ES" is found as Spanish, whose code must be "es".
    if (found)
        QCOMPARE(language::code(*found), code.toLower());
}

void tst_language::theLanguageOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("chosen"); // -1: none
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("problem"); // a part of it

    using A = startup::Arguments;
    QTest::newRow("--language es") << QStringList{"--language", "es"} << int(A::Window) << int(Language::Spanish) << ""
                                   << "";
    QTest::newRow("--language=en and a file")
        << QStringList{"--language=en", "a.json"} << int(A::Window) << int(Language::English) << "a.json"
        << "";
    QTest::newRow("a file, then --language pt")
        << QStringList{"a.json", "--language", "pt"} << int(A::Window) << int(Language::Portuguese) << "a.json"
        << "";
    QTest::newRow("an unknown language") << QStringList{"--language", "fr"} << int(A::Refused) << -1 << ""
                                         << "--language aceita pt, en ou es, não \"fr\"";
    // A missing value is treated as an empty one, so the message quotes "" where the row above
    // quotes "fr".
    QTest::newRow("no language after the option") << QStringList{"--language"} << int(A::Refused) << -1 << ""
                                                  << "--language aceita pt, en ou es, não \"\"";
    // After "--" the arguments are no longer options, so "--language" becomes the file to open and
    // no language is chosen.
    QTest::newRow("after --, a file's name") << QStringList{"--", "--language"} << int(A::Window) << -1 << "--language"
                                             << "";
}

void tst_language::theLanguageOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(int, chosen);
    QFETCH(QString, file);
    QFETCH(QString, problem);
    // The program's name goes first, as in a real command line; the rows hold just what follows
    // it.
    const startup::Arguments parsed = startup::parseArguments(QStringList{"quorvex-config"} + arguments);
    QCOMPARE(int(parsed.action), action);
    QCOMPARE(parsed.language ? int(*parsed.language) : -1, chosen);
    QCOMPARE(parsed.file, file);
    // Every string contains the empty string, so a row that expects no problem needs its own
    // check; contains() would pass it whatever the message.
    if (problem.isEmpty())
        QVERIFY(parsed.problem.isEmpty());
    else
        QVERIFY2(parsed.problem.contains(problem), qPrintable(parsed.problem));
    // What the program will speak: the option's language, or the system's without one.
    const std::optional<QString> requested = language::requestedCode(QStringList{"quorvex-config"} + arguments);
    // A chosen value of -1 covers both a refused code and no option at all. The system's language
    // is expected only when no code was requested; a code that was requested and refused is not
    // compared here.
    if (chosen >= 0)
        QCOMPARE(int(language::chosen(QStringList{"quorvex-config"} + arguments)), chosen);
    else if (!requested)
        QCOMPARE(language::chosen(QStringList{"quorvex-config"} + arguments), language::systemLanguage());
}

// Every translation is there and keeps its source's placeholders, and the line breaks that the
// sentences around it count on.
void tst_language::theCataloguesKeepEveryPlaceholder()
{
    const QList<CatalogueEntry> entries = readCatalogues();
    // Without this the loop below would pass over an empty list and prove nothing.
    QVERIFY2(entries.size() > 100, "the catalogues were not found");
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    // Sorting and removing duplicates lets a translation reorder or repeat its placeholders: "%2
    // of %1, %1" and "%1: %2" both give %1 and %2.
    const auto placeholders = [](const QString &text) {
        QStringList found;
        for (const QRegularExpressionMatch &m : placeholder.globalMatch(text))
            found << m.captured();
        found.sort();
        found.removeDuplicates();
        return found;
    };
    for (const CatalogueEntry &e : entries) {
        for (const QString &translation : {e.english, e.spanish}) {
            const QByteArray what = (e.context + u'/' + e.portuguese + QStringLiteral(" → ") + translation).toUtf8();
            // An empty translation of a plain sentence such as "Ver no mapa" would pass all the
            // checks that follow, since neither side has placeholders, breaks or special edges.
            QVERIFY2(!translation.isEmpty(), what.constData());
            QVERIFY2(placeholders(translation) == placeholders(e.portuguese), what.constData());
            QVERIFY2(translation.count(u'\n') == e.portuguese.count(u'\n'), what.constData());
            // The count alone would accept a break moved from the start of a sentence to its end.
            QVERIFY2(translation.startsWith(u'\n') == e.portuguese.startsWith(u'\n'), what.constData());
            QVERIFY2(translation.startsWith(u' ') == e.portuguese.startsWith(u' '), what.constData());
            QVERIFY2(translation.endsWith(u' ') == e.portuguese.endsWith(u' '), what.constData());
            QVERIFY2(translation.endsWith(u':') == e.portuguese.endsWith(u':'), what.constData());
        }
    }
}

void tst_language::theWindowsSpeakOneLanguage_data()
{
    QTest::addColumn<QString>("lang");          // the LANG the windows start under
    QTest::addColumn<QStringList>("arguments"); // the program's
    QTest::addColumn<QString>("expected");      // the language they speak

    QTest::newRow("LANG=en_US.UTF-8") << "en_US.UTF-8" << QStringList{} << "en";
    QTest::newRow("LANG=es_AR.UTF-8") << "es_AR.UTF-8" << QStringList{} << "es";
    QTest::newRow("LANG=pt_BR.UTF-8") << "pt_BR.UTF-8" << QStringList{} << "pt";
    QTest::newRow("LANG=de_DE.UTF-8") << "de_DE.UTF-8" << QStringList{} << "pt";
    QTest::newRow("LANG=C") << "C" << QStringList{} << "pt";
    // In these three rows the option and LANG disagree, and the option must win, in either of its
    // spellings.
    QTest::newRow("--language es under English") << "en_US.UTF-8" << QStringList{"--language", "es"} << "es";
    QTest::newRow("--language en under C") << "C" << QStringList{"--language", "en"} << "en";
    QTest::newRow("--language pt under Spanish") << "es_MX.UTF-8" << QStringList{"--language=pt"} << "pt";
}

// Checks one run in both directions: known sentences must appear in the expected language, and
// fragments peculiar to the other two must not. Each row gets a new process, because the language
// is settled from the environment and arguments it starts with.
void tst_language::theWindowsSpeakOneLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);

    const ChildRun run = runChild(QStringLiteral(QUORVEX_LANGUAGECHILD), lang, arguments);
    QVERIFY2(run.status == 0, qPrintable(run.errors));
    QCOMPARE(run.language, expected);
    // The checks for foreign text would pass trivially if the child had reported few texts or
    // none.
    QVERIFY(run.texts.size() > 50);

    const QList<CatalogueEntry> entries = readCatalogues();
    QVERIFY(!entries.isEmpty());
    QStringList own;
    for (const CatalogueEntry &e : entries)
        own << e.in(expected);
    // The windows' own sentences are there, in their language.
    for (const auto &[context, source] :
         {std::pair{"TForm3", "Selecione a Porta Serial:"}, std::pair{"copiesdialog", "Cópias anteriores"},
          std::pair{"copiesdialog", "Diferenças da janela"}, std::pair{"firsthour", "Ver no mapa"}}) {
        // The Portuguese sentence is the key to an entry, together with its context, whatever
        // language is expected.
        const auto entry = std::find_if(entries.cbegin(), entries.cend(), [&](const CatalogueEntry &e) {
            return e.context == QLatin1String(context) && e.portuguese == QString::fromUtf8(source);
        });
        // QVERIFY2 leaves the test on failure, so the end iterator is not dereferenced below.
        QVERIFY2(entry != entries.cend(), source);
        QVERIFY2(run.texts.contains(entry->in(expected)), qPrintable(entry->in(expected)));
    }
    // Qt's own texts follow: the edit boxes' menu, from qtbase's translations.
    const QHash<QString, QStringList> qtMenu{
        {QStringLiteral("pt"), {QStringLiteral("&Desfazer"), QStringLiteral("Selecionar tudo")}},
        {QStringLiteral("en"), {QStringLiteral("&Undo"), QStringLiteral("Select All")}},
        {QStringLiteral("es"), {QStringLiteral("&Deshacer"), QStringLiteral("Seleccionar todo")}},
    };
    // Comparing the two truth values tests presence and absence at once: under "es", "&Deshacer"
    // must be among the texts while "&Undo" and "&Desfazer" must not.
    for (auto it = qtMenu.cbegin(); it != qtMenu.cend(); ++it)
        for (const QString &caption : it.value())
            QVERIFY2(run.texts.contains(caption) == (it.key() == expected), qPrintable(caption));
    // No other language's sentence: a part of one that its own language's sentences never have.
    int looked = 0;
    for (const CatalogueEntry &e : entries) {
        for (const QString &other : {QStringLiteral("pt"), QStringLiteral("en"), QStringLiteral("es")}) {
            // A sentence written alike in both languages cannot tell them apart.
            if (other == expected || e.in(other) == e.in(expected))
                continue;
            for (const QString &part : fragments(e.in(other))) {
                // A fragment that also stands as whole words in any sentence of the expected
                // language is passed over: seeing it in a window would not show which language it
                // came from.
                if (std::any_of(own.cbegin(), own.cend(), [&](const QString &s) { return holdsWords(s, part); }))
                    continue;
                ++looked;
                // The four-argument arg() fills all markers in one pass, so a "%1" inside a
                // window's text is not replaced in turn.
                for (const QString &text : run.texts)
                    QVERIFY2(
                        !holdsWords(text, part),
                        qPrintable(
                            QStringLiteral("%1 window shows the %2 \"%3\" in: %4").arg(expected, other, part, text)));
            }
        }
    }
    // Counts the fragments that survived the filters above; were nearly all passed over, the loop
    // would succeed without having searched for much.
    QVERIFY(looked > 200);
}

void tst_language::helpInTheChosenLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("English") << "en_US.UTF-8" << QStringList{"--help"} << "Usage: quorvex-config [FILE]";
    QTest::newRow("Spanish") << "es_AR.UTF-8" << QStringList{"--help"} << "Uso: quorvex-config [ARCHIVO]";
    QTest::newRow("Brazilian Portuguese") << "pt_BR.UTF-8" << QStringList{"--help"} << "Uso: quorvex-config [ARQUIVO]";
    QTest::newRow("German: Portuguese") << "de_DE.UTF-8" << QStringList{"--help"} << "Uso: quorvex-config [ARQUIVO]";
    QTest::newRow("C: Portuguese") << "C" << QStringList{"--help"} << "Uso: quorvex-config [ARQUIVO]";
    QTest::newRow("--language en before --help")
        << "es_AR.UTF-8" << QStringList{"--language", "en", "--help"} << "Usage: quorvex-config [FILE]";
    // The option counts on either side of --help, so the language has to be known before the help
    // is printed, not when the option is reached.
    QTest::newRow("--language=es after --help")
        << "C" << QStringList{"--help", "--language=es"} << "Uso: quorvex-config [ARCHIVO]";
}

void tst_language::helpInTheChosenLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);

    QProcess program;
    QProcessEnvironment environment = environmentWith(lang);
    // Takes back the platform set by environmentWith and hides any display, so the help must be
    // printed, with exit code 0, where no window could open.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUORVEX_CONFIG), arguments);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitCode(), 0);
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    // Only the first line is compared whole; the option's own line is then looked for anywhere,
    // with the same text in every language.
    QCOMPARE(out.section(u'\n', 0, 0), firstLine);
    QVERIFY2(out.contains(QLatin1String("--language pt|en|es")), qPrintable(out));
}

// The generated .moc file must be included because the Q_OBJECT class is defined in this source
// file; without it the class's meta-object code would be missing at link time.
QTEST_MAIN(tst_language)
#include "tst_language.moc"

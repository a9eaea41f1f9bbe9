/*
 * Reads the command line, answers or refuses it in the terminal, and otherwise sets up Qt for the
 * window. parseArguments does the reading for both answerWithoutWindow and openFileArgument, and
 * its refusals are printed by refuseArguments. Order matters: answerWithoutWindow and
 * preparePlatform run before the application object exists, initialise after it, and
 * openFileArgument once there is a form. Texts are translated at the moment they are built, so the
 * language has to be installed before them.
 */
#include "startup.h"

#include "Unit1.h"
#include "fonts.h"
#include "language.h"
#include "messagebox.h"
#include "pictures.h"
#include "numberformat.h"

#include "buildconfig.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTimer>

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace startup {

namespace {

// Looks source up in the "startup" context. The literals passed in carry QT_TRANSLATE_NOOP with
// that same context, which is how Qt's tools find them for translation; a new text needs it too.
QString text(const char *source)
{
    return language::translate("startup", source);
}

// A lone "-" is not an option, so parseArguments takes it as a file name.
bool isOption(const QString &argument)
{
    return argument.size() > 1 && argument.startsWith(u'-');
}

void print(std::FILE *stream, const QString &text)
{
#ifdef Q_OS_WIN
    // A window program has no console of its own: what it prints goes to the one it was started
    // from, if any.
    static const bool attached = [] {
        // Fails when the starting process has no console; the streams then stay as they were. The
        // static initialiser makes this one attempt per process, however often print is called.
        if (!::AttachConsole(ATTACH_PARENT_PROCESS))
            return false;
        // Attaching does not connect the C streams that are already set up, so both are reopened
        // on the console.
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
        return true;
    }();
    Q_UNUSED(attached);
#endif
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

Arguments parseArguments(const QStringList &arguments)
{
    // --help and --version win wherever they stand before "--", whatever else is there.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        // This pass does not know which arguments are values: "--language --help" answers Help,
        // although the second pass would read "--help" as the language code.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return {Arguments::Help, {}, {}, {}};
        if (argument == QLatin1String("--version"))
            return {Arguments::Version, {}, {}, {}};
    }
    QStringList files;
    std::optional<language::Language> chosen;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded
                   && (argument == QLatin1String("--language") || argument.startsWith(QLatin1String("--language=")))) {
            // "--language=en" carries its value after the first "=", while "--language en" has it
            // in the next argument. value() gives an empty string when nothing follows, where at()
            // would read past the list.
            const bool joined = argument.contains(u'=');
            const QString value = joined ? argument.section(u'=', 1) : arguments.value(i + 1);
            // Steps over the value, which would otherwise be taken for a file name.
            if (!joined)
                ++i;
            // When the option is repeated, the last code counts, but an unknown code refuses the
            // whole command line at once.
            chosen = language::fromCode(value);
            if (!chosen)
                return {
                    // The problem is translated here, during parsing, so a language installed
                    // afterwards does not change its words.
                    Arguments::Refused,
                    {},
                    text(QT_TRANSLATE_NOOP("startup", "quorvex-config: --language aceita pt, en ou es, não \"%1\"."))
                        .arg(value),
                    {}};
        } else if (!optionsEnded && isOption(argument)) {
            return {Arguments::Refused,
                    {},
                    text(QT_TRANSLATE_NOOP("startup", "quorvex-config: opção desconhecida: %1")).arg(argument),
                    {}};
        } else {
            files << argument;
        }
    }
    if (files.size() > 1)
        return {Arguments::Refused,
                {},
                text(QT_TRANSLATE_NOOP("startup",
                                       "quorvex-config: a janela abre um arquivo de cada vez; foram dados %1 (%2)."))
                    .arg(files.size())
                    .arg(files.join(QStringLiteral(", "))),
                {}};
    // value(0) is empty when no file was named, which openFileArgument takes as nothing to open.
    return {Arguments::Window, files.value(0), {}, chosen};
}

QString usageText()
{
    return text(QT_TRANSLATE_NOOP(
        "startup", "Uso: quorvex-config [ARQUIVO]\n"
                   "Lê e grava as configurações de uma placa rastreadora APRS Quorvex pela porta serial, numa janela.\n"
                   "ARQUIVO, um arquivo de configurações (.quorvex.json, salvo pela janela ou pelo quorvex-cli), é\n"
                   "aberto quando a janela aparece.\n"
                   "\n"
                   "  --language pt|en|es  a língua da janela: português do Brasil, inglês ou espanhol (sem esta\n"
                   "                       opção, a do sistema; português para qualquer outra)\n"
                   "  --help     mostra este texto e termina\n"
                   "  --version  mostra a versão e termina\n"
                   "  --         o que vem depois é o nome do arquivo, mesmo que comece com \"-\"\n"));
}

QString versionText()
{
    // The pieces are joined at compile time, so QUORVEX_VERSION has to be a string literal.
    return QStringLiteral("quorvex-config " QUORVEX_VERSION "\n");
}

std::optional<int> answerWithoutWindow(int argc, char **argv)
{
    // The list is built from argv because QCoreApplication::arguments() needs an application
    // object.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const Arguments parsed = parseArguments(arguments);
    // Refused arguments also return nothing here, and their problem text is dropped; the caller
    // has to parse again to refuse them.
    if (parsed.action != Arguments::Help && parsed.action != Arguments::Version)
        return std::nullopt;
    // Has to come before usageText(), which translates as it is called.
    language::use(language::chosen(arguments));
    print(stdout, parsed.action == Arguments::Help ? usageText() : versionText());
    return 0;
}

int refuseArguments(const Arguments &arguments)
{
    print(stderr,
          arguments.problem + u'\n' + text(QT_TRANSLATE_NOOP("startup", "Veja quorvex-config --help.")) + u'\n');
    // Not zero, so a script can tell a refusal from an answered --help or --version.
    return 2;
}

void preparePlatform()
{
    // Windows keep the pixel sizes they were laid out with, whatever the screen's density.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // Floor rounds a fractional scale factor down, so 1.75 counts as 1.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    // Wayland lets no client place its windows; XWayland does, so prefer it when it is there,
    // unless the user chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

void initialise()
{
    quorvex::setProcessNumberFormat(quorvex::numberFormatFromLocale(QLocale::system()));
    QApplication::setApplicationName(toolkit::applicationTitle());
    // An empty display name keeps Qt from appending the application name to every window title.
    QApplication::setApplicationDisplayName(QString());
    QStringList icons;
    for (const int side : {16, 24, 32, 48, 64, 128})
        icons << QStringLiteral(":/icons/window/%1.png").arg(side);
    QApplication::setWindowIcon(toolkit::pngResourceIcon(icons));
    // Lets Wayland and the desktop match the windows to the installed launcher and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.quorvex.Config"));
    // Draws a trial edit box and may replace the application font, so it needs the application
    // object and belongs before the windows are built.
    toolkit::settleDefaultFont();
    // The result is ignored: the program starts even when Qt's own texts were not found.
    loadTranslations();
}

bool loadTranslations()
{
    return language::use(language::chosen(QCoreApplication::arguments()));
}

void openFileArgument(TForm1 &form, const QStringList &arguments)
{
    // The first argument is the program; a launcher passes one file after it.
    const Arguments parsed = parseArguments(arguments);
    if (parsed.action != Arguments::Window || parsed.file.isEmpty())
        return;
    // A copy for the lambda, which runs after parsed is gone.
    const QString path = parsed.file;
    // A zero timer fires when the event loop runs. With form as its context, the call is dropped
    // if the form is destroyed first, so the captured reference is not used after that.
    QTimer::singleShot(0, &form, [&form, path] { toolkit::guarded([&] { form.openSettingsFile(path); }); });
}

} // namespace startup

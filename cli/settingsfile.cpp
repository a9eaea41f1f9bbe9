#include "settingsfile.h"

#include "advice.h"
#include "cli.h"
#include "output.h"
#include "position.h"
#include "words.h"

namespace cli {

SettingsFile readSettingsFile(const QByteArray &path)
{
    const quorvex::OpenedSettingsFile file = quorvex::openSettingsFile(path);
    if (file.fileProblem)
        fail(BadInput, fileProblemText(*file.fileProblem));
    if (file.problem)
        fail(BadInput, settingsFileProblemText(path, *file.problem));
    SettingsFile result{path, file.document.settings, file.document.receivedLine};
    // A position written by hand becomes the board's decimal text; one equal to the kept line's
    // came from the board and stays as it is.
    if (result.settings) {
        const std::optional<quorvex::Settings> kept = quorvex::settingsOfKeptLine(result.receivedLine);
        for (const quorvex::Field field : {quorvex::Field::Latitude, quorvex::Field::Longitude}) {
            QByteArray &text = (*result.settings).*quorvex::fieldInfo(field).text;
            if (!kept || (*kept).*quorvex::fieldInfo(field).text != text)
                text = quorvex::givenCoordinateText(field, text);
        }
    }
    return result;
}

quorvex::Outgoing outgoingOfFile(const SettingsFile &file, bool toTheBoard)
{
    const QString nothingSent = toTheBoard ? u'\n' + Cli::tr("Nothing was sent to the tracker.") : QString();
    const quorvex::FileSending sending = quorvex::sendingOfFile({file.settings, file.receivedLine});
    if (sending.lineProblem)
        fail(BadInput, settingsFileProblemText(file.path, *sending.lineProblem) + nothingSent);
    if (sending.settingsProblem)
        fail(BadInput, quorvex::shownPath(file.path) + QStringLiteral(": settings.")
                           + settingsProblemText(*sending.settingsProblem, *file.settings) + nothingSent);
    return *sending.outgoing;
}

std::optional<quorvex::Settings> settingsOfFile(const SettingsFile &file)
{
    return file.settings ? file.settings : quorvex::settingsOfKeptLine(file.receivedLine);
}

QStringList adviceLines(const quorvex::Settings &settings, const QString &where)
{
    QStringList lines;
    for (const quorvex::AdviceRule rule : quorvex::adviceFor(settings))
        lines << (where.isEmpty() ? QString() : where + QStringLiteral(": ")) + adviceText(rule, settings);
    return lines;
}

void sayAdvice(const std::optional<quorvex::Settings> &settings)
{
    if (!settings)
        return;
    for (const QString &line : adviceLines(*settings, {}))
        say(Cli::tr("Advice: %1").arg(line));
}

} // namespace cli

/*
 * Turns settings, a line from the board or a settings file into the pieces of a write, together
 * with the line expected back, which is rebuilt from those same pieces. A file goes either the
 * kept-line way or the settings way, and a problem on either returns before any pieces are made.
 */
#include "sending.h"

namespace quorvex {

Outgoing outgoingOfSettings(const Settings &settings)
{
    QByteArrayList pieces = writePieces(settings);
    // Worked out before the return, because the braces there move `pieces` away.
    QByteArray expected = receivedLineFromPieces(pieces);
    return Outgoing{std::move(pieces), sourceFor(settings), std::move(expected)};
}

Outgoing outgoingOfReceivedLine(const QByteArray &line)
{
    QByteArrayList pieces = piecesFromReceivedLine(line);
    QByteArray expected = receivedLineFromPieces(pieces);
    return Outgoing{std::move(pieces), sourceForReceivedLine(line), std::move(expected)};
}

FileSending sendingOfFile(const SettingsDocument &file)
{
    FileSending sending;
    // Missing settings are tested first, so both uses of `*file.settings` further on have a value.
    if (!file.settings || isUneditedBackup(*file.settings, file.receivedLine)) {
        QByteArray line;
        if (const auto problem = restorableLine(file.receivedLine, line)) {
            sending.lineProblem = problem;
            return sending;
        }
        sending.boardLine = line;
        sending.outgoing = outgoingOfReceivedLine(line);
        return sending;
    }
    if (const auto problem = findFileSettingsProblem(*file.settings, file.receivedLine)) {
        sending.settingsProblem = problem;
        return sending;
    }
    sending.outgoing = outgoingOfSettings(*file.settings);
    return sending;
}

SavedCopy saveCopyBeforeWrite(const QString &folder, const QByteArray &boardLine)
{
    if (const std::optional<Settings> settings = settingsOfKeptLine(boardLine))
        return saveBackupCopy(folder, *settings, boardLine);
    return saveBackupCopy(folder, boardLine);
}

} // namespace quorvex

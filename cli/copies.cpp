/*
 * Lists the kept copies as a table or as JSON, and turns a copy's number into the path of its
 * file. Both jobs list the folder afresh through listCopies, and a number is only a position in
 * that list, counted from 1. It is not stored with the copy, so it can name another one once the
 * folder changes. Errors go through fail(), which does not return, so the code after a check
 * relies on the check having passed.
 */
#include "copies.h"

#include "backupcopies.h"
#include "boardjob.h"
#include "configline.h"
#include "files.h"
#include "output.h"
#include "settingscheck.h"
#include "settingsjson.h"
#include "words.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace cli {

namespace {


QString shownTime(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A callsign as a column of the list: as it is when it is plain text, in hex when not.
QString shownCallsign(const quorvex::KeptCopy &copy)
{
    // Bytes that are not UTF-8 become U+FFFD in the text, so encoding it again gives other bytes
    // and the comparison fails. An empty callsign or one with a space would break up the row's
    // columns, so those go to shownText as well.
    QString text = QString::fromUtf8(copy.callsign);
    if (text.toUtf8() == copy.callsign && !text.isEmpty() && !quorvex::hasControlByte(copy.callsign)
        && !copy.callsign.contains(' '))
        return text;
    return shownText(copy.callsign);
}

// The kept copies, or the command ends when the folder is there and cannot be listed.
quorvex::KeptCopies listCopies(const QString &folder)
{
    quorvex::KeptCopies copies = quorvex::listBackupCopies(folder);
    // A folder that does not exist is no error here: callers get the list as it is and word the
    // empty case themselves.
    if (copies.folderError != 0 && copies.folderError != ENOENT)
        fail(BadInput,
             Cli::tr("Cannot list the copies in %1: %2")
                 .arg(QDir::toNativeSeparators(folder), QString::fromLocal8Bit(std::strerror(copies.folderError))));
    return copies;
}

} // namespace

int commandCopies(bool json, const QByteArrayList &arguments, const Setup &setup)
{
    if (!arguments.isEmpty())
        fail(UsageError, Cli::tr("copies takes no arguments; see quorvex-cli --help."));
    const QString folder = copiesFolder(setup);
    const quorvex::KeptCopies copies = listCopies(folder);
    // JSON is answered before the check for an empty list, so a script gets a whole document, with
    // an empty "copies" array, even when nothing is kept.
    if (json) {
        QJsonArray list;
        int number = 0;
        for (const quorvex::KeptCopy &copy : copies.copies)
            list.append(QJsonObject{{"number", ++number},
                                    {"time", copy.time.toString(Qt::ISODate)},
                                    {"callsign", quorvex::textToJson(copy.callsign)},
                                    {"lineAlone", copy.lineAlone},
                                    {"path", copy.path}});
        out(QJsonDocument(
                QJsonObject{{"folder", QDir::toNativeSeparators(folder)}, {"copies", list}, {"more", copies.more}})
                .toJson(QJsonDocument::Indented));
        return Success;
    }
    if (copies.copies.empty()) {
        say(Cli::tr("No copy is kept in %1 yet: one is made before every write.")
                .arg(QDir::toNativeSeparators(folder)));
        return Success;
    }
    say(Cli::tr("Copies kept before the writes, newest first, in %1:").arg(QDir::toNativeSeparators(folder)));
    // The digits of the highest number: with 12 copies the width is 2, and 1 to 9 are padded on
    // the left to line up with 10 to 12.
    const int numberWidth = int(QString::number(copies.copies.size()).size());
    qsizetype callsignWidth = 0;
    for (const quorvex::KeptCopy &copy : copies.copies)
        callsignWidth = std::max(callsignWidth, shownCallsign(copy).size());
    QByteArray table;
    int number = 0;
    for (const quorvex::KeptCopy &copy : copies.copies) {
        // The number is filled in first and the three texts together in one call, so a "%4" inside
        // a callsign or a path is not taken for a placeholder.
        QString row = QStringLiteral("%1  %2  %3  %4")
                          .arg(++number, numberWidth)
                          .arg(shownTime(copy.time), shownCallsign(copy).leftJustified(callsignWidth), copy.path);
        if (copy.lineAlone)
            row += QStringLiteral("  ") + Cli::tr("(the line as it came, undecoded)");
        table += row.toUtf8() + '\n';
    }
    // Only the rows go to standard output; the heading and the hints go through say() to standard
    // error, so a pipe receives the table alone.
    out(table);
    if (copies.more)
        say(Cli::tr("Only the newest %1 are listed.").arg(quorvex::kCopiesListed));
    say(Cli::tr(
        "Compare one with the tracker: quorvex-cli diff copy:N board; give it back: quorvex-cli restore --copy N"));
    return Success;
}

bool isCopyNumber(QByteArrayView text)
{
    // Nine digits at most keep the value within an int (999999999 is below 2147483647). The check
    // for empty is needed because all_of is true of no characters.
    return !text.isEmpty() && text.size() <= 9
           && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

QByteArray keptCopyPath(const Setup &setup, const QByteArray &given)
{
    // diff passes on whatever follows "copy:", so anything but a number becomes 0 here and meets
    // the same refusal as 0 itself.
    const int number = isCopyNumber(given) ? given.toInt() : 0;
    // Copy 0 is a number no copy has, as copy 7 of six is.
    if (number < 1)
        fail(BadInput, Cli::tr("%1 is no copy's number: copies are numbered from 1, the newest, as quorvex-cli copies "
                               "lists them.")
                           .arg(shownText(given)));
    const QString folder = copiesFolder(setup);
    const quorvex::KeptCopies copies = listCopies(folder);
    if (std::size_t(number) > copies.copies.size()) {
        if (copies.copies.empty())
            fail(BadInput, Cli::tr("There is no copy %1: no copy is kept in %2 yet.")
                               .arg(number)
                               .arg(QDir::toNativeSeparators(folder)));
        fail(
            BadInput,
            Cli::tr("There is no copy %1: %2 are kept; see quorvex-cli copies.").arg(number).arg(copies.copies.size()));
    }
    // Numbers start at 1 and the vector at 0: of six copies, 6 is at(5), and 7 was refused above.
    const quorvex::KeptCopy &copy = copies.copies.at(std::size_t(number - 1));
    say(Cli::tr("Copy %1: %2, kept %3, %4").arg(number).arg(shownCallsign(copy), shownTime(copy.time), copy.path));
    return quorvex::pathBytes(copy.path);
}

} // namespace cli

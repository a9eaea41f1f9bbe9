#pragma once

// The message box and the standard error report as the windows show them: the program's title,
// plain text, line breaks as the messages write them, and nothing too large for the screen.

#include <QString>

class QWidget;

#include <exception>

namespace toolkit {

// Title of every message box and of the error report.
QString applicationTitle();

// Modal box: application title, OK only, no icon. CR, LF, CR LF and LF CR each break a line.
// The text is shown as shortenForBox leaves it.
void showMessage(const QString &text);
QString normalizeLineBreaks(const QString &text);
// A question with two answers, "Sim" and "Não" unless named otherwise; Esc always answers no. A
// question whose safe answer is no makes that the default and comes as a warning. True: yes.
enum class SafeAnswer { Yes, No };
bool ask(QWidget *parent, const QString &text, SafeAnswer safe, const QString &yes = QStringLiteral("Sim"),
         const QString &no = QStringLiteral("Não"));
// A text of more than 8 lines or 400 characters is cut there and ends with "…", so that no box
// outgrows the screen; a run of more than 40 characters without a space in what is left gets an
// invisible break chance (a zero-width space) every 40 characters. A Windows path's drive prefix
// ("C:\Users") is never broken: an invisible word joiner follows its colon, and no break chance
// goes into it. Every other text is returned as it is. Ctrl+C in a box copies its text without
// these invisible characters.
QString shortenForBox(const QString &text);

// The text of the standard error report: the message with a full stop appended unless it already
// ends with one, an empty line, then the two fixed lines separated by CR LF. A message too long
// for a box is cut as by shortenForBox and ends with "…" instead of the full stop.
QString errorReportText(const QString &message);
// Shows the report. OK, Esc or the close button: returns and the program goes on. Abort: the
// program ends at once.
// A second error while a report is open ends the program.
void reportError(const QString &message);
QString messageOf(const std::exception &error);

// Every event handler runs through this guard so that no exception crosses a Qt frame.
template<typename Handler>
void guarded(Handler &&handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        reportError(messageOf(error));
    }
}

} // namespace toolkit
